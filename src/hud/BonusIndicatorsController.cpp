/*
 * Keeps a pool of boost indicators in step with the purchase handler. Initialize connects to the
 * handler's event and feeds boosts that are already active through the same path as new ones. That
 * path skips purchases already shown, takes a free indicator and lets it run itself. An indicator
 * frees itself without telling the panel, so LateUpdate lays out the shown ones anew every time.
 */
#include "hud/BonusIndicatorsController.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/BoostIndicator.h"
#include "monetization/IPurchaseData.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/PurchaseData.h"
#include "monetization/PurchaseHandler.h"

namespace game {

// Only the first call counts; later ones return before a second connection is made.
void BonusIndicatorsController::Initialize(PurchaseHandler& handler, PremPurchaseController* purchases) {
    if (_handler) return;
    _handler = &handler;
    _applied = handler.PurchaseApplied.Connect([this](IPurchaseData& p) { OnPurchaseApplied(p); });
    if (purchases)
        for (IPurchaseData* p : purchases->GetPurchases())
            if (handler.IsActive(*p)) OnPurchaseApplied(*p);
}

int BonusIndicatorsController::ShownCount() const {
    int n = 0;
    for (const BoostIndicator* i : _pool) n += i->IsFree() ? 0 : 1;
    return n;
}

void BonusIndicatorsController::OnPurchaseApplied(IPurchaseData& purchase) {
    if (!purchase.Dto().NeedToShowIndicator || !_handler) return;
    for (BoostIndicator* i : _pool)
        if (i->Shown() == &purchase) return;  // already on the panel
    BoostIndicator* indicator = TakeFree();
    if (!indicator) return;
    auto icon = _icons.find(purchase.Id());
    indicator->Show(purchase, *_handler, icon != _icons.end() ? icon->second : purchase.ImageMini());
}

// The indicator returned still counts as free until Show is called on it, so the caller must show
// it before asking for another.
BoostIndicator* BonusIndicatorsController::TakeFree() {
    for (BoostIndicator* i : _pool)
        if (i->IsFree()) return i;
    engine::GameObject* made = _template ? _template(&transform()) : nullptr;
    BoostIndicator* indicator = made ? made->GetComponent<BoostIndicator>() : nullptr;
    if (!indicator) {
        engine::Log::Error("[BonusIndicatorsController] The indicator template is missing or has no BoostIndicator");
        return nullptr;
    }
    _pool.push_back(indicator);
    return indicator;
}

void BonusIndicatorsController::LateUpdate() { Arrange(); }

void BonusIndicatorsController::Arrange() {
    // Shown indicators in sibling order (the newest last): a column down from the top, or a row
    // centred on the panel.
    std::vector<engine::RectTransform*> shown;
    // Children are walked instead of the pool because Show moves an indicator to the last sibling,
    // so pool order would not give the order of appearance.
    for (engine::Transform* child : transform().Children()) {
        auto* indicator = child->gameObject().GetComponent<BoostIndicator>();
        if (!indicator || indicator->IsFree()) continue;
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) shown.push_back(rect);
    }
    // Three indicators with a step of 96 start at -96 and land on -96, 0 and 96; a column puts
    // them at 0, -96 and -192. The size test keeps the unsigned subtraction from wrapping when
    // nothing is shown.
    const float first = _horizontal ? -0.5f * _step * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0) : 0.0f;
    for (std::size_t row = 0; row < shown.size(); ++row) {
        const float offset = _step * static_cast<float>(row);
        shown[row]->SetAnchoredPosition(_horizontal ? engine::Vec2{first + offset, 0} : engine::Vec2{0, -offset});
    }
}

void BonusIndicatorsController::OnDestroy() { _applied.Disconnect(); }

}  // namespace game
