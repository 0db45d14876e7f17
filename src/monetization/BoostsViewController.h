#pragma once
// BoostsViewController: the HUD boost buttons: every few game seconds one hidden button whose
// boost suits the player now pops up for a while.
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <memory>
#include <set>
#include <vector>

namespace game {

class BoostView;
class PlayerInstanceController;
class PremPurchaseController;

class BoostsViewController final : public engine::Component {
public:
    // Authored: seconds between pop-ups; the views are the BoostViews under this object.
    void SetShowBoostFrequency(float seconds) { _showBoostFrequency = seconds; }
    float ShowBoostFrequency() const { return _showBoostFrequency; }

    void Initialize(PremPurchaseController& purchaseController, PlayerInstanceController& playerInstanceController);
    void Start() override;
    void OnDestroy() override;

    // The views whose boost suits the player now.
    std::vector<BoostView*> GetAvailableBoostsViews();
    void ShowBoost(const std::vector<BoostView*>& views);
    const std::vector<BoostView*>& Views() const { return _boostsViews; }

private:
    engine::Routine ShowingRoutine();
    bool IsAvailable(BoostView& view);

    std::vector<BoostView*> _boostsViews;
    float _showBoostFrequency = 45.0f;
    PremPurchaseController* _purchaseController = nullptr;
    PlayerInstanceController* _playerInstanceController = nullptr;
    bool _routineStarted = false;
    std::set<const BoostView*> _reported;  // views without a rule, reported once
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
