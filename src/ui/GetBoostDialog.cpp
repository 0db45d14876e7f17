/*
 * Shows one boost and passes on the player's answer. SetArgs fills in the icon and the name,
 * Update keeps the GET button's look in step with whether a video is available, and OnGet or Close
 * ends the offer. Both endings run the base close first and then tell the interstitial player that
 * the offer is over. The arguments are borrowed through _args, so whatever is needed after the
 * close is copied out beforehand.
 */
#include "ui/GetBoostDialog.h"

#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetization/IAdsService.h"
#include "monetization/IPurchaseData.h"
#include "monetization/InterstitialPlayer.h"
#include "monetization/PremPurchaseController.h"
#include "uikit/AnimationSource.h"

#include <string>

namespace game {

void GetBoostDialog::SetArgs(GetBoostDialogArgs& args) {
    _args = &args;
    _askedByPlayer = args.AskedByPlayer;
    if (!args.Purchase) return;
    if (_parts.boostImage) {
        // An icon set for this purchase id wins; without one the purchase's own image is used.
        auto icon = _icons.find(args.Purchase->Id());
        _parts.boostImage->SetSprite(icon != _icons.end() ? icon->second : args.Purchase->Image());
    }
    if (_parts.boostDescription) {
        // The boost's name from the term tables (it follows the language); the catalogue's words without them.
        const std::string term(ToString(args.Purchase->Id()));
        if (_texts && _texts->Has(term)) {
            auto& label = LocalizedText::Of(*_parts.boostDescription);
            label.Initialize(_texts);
            label.SetTerm(term);
        } else {
            _parts.boostDescription->SetText(args.Purchase->GetDescription());
        }
    }
}

bool GetBoostDialog::IsGetUnavailable() const {
    // With no arguments, purchase or adverts service the answer is false, so the button keeps its
    // normal look.
    if (!_args || !_args->Purchase || !_ads) return false;
    // Priced in keys it may still be paid with keys; only a video-priced boost needs the video.
    return _args->Purchase->PriceType() == GameResourcesType::AD && !_ads->IsRewardedVideoAvailable();
}

void GetBoostDialog::Update() {
    if (!_parts.getButton) return;
    const bool unavailable = IsGetUnavailable();
    // This runs every frame, so the button is touched only when the state flips. The remembered
    // state starts as available, which leaves the authored label alone until a video is first
    // found missing.
    if (unavailable == _shownUnavailable) return;
    _shownUnavailable = unavailable;
    if (auto* image = _parts.getButton->gameObject().GetComponent<engine::Image>()) {
        engine::Color c = image->GetColor();
        // Only the alpha changes, so the button's own tint survives being dimmed and restored.
        c.a = unavailable ? 0.45f : 1.0f;
        image->SetColor(c);
    }
    if (engine::Transform* label = _parts.getButton->transform().FindDeep("Label"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
            auto& localized = LocalizedText::Of(*text);
            if (_texts) localized.Initialize(_texts);
            localized.SetTerm(unavailable ? "AD_NO_VIDEO_SHORT" : "GET");
        }
}

void GetBoostDialog::OnArgsSet(DialogInitArgs& args) {
    // Arguments of another type are ignored and the dialog keeps what it had.
    if (auto* typed = dynamic_cast<GetBoostDialogArgs*>(&args)) SetArgs(*typed);
}

void GetBoostDialog::OnEnable() {
    Dialog::OnEnable();
    // The Connected check keeps a repeated enable from replacing a live connection.
    if (_parts.getButton && !_get.Connected()) _get = _parts.getButton->onClick.Connect([this] { OnGet(); });
}

void GetBoostDialog::OnDisable() {
    _get = {};
    Dialog::OnDisable();
}

void GetBoostDialog::OnGet() {
    if (IsClosed() || !_args || !_args->Purchase || !_args->PremPurchaseController) return;
    if (IsGetUnavailable()) {
        // Asked anyway, so the player is told why nothing happens; the offer stays open.
        _args->PremPurchaseController->TryBuy(_args->Purchase->Id());
        return;
    }
    _args->PremPurchaseController->TryBuy(_args->Purchase->Id());
    if (_args->NeedAnimationOnSuccess && _flights && _parts.getButton) {
        // The coins start at the button's canvas position, or at the origin if it has no rect. The
        // flight begins before the close, while the button can still be read.
        auto* rect = _parts.getButton->gameObject().GetComponent<engine::RectTransform>();
        const engine::Vec2 p = rect ? rect->CanvasPosition() : engine::Vec2(0);
        _flights->AnimateObject(RewardType::MONEY, {p.x, p.y, 0}, FlightTime, FlyingCoins,
                                AnimationSource::AnimationType::Circle);
    }
    _taken = true;
    InterstitialPlayer* interstitials = _args->InterstitialPlayer;
    // The base close is called directly because this class's own Close also reports the end of the
    // offer, which would then be reported twice.
    Dialog::Close();
    if (interstitials) interstitials->NoteOfferClosed();
}

void GetBoostDialog::Close() {
    // A second close returns here, so the offer's end is not reported again.
    if (IsClosed()) return;
    // Read before the base close destroys the dialog and its arguments go with it.
    InterstitialPlayer* interstitials = _args ? _args->InterstitialPlayer : nullptr;
    Dialog::Close();
    if (interstitials) interstitials->NoteOfferClosed();
}

}  // namespace game
