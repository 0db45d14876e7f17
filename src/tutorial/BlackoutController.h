#pragma once
// BlackoutController: darkens the screen behind a tutorial character, with an optional cut-out
// around one UI element. The dark overlay is four panels framing the cut-out, so the element in
// the hole stays bright and takes touches while the panels block the rest.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "tutorial/TutorViewTypes.h"

#include <array>
#include <functional>

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class BlackoutController final : public engine::Component {
public:
    static constexpr float AppearingDuration = 0.2f;  // seconds
    static constexpr float BlackOutAlpha = 0.7f;
    static constexpr float RimWidth = 5.0f;  // canvas units of the bright edge round the cut-out

    // Builds the panels and the cut-out frame under this object's RectTransform (full screen).
    void Build();

    void ShowBlackout(bool isRaycastTarget, std::function<void()> onComplete, float alpha);
    void HideBlackout();
    // Screen position (pixels) and size (canvas units) of the cut-out.
    void ShowMask(engine::Vec2 screenPosition, engine::Vec2 size, MaskType type);
    void HideMask();
    void SetMaskPosition(engine::Vec2 screenPosition, engine::Vec2 size);

    float Alpha() const { return _alpha; }
    bool IsBlocking() const { return _blocking; }
    // The cut-out in canvas units of this overlay (size 0 when hidden).
    engine::Vec2 MaskCanvasPosition() const { return _maskCenter; }
    engine::Vec2 MaskSize() const { return _maskSize; }
    MaskType CurrentMaskType() const { return _maskType; }

    void Update() override;

    engine::Event<> BlackoutClick;

private:
    void Layout();
    void ApplyAlpha();

    engine::RectTransform* _rectTransform = nullptr;
    std::array<engine::Image*, 4> _panels{};
    std::array<engine::RectTransform*, 4> _panelRects{};
    std::array<engine::RectTransform*, 4> _rimRects{};
    std::array<engine::Image*, 4> _rims{};
    std::array<engine::ScopedConnection, 4> _clicks;
    bool _built = false;
    bool _blocking = false;
    float _alpha = 0, _fadeFrom = 0, _fadeTo = 0, _fadeTime = -1;  // fade clock: -1 idle
    std::function<void()> _onFaded;
    engine::Vec2 _maskCenter{0, 0}, _maskSize{0, 0};
    MaskType _maskType = MaskType::None;
};

}  // namespace game
