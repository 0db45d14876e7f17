/*
 * Shows one purchase's icon and remaining time on a reusable widget. Show binds the purchase and
 * listens for its withdrawal, Update rewrites the time, and Hide drops both and marks the widget
 * free.
 */
#include "hud/BoostIndicator.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/IPurchaseData.h"
#include "monetization/PurchaseHandler.h"

#include <fmt/format.h>
#include <cmath>

namespace game {

std::string BoostIndicator::Format(double seconds) {
    // Rounds up, so 00:00 appears only when no time is left: 59.2 becomes 60 and reads 01:00.
    // Negative input counts as 0.
    const auto total = static_cast<long long>(std::ceil(std::max(0.0, seconds)));
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

void BoostIndicator::Show(IPurchaseData& purchase, PurchaseHandler& handler, const std::string& sprite) {
    _purchase = &purchase;
    _isFree = false;
    if (_icon) _icon->SetSprite(sprite);
    if (_timerText) _timerText->SetText(Format(purchase.TimeLeftToWithdrawPurchase()));
    gameObject().SetActive(true);
    transform().SetAsLastSibling();
    _withdrawn = handler.PurchaseWithdrawn.Connect([this](IPurchaseData& p) {
        // The handler's signal covers other purchases too, so only the bound one hides this
        // widget.
        if (&p == _purchase) Hide();
    });
}

void BoostIndicator::Hide() {
    _withdrawn.Disconnect();
    _purchase = nullptr;
    _isFree = true;
    gameObject().SetActive(false);
}

void BoostIndicator::Update() {
    if (!_purchase) return;
    const double left = _purchase->TimeLeftToWithdrawPurchase();
    if (_timerText) _timerText->SetText(Format(left));
    if (left <= 0) Hide();
}

void BoostIndicator::OnDestroy() { _withdrawn.Disconnect(); }

}  // namespace game
