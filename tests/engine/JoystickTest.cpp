/*
 * Checks the mapping from finger offset to direction by itself, then the whole path on a test
 * canvas, where touches and keys go into the world's input system and come out as one direction.
 * The last test covers how losing focus and being minimised combine into a single pause.
 */
#include "UiTestCanvas.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Joystick.h"

using namespace engine;
using uitest::UiFixture;

TEST(Joystick, MapsOffsetsToClampedDirection) {
    struct Case {
        Vec2 offset;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},     {{50, 0}, {0.5f, 0}},
        {{0, -100}, {0, -1}}, {{300, 400}, {0.6f, 0.8f}},  // beyond the range: unit length
        {{3, 0}, {0, 0}},                                  // inside the dead zone
    };
    for (const Case& c : cases) {
        // The offset is divided by the range of 100 and cut to unit length: (300, 400) is 500 long
        // and gives (0.6, 0.8). An offset of 3 is 0.03, below the dead zone of 0.05. Past the dead
        // zone nothing is rescaled, as 50 gives exactly 0.5.
        const Vec2 v = Joystick::MapOffset(c.offset, 100, 0.05f);
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
    }
}

TEST_F(UiFixture, FloatingJoystickTakesPressesOutsideWidgetsAndKeys) {
    Ui().SetScreenSize({360, 640});  // canvas scale 0.5
    Joystick& stick = Joystick::Create(world, canvas->transform());
    stick.SetHandleRange(100);
    // Touches are in pixels and widgets in canvas units, so at scale 0.5 this button is hit at
    // (300, 600).
    GameObject& button = Box("button", {600, 1200}, {100, 100});
    int clicks = 0;
    button.AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });
    InputSystem& input = InputSystem::Of(world);

    input.TouchDown(0, {100, 100});
    EXPECT_TRUE(stick.IsHeld());
    input.TouchMove(0, {125, 100});  // 25 px = 50 canvas units
    EXPECT_NEAR(input.Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(input.Vertical(), 0, 1e-4f);
    // 100 px down are 200 canvas units, twice the range, so the value stops at -1.
    input.TouchMove(0, {100, 0});
    EXPECT_NEAR(input.Direction().y, -1, 1e-4f);
    // A second finger on the button still clicks it and leaves the stick alone.
    input.TouchDown(1, {300, 600});
    input.TouchUp(1, {300, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(input.Direction().y, -1, 1e-4f);
    input.TouchUp(0, {100, 0});
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(input.Direction(), Vec2(0, 0));

    input.KeyDown(KeyCode::W);
    input.KeyDown(KeyCode::RightArrow);
    // Two keys at right angles are brought to unit length, 1 / sqrt(2) on each axis, and the stick
    // reports them although no finger holds it.
    EXPECT_NEAR(stick.Horizontal(), 0.70711f, 1e-4f);
    EXPECT_NEAR(input.Vertical(), 0.70711f, 1e-4f);
    input.KeyUp(KeyCode::W);
    EXPECT_NEAR(input.Direction().x, 1, 1e-4f);
}

TEST_F(UiFixture, FocusLossAndMinimisePauseOnce) {
    InputSystem& input = InputSystem::Of(world);
    std::vector<bool> pauses;
    world.ApplicationPause.Subscribe([&](bool p) { pauses.push_back(p); });
    input.KeyDown(KeyCode::A);
    input.SetFocused(false);
    input.SetMinimised(true);   // already paused: no second event
    // Either cause alone keeps the pause, so regaining focus raises nothing until the window is
    // shown again.
    input.SetFocused(true);     // still minimised
    input.SetMinimised(false);  // shown and focused: resume
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input.GetKey(KeyCode::A));  // keys released while away do not stick
}
