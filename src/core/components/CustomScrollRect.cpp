/*
 * Each override passes the event to ScrollRect before its own listeners; without the base call the
 * built-in handling would be lost.
 */
#include "core/components/CustomScrollRect.h"

namespace game {

void CustomScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    BeginDrag.Invoke(e);
}

void CustomScrollRect::OnDrag(engine::PointerEventData& e) {
    ScrollRect::OnDrag(e);
    Drag.Invoke(e);
}

void CustomScrollRect::OnScroll(engine::PointerEventData& e) {
    ScrollRect::OnScroll(e);
    Scroll.Invoke(e);
}

}  // namespace game
