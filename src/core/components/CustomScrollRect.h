#pragma once
// CustomScrollRect: a scroll view that tells listeners about drag starts, drags and wheel scrolls
// after handling them itself (the shop's navigation bar follows the scrolling with it).
#include "engine/base/Event.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class CustomScrollRect : public engine::ScrollRect {
public:
    engine::Event<const engine::PointerEventData&> BeginDrag;
    engine::Event<const engine::PointerEventData&> Drag;
    engine::Event<const engine::PointerEventData&> Scroll;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;
};

}  // namespace game
