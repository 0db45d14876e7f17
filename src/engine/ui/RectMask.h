#pragma once
// RectMask: clips the drawing and hit testing of its subtree to its own rect (scroll viewports).
#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
