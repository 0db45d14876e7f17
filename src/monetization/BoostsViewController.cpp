/*
 * Runs a loop that at intervals turns one hidden boost view visible. Initialize has to come before
 * Start, which collects the views and starts the loop only once the purchase controller reports
 * that it is initialized. Each pass filters the views by the player's progress, then by their
 * state, and picks one of the rest at random.
 */
#include "monetization/BoostsViewController.h"

#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "monetization/BoostView.h"
#include "monetization/BoostViewStates.h"
#include "monetization/PremPurchaseController.h"
#include "truck/PlayerInstanceController.h"

#include <algorithm>
#include <set>

namespace game {

void BoostsViewController::Initialize(PremPurchaseController& purchaseController,
                                      PlayerInstanceController& playerInstanceController) {
    _purchaseController = &purchaseController;
    _playerInstanceController = &playerInstanceController;
}

void BoostsViewController::Start() {
    _boostsViews = gameObject().GetComponentsInChildren<BoostView>(true);
    // Without a purchase controller the views are scaled to nothing and the loop never starts.
    if (!_purchaseController) {
        for (BoostView* v : _boostsViews) v->transform().SetLocalScale(engine::Vec3(0));
        return;
    }
    for (BoostView* v : _boostsViews) v->Initialize(*_purchaseController);
    std::weak_ptr<bool> alive = _alive;
    _purchaseController->WhenInitialized([this, alive] {
        if (alive.expired()) return;
        for (BoostView* v : _boostsViews) v->OnPurchaseControllerInitialized();
        // Keeps a repeated callback from starting a second loop, which would double the rate of
        // pop-ups.
        if (!_routineStarted) {
            _routineStarted = true;
            StartRoutine(ShowingRoutine());
        }
    });
}

void BoostsViewController::OnDestroy() { *_alive = false; }

engine::Routine BoostsViewController::ShowingRoutine() {
    while (true) {
        // A second at least: a frequency of none (or less) must not show a boost every frame.
        co_await engine::WaitForSeconds(std::max(_showBoostFrequency, 1.0f));
        engine::World::Guard("BoostsViewController.ShowBoost", [this] { ShowBoost(GetAvailableBoostsViews()); });
    }
}

bool BoostsViewController::IsAvailable(BoostView& view) {
    switch (view.GetPurchaseId()) {
        case PurchaseId::BOOST_SHIELD:
            // The shield is never offered here; its own case keeps it out of the default branch,
            // which would log it as an error.
            return false;
        case PurchaseId::BOOST_PARALLEL_COLLECTING:
            return _playerInstanceController->ExperienceService().CurrentLevel() > 2;
        case PurchaseId::BOOST_TRASH_SELL_BUTTON:
            // The value must exceed 10, so exactly 10 still fails.
            return _playerInstanceController->PlayerResourceService().GetAppendsAmount(GameResourcesType::MONEY) > 10;
        default: {
            // Reported once per view; the other views go on popping up.
            if (_reported.insert(&view).second)
                engine::Log::Error("[BoostsViewController] {}: Implementation isn`t exist", ToString(view.GetPurchaseId()));
            return false;
        }
    }
}

std::vector<BoostView*> BoostsViewController::GetAvailableBoostsViews() {
    std::vector<BoostView*> out;
    // IsAvailable uses this pointer untested, so the check must stay ahead of the loop.
    if (!_playerInstanceController) return out;
    for (BoostView* v : _boostsViews)
        if (IsAvailable(*v)) out.push_back(v);
    return out;
}

void BoostsViewController::ShowBoost(const std::vector<BoostView*>& views) {
    std::vector<BoostView*> hidden;
    for (BoostView* v : views)
        if (v->IsIn<BoostViewHiddenState>()) hidden.push_back(v);
    if (hidden.empty()) return;
    // The upper bound is exclusive: three hidden views give an index of 0, 1 or 2. The return
    // above keeps the range from being empty.
    BoostView* chosen = hidden[static_cast<std::size_t>(GetWorld().Rng().Range(0, static_cast<int>(hidden.size())))];
    chosen->SwitchState<BoostViewVisibleState>();
}

}  // namespace game
