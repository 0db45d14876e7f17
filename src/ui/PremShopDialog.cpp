/*
 * Sets up the shop's cards when the dialog receives its arguments, and covers the page with a
 * notice while consent is declined. Initialize must have stored the services by then, since
 * SetArgs hands them to the cards; the notice takes its localization from them too. Update polls
 * the consent state, builds the notice at first need and afterwards only switches it on and off.
 */
#include "ui/PremShopDialog.h"

#include "audio/AudioController.h"
#include "core/components/LocalizedText.h"
#include "core/utils/GameEvents.h"
#include "core/utils/Localization.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetization/IDialogPurchases.h"
#include "monetization/TavikController.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/DialogEvents.h"

namespace game {

// The arguments are not read; their arrival is the signal to start.
void PremShopDialog::SetArgs(PremShopDialogInitArgs&) {
    GameEvents::Raise(DialogShown{DialogType::PREM_SHOP});
    for (auto* view : _purchaseViews) {
        // One try per card: PurchaseView::Initialize logs and rethrows, and a single try around
        // the loop would leave the later cards without set-up.
        try {
            view->Initialize(_services);
        } catch (const std::exception&) {
            // Logged by the card; the rest of the shop stays usable.
            view->gameObject().SetActive(false);
        }
    }
}

bool PremShopDialog::IsConsentNoticeShown() const { return _notice && _notice->ActiveSelf(); }

void PremShopDialog::BuildConsentNotice() {
    if (_notice) return;
    engine::World& world = GetWorld();
    // Falls back to the dialog's own root if there is no "Page".
    engine::Transform* page = transform().FindDeep("Page");
    engine::GameObject& notice = world.CreateObject("ConsentNotice", page ? page : &transform());
    auto& rect = notice.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the panel over its whole parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    notice.AddComponent<engine::Image>(engine::Color(0.1f, 0.11f, 0.15f, 1)).SetRoundedRectangle(20);  // takes the touches too
    engine::GameObject& text = world.CreateObject("Text", &notice.transform());
    auto& textRect = text.AddComponent<engine::RectTransform>();
    // Anchors are fractions of the panel: the text gets 84% of its width and 35% of its height.
    textRect.SetAnchors({0.08f, 0.45f}, {0.92f, 0.8f});
    textRect.SetSizeDelta({0, 0});
    auto& label = text.AddComponent<engine::Text>("", 34.0f);
    label.SetColor(engine::Color::White());
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    auto& words = LocalizedText::Of(label);
    words.Initialize(_services.localization);
    words.SetTerm("CONSENT_DECLINED_SHOP");
    engine::GameObject& button = world.CreateObject("ReviewButton", &notice.transform());
    auto& buttonRect = button.AddComponent<engine::RectTransform>();
    // Both anchors meet in one point, so the size delta below is the button's full size, 300 by
    // 96.
    buttonRect.SetAnchors({0.5f, 0.32f}, {0.5f, 0.32f});
    buttonRect.SetSizeDelta({300, 96});
    auto& image = button.AddComponent<engine::Image>(engine::Color::Hex(0x3aa0ff));
    image.SetRoundedRectangle(30);
    // ReviewButton() returns null until the notice has been built.
    _review = &button.AddComponent<engine::Button>();
    _review->SetTargetGraphic(&image);
    engine::GameObject& caption = world.CreateObject("Label", &button.transform());
    auto& captionRect = caption.AddComponent<engine::RectTransform>();
    captionRect.SetAnchors({0, 0}, {1, 1});
    captionRect.SetSizeDelta({0, 0});
    auto& captionText = caption.AddComponent<engine::Text>("", 36.0f);
    captionText.SetColor(engine::Color::White());
    captionText.SetBold(true);
    captionText.SetAlignment(engine::TextAnchor::MiddleCenter);
    auto& captionWords = LocalizedText::Of(captionText);
    captionWords.Initialize(_services.localization);
    captionWords.SetTerm("CONSENT_REVIEW");
    // _consent is read at the click, so clearing it later through SetConsent turns the button into
    // a no-op.
    _reviewClick = _review->onClick.Connect([this] {
        if (_consent) _consent->ReviewConsent();
    });
    // Set last, so the guard at the top and IsConsentNoticeShown() see only a finished notice.
    _notice = &notice;
}

// Followed every frame: an answer given through REVIEW takes the notice away at once.
void PremShopDialog::Update() {
    // With no consent controller this is false, and no notice is ever built.
    const bool declined = _consent && _consent->ConsentDeclined();
    if (declined && !_notice) BuildConsentNotice();
    // Calls SetActive only when the state changes; the hidden notice is kept for reuse.
    if (_notice && _notice->ActiveSelf() != declined) _notice->SetActive(declined);
}

void PremShopDialog::OnDestroy() { _reviewClick.Disconnect(); }

void PremShopDialog::OnArgsSet(DialogInitArgs& args) {
    // Arguments of another type are ignored without an error.
    if (auto* typed = dynamic_cast<PremShopDialogInitArgs*>(&args)) SetArgs(*typed);
}

}  // namespace game
