#pragma once
// ITrashSellingButton: the quick-sell button as purchases use it: shown while its boost is
// active, and selling the truck's load from anywhere.
namespace game {

class ITrashSellingButton {
public:
    virtual ~ITrashSellingButton() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Returns the money the load brought.
    virtual double SellTrash(bool updateCounters) = 0;
};

}  // namespace game
