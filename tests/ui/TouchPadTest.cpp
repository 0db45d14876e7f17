// The touch pad's gestures: long press, simple drag and pinch, fed as the UI system would.
#include "audio/IVibrationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"
#include "ui/UITouchPad.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

namespace {

// Reports vibration as switched on and counts the requests, so a test can tell one pulse from none
// or several.
class CountingVibration final : public IVibrationService {
public:
    bool IsVibrationsActive() const override { return true; }
    void SetIsVibrationsActive(bool) override {}
    void Vibrate(VibrationType) override { ++pulses; }
    int pulses = 0;
};

// Plays the part of the UI system. A touch goes to the input system first and then to the pad's
// handler, so the pad finds the touch count and positions already up to date when it is called.
// The subscriptions capture this, so a Pad must stay where it was built.
struct Pad {
    engine::World world;
    CountingVibration vibration;
    // Members are initialised in declaration order, so world has to stay above this reference.
    engine::InputSystem& input = engine::InputSystem::Of(world);
    UITouchPad* pad;
    std::vector<engine::Vec2> simple, delayed;
    std::vector<float> pinches;
    Pad() {
        pad = &world.CreateObject("Pad").AddComponent<UITouchPad>();
        pad->SetDelayedDragDelay(0.5f);
        pad->SetVibration(&vibration);
        pad->SimpleDrag.Subscribe([this](engine::Vec2 d) { simple.push_back(d); });
        pad->DelayedDrag.Subscribe([this](engine::Vec2 d) { delayed.push_back(d); });
        pad->Pinch.Subscribe([this](float d) { pinches.push_back(d); });
        // One frame runs before any gesture, so the new component has been through its first
        // update.
        world.RunFrames(1);
    }
    void Seconds(float s) {
        // Whole frames of 1/60 s, with a fraction cut off: 0.4 s gives 24 frames and 0.2 s gives
        // 12.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) world.Frame(1.0 / 60);
    }
    engine::PointerEventData Event(int finger, engine::Vec2 delta = {0, 0}) {
        engine::PointerEventData e;
        e.pointerId = finger;
        e.delta = delta;
        return e;
    }
    void Down(int finger, engine::Vec2 at) {
        input.TouchDown(finger, at);
        auto e = Event(finger);
        pad->OnPointerDown(e);
    }
    void Up(int finger, engine::Vec2 at) {
        input.TouchUp(finger, at);
        auto e = Event(finger);
        pad->OnPointerUp(e);
    }
    // The position reaches the pad through the input system and the delta through the event. Drags
    // report the delta, while a pinch is worked out from the positions.
    void Drag(int finger, engine::Vec2 to, engine::Vec2 delta) {
        input.TouchMove(finger, to);
        auto e = Event(finger, delta);
        pad->OnDrag(e);
    }
};

}  // namespace

TEST(UITouchPad, HoldingStillForTheDelayVibratesAndDragsDelayed) {
    Pad p;
    p.Down(0, {100, 100});
    p.Seconds(0.4f);
    EXPECT_EQ(p.pad->CurrentState(), TouchPadStateKind::Idle);
    // 24 + 12 frames make 0.6 s, past the delay of 0.5 s.
    p.Seconds(0.2f);
    EXPECT_EQ(p.pad->CurrentState(), TouchPadStateKind::DelayedDrag);
    EXPECT_EQ(p.vibration.pulses, 1);
    // No OnBeginDrag is sent here; the state reached by holding still is what routes the move to
    // DelayedDrag.
    p.Drag(0, {110, 100}, {10, 0});
    ASSERT_EQ(p.delayed.size(), 1u);
    EXPECT_EQ(p.delayed[0], engine::Vec2(10, 0));
    EXPECT_TRUE(p.simple.empty());
    p.Up(0, {110, 100});
    EXPECT_EQ(p.pad->CurrentState(), TouchPadStateKind::Idle);
}

TEST(UITouchPad, DraggingBeforeTheDelayIsASimpleDragAndStopsTheTimer) {
    Pad p;
    p.Down(0, {100, 100});
    p.Seconds(0.2f);
    auto begin = p.Event(0);
    p.pad->OnBeginDrag(begin);
    EXPECT_EQ(p.pad->CurrentState(), TouchPadStateKind::SimpleDrag);
    p.Seconds(1.0f);  // the long-press timer left with the idle state
    EXPECT_EQ(p.vibration.pulses, 0);
    p.Drag(0, {105, 103}, {5, 3});
    ASSERT_EQ(p.simple.size(), 1u);
    EXPECT_EQ(p.simple[0], engine::Vec2(5, 3));
    p.Up(0, {105, 103});
    EXPECT_EQ(p.pad->CurrentState(), TouchPadStateKind::Idle);
    // A further second with no finger down shows that the release does not start the long-press
    // timer again.
    p.Seconds(1.0f);
    EXPECT_EQ(p.vibration.pulses, 0);
}

TEST(UITouchPad, SecondFingerPinchesAndTheFirstCallbackOnlyMeasures) {
    Pad p;
    p.Down(0, {100, 100});
    auto begin = p.Event(0);
    p.pad->OnBeginDrag(begin);
    p.Down(1, {200, 100});
    p.Drag(1, {200, 100}, {0, 0});  // two touches: becomes a pinch, no simple drag
    EXPECT_EQ(p.pad->CurrentState(), TouchPadStateKind::Pinch);
    EXPECT_TRUE(p.simple.empty());
    p.Drag(1, {210, 100}, {10, 0});  // stores 110
    EXPECT_TRUE(p.pinches.empty());
    p.Drag(1, {230, 100}, {20, 0});  // spreading: 110 - 130
    ASSERT_EQ(p.pinches.size(), 1u);
    EXPECT_FLOAT_EQ(p.pinches[0], -20.0f);
    // The distance is stored again after each pinch callback, so this one is measured from 130 and
    // not from 110.
    p.Drag(1, {220, 100}, {-10, 0});  // closing: 130 - 120
    EXPECT_FLOAT_EQ(p.pinches.back(), 10.0f);
    // Only the input system hears of this lift; the pad gets no OnPointerUp. The next drag
    // therefore has to notice from the touch count that the pinch is over.
    p.input.TouchUp(1, {220, 100});
    p.Drag(0, {101, 100}, {1, 0});  // one finger left: back to a simple drag
    EXPECT_EQ(p.pad->CurrentState(), TouchPadStateKind::SimpleDrag);
    p.Up(0, {101, 100});
    EXPECT_EQ(p.pad->CurrentState(), TouchPadStateKind::Idle);
}
