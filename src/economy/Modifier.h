#pragma once
// Modifier: a temporary bonus on a value, installed by a setter (a boost, a purchase, a cleaner).
namespace game {

class Modifier {
public:
    Modifier(const void* setter, double value) : Setter(setter), Value(value) {}
    virtual ~Modifier() = default;
    // The bonus this modifier adds to a value whose base is referenceValue.
    virtual double CalculateValue(double referenceValue) const = 0;

    const void* Setter;  // identity only
    double Value;
};

}  // namespace game
