#pragma once
// Image: a UI rectangle filled with a colour, an atlas sprite or a procedural shape (rounded
// rectangle, circle), optionally partly filled (horizontal, vertical, radial) by fillAmount.
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class ImageShape { Rectangle = 0, RoundedRectangle = 1, Circle = 2 };
enum class ImageType { Simple = 0, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
// Where the fill starts: horizontal Left = 0 / Right = 1; vertical Bottom = 0 / Top = 1;
// radial Bottom = 0, Right = 1, Top = 2, Left = 3.
enum class FillOrigin { Origin0 = 0, Origin1 = 1, Origin2 = 2, Origin3 = 3 };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Color& c) { SetColor(c); }

    // Sprite by atlas name; empty = plain colour. An unknown name draws plain and warns once.
    const std::string& SpriteName() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }
    ImageShape Shape() const { return _shape; }
    void SetShape(ImageShape s) { _shape = s; }
    // Corner radius of a rounded rectangle, canvas units.
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float r) { _cornerRadius = r; }
    void SetRoundedRectangle(float radius) {
        _shape = ImageShape::RoundedRectangle;
        _cornerRadius = radius;
    }

    ImageType Type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    // 0..1; values outside are clamped.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float f) { _fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
    // Keeps the sprite's aspect inside the rect.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }

    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

private:
    std::string _sprite;
    ImageShape _shape = ImageShape::Rectangle;
    float _cornerRadius = 12.0f;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
};

}  // namespace engine
