#include "ui/GetBoostDialog.h"

#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetization/IDialogPurchases.h"
#include "uikit/AnimationSource.h"

#include <string>

namespace game {

void GetBoostDialog::SetArgs(GetBoostDialogArgs& args) {
    _args = &args;
    if (!args.Purchases) return;
    if (_parts.boostImage) _parts.boostImage->SetSprite(args.Purchases->Image(args.Purchase));
    if (_parts.boostDescription) _parts.boostDescription->SetText(args.Purchases->Description(args.Purchase));
}

void GetBoostDialog::OnArgsSet(DialogInitArgs& args) {
    if (auto* typed = dynamic_cast<GetBoostDialogArgs*>(&args)) SetArgs(*typed);
}

void GetBoostDialog::OnEnable() {
    Dialog::OnEnable();
    if (_parts.getButton && !_get.Connected()) _get = _parts.getButton->onClick.Connect([this] { OnGet(); });
}

void GetBoostDialog::OnDisable() {
    _get = {};
    Dialog::OnDisable();
}

void GetBoostDialog::OnGet() {
    if (IsClosed() || !_args || !_args->Purchases) return;
    _args->Purchases->TryBuy(_args->Purchase);
    if (_args->NeedAnimationOnSuccess && _args->AnimationSource && _parts.getButton) {
        auto* rect = _parts.getButton->gameObject().GetComponent<engine::RectTransform>();
        const engine::Vec2 p = rect ? rect->CanvasPosition() : engine::Vec2{};
        _args->AnimationSource->AnimateObject(RewardType::MONEY, {p.x, p.y, 0}, FlightTime, FlyingCoins,
                                              AnimationSource::AnimationType::Circle);
    }
    _taken = true;
    Dialog::Close();
}

void GetBoostDialog::Close() {
    if (IsClosed()) return;
    // Read before the base close destroys the dialog and its arguments go with it.
    IDialogPurchases* purchases = _args ? _args->Purchases : nullptr;
    const std::string placement = _args ? std::string(ToString(_args->Purchase)) + "_deny" : std::string();
    Dialog::Close();
    if (!_taken && purchases) purchases->PlayInterstitialVideo(placement);
}

}  // namespace game
