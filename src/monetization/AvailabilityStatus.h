#pragma once
// AvailabilityStatus: whether a purchase can be bought now, and if not, why.
namespace game {

enum class AvailabilityStatus { AVAILABLE = 0, PURCHASE_LIMIT_REACHED = 1, WAITING_FOR_TIME_LIMIT = 2, WAITING_FOR_PRICE = 3 };

}  // namespace game
