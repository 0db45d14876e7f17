/*
 * Fills the three kinds of shop card from the state that IDialogPurchases reports. Each UpdateView
 * works out its card anew, so it can run again whenever something changes: on first show, when a
 * time limit runs out, when the truck's skin changes. The skin card also remembers the mode it
 * last displayed, and its click handler acts on that mode.
 */
#include "ui/PurchaseViews.h"

#include "core/utils/Localization.h"
#include "core/utils/TextUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "monetization/IDialogPurchases.h"
#include "truck/TruckModelController.h"
#include "ui/TimeLimitTimer.h"
#include "ui/UiSound.h"

#include <cmath>
#include <string>

namespace game {

void CommonPurchaseView::UpdateView() {
    IDialogPurchases& p = *Svc().purchases;
    if (_amountText) _amountText->SetText(TextUtils::ToShortString(p.Amount(Id())));
    SetPrice();
    engine::Button* button = ActionButton();
    switch (p.Availability(Id())) {
        case AvailabilityStatus::AVAILABLE:
            if (button) {
                button->gameObject().SetActive(true);
                // While the price is unknown, the button keeps whatever state SetPrice left it in.
                if (!IsWaitingForPrice()) button->SetInteractable(true);
            }
            break;
        case AvailabilityStatus::PURCHASE_LIMIT_REACHED:
            if (button) {
                button->gameObject().SetActive(true);
                button->SetInteractable(false);
            }
            break;
        case AvailabilityStatus::WAITING_FOR_TIME_LIMIT:
            // The other two button branches activate the object again. StartTimer drops fractions,
            // and the added second makes up for that: 59.4 s left becomes 60.4 and counts down
            // from 60, never ending before the limit does.
            if (button) button->gameObject().SetActive(false);
            // One second past the limit, so the purchase reads as available when the card refreshes.
            if (_limitTimer) _limitTimer->StartTimer(p.TimeLeftToAvailableStatus(Id()) + 1.0, [this] { UpdateView(); });
            break;
        case AvailabilityStatus::WAITING_FOR_PRICE:
            break;
    }
}

void ProgressPurchaseView::UpdateView() {
    IDialogPurchases& p = *Svc().purchases;
    if (ActionButton()) ActionButton()->SetInteractable(true);
    SetPrice();
    const auto count = p.PurchaseCount(Id());
    const auto limit = p.PurchaseLimit(Id());
    if (_slider) {
        // A limit of 0 would give the slider an empty range, so its maximum is at least 1.
        _slider->SetMaxValue(static_cast<float>(std::max<std::int64_t>(limit, 1)));
        _slider->SetValueWithoutNotify(static_cast<float>(count));
    }
    if (_sliderText) _sliderText->SetText(std::to_string(count) + "/" + std::to_string(limit));
    // Runs after SetPrice so that "MAX" and the disabled button have the last word. With 3 of 3
    // bought the card is full; a limit of 0 never counts as reached.
    if (limit > 0 && count >= limit) {
        SetPriceLabel("MAX");
        if (ActionButton()) ActionButton()->SetInteractable(false);
    }
}

void SkinPurchaseView::SetView() {
    if (auto skin = Svc().purchases->SkinType(Id())) _skinType = *skin;
    // The new skin is ignored here because each card compares its own skin with the current one,
    // so the card losing the skin refreshes as well as the one gaining it.
    if (Svc().models) _skinChanged = Svc().models->SkinChanged.Connect([this](TruckSkinType) { UpdateView(); });
    UpdateView();
}

void SkinPurchaseView::UpdateView() {
    IDialogPurchases& p = *Svc().purchases;
    // Read again each time: before the purchases start the card cannot know its skin yet.
    if (auto skin = p.SkinType(Id())) _skinType = *skin;
    const bool worn = Svc().models && Svc().models->CurrentSkinType() == _skinType;
    auto translate = [this](const char* term) {
        return Svc().localization ? Svc().localization->Translate(term) : std::string(term);
    };
    auto currency = [this](float alpha) {
        if (_currencyImage) _currencyImage->SetAlpha(alpha);
    };
    // Tested before the purchase count, so a skin in use reads as used even if it was never
    // bought.
    if (worn) {
        _mode = Mode::Used;
        SetPriceLabel(translate(LOCALIZE_USED));
        if (ActionButton()) ActionButton()->SetInteractable(false);
        ShowWheel(false);
        currency(0.0f);
    } else if (p.PurchaseCount(Id()) == 0) {
        _mode = Mode::Buy;
        if (ActionButton()) ActionButton()->SetInteractable(true);
        SetPrice();
        currency(1.0f);
    } else {
        _mode = Mode::Apply;
        SetPriceLabel(translate(LOCALIZE_APPLY));
        if (ActionButton()) ActionButton()->SetInteractable(true);
        ShowWheel(false);
        currency(0.0f);
    }
}

void SkinPurchaseView::OnActionButtonClick() {
    switch (_mode) {
        case Mode::Used:
            return;
        case Mode::Buy:
            UpdateView();
            PurchaseView::OnActionButtonClick();
            return;
        case Mode::Apply:
            PlayClick(Svc().audio);
            if (Svc().models) Svc().models->SetSkin(_skinType);
            // Refreshes the card directly, without relying on SkinChanged to arrive.
            UpdateView();
            return;
    }
}

}  // namespace game
