#pragma once
// BonusType: what a bonus content does.
namespace game {

enum class BonusType { EXP_MOD = 0, MONEY_MOD = 1, QUICK_SELL_BTN = 2, QUICK_SELL_ONE_TIME = 3, INSTANT_SPAWNER_CLEANING = 4 };

}  // namespace game
