#pragma once
// BonusRewardDialog: the reward for a collected bonus or a finished quest: shows the amount and
// grants it when the player takes it (a plain version until the shop's bonus purchases exist).
#include "economy/GameResourcesType.h"
#include "uikit/Dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class IPlayerResourceService;

class BonusRewardDialog final : public Dialog {
public:
    // Authored.
    void SetParts(engine::Button* takeButton, engine::Text* amountText) {
        _takeButton = takeButton;
        _amountText = amountText;
    }
    void SetReward(GameResourcesType type, double amount) {
        _rewardType = type;
        _amount = amount;
    }

    void Inject(engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    // Grants the reward once, then closes.
    void Take();
    // Any way of closing (the close area too) grants the reward: a collected bonus is never lost.
    void Close() override;
    double Amount() const { return _amount; }
    GameResourcesType RewardType() const { return _rewardType; }

private:
    engine::Button* _takeButton = nullptr;
    engine::Text* _amountText = nullptr;
    GameResourcesType _rewardType = GameResourcesType::MONEY;
    double _amount = 0;
    IPlayerResourceService* _resources = nullptr;
    bool _taken = false;
    engine::EventToken _takeToken = 0;
};

}  // namespace game
