/*
 * Gives each UI test its own world with a 720 x 1280 screen and one root canvas, and builds
 * widgets below it. SetUp has to run before either builder, because a null parent falls back to
 * the canvas stored there.
 */
#pragma once
// A screen-space canvas in a fresh world for the UI tests.
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace uitest {

using namespace engine;

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        UiSystem::Of(world).SetScreenSize({720, 1280});
        GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
    }
    UiSystem& Ui() { return UiSystem::Of(world); }
    // A child widget with explicit anchors/pivot/size/position.
    GameObject& Widget(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size,
                       Vec2 pos = {0, 0}) {
        GameObject& o = world.CreateObject(name, parent ? parent : &canvas->transform());
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return o;
    }
    GameObject& Box(const char* name, Vec2 center, Vec2 size, Transform* parent = nullptr) {
        // Both anchors at {0, 0} and a 0.5 pivot make `center` the box's middle, measured from the
        // parent's zero anchor: center {100, 50} with size {40, 20} spans 80..120 by 40..60.
        GameObject& o = Widget(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, size, center);
        o.AddComponent<Image>();
        return o;
    }

    World world;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
