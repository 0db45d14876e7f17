#pragma once
// CalculationMethod: how a bonus changes its value: in proportion to it, or by a fixed amount.
namespace game {

enum class CalculationMethod { MULTIPLY = 0, ADD = 1 };

}  // namespace game
