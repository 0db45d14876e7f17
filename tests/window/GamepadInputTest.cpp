// Game controllers headless: synthetic SDL controller events through the window's input layer
// into the input system (buttons as pad keys, the stick as one recorded input), and a virtual
// controller plugged in and out (hot-plugging, held inputs let go on removal).
#include "engine/render/DisplayOptions.h"
#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"
#include "window/SdlInput.h"
#include "window/WindowModeKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Starts from a zeroed event and derives the pressed state from the event type, so the two cannot
// contradict each other.
SDL_Event Button(Uint32 type, int button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = 0;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// Raw stick values run from -32768 to 32767, with 0 at the centre.
SDL_Event Axis(int axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

class GamepadInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL drops controller events while no window has the focus, and these tests have no
        // window at all. Set before SdlInput exists, so it already applies when the controllers
        // are started.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        input = &InputSystem::Of(world);
        // Subscribed before SdlInput is created, so no input it feeds is missed.
        input->Fed.Subscribe([this](const InputEvent& e) { fed.push_back(e); });
        sdl = std::make_unique<window::SdlInput>(world);
    }
    // Ends the input layer while the world and the recorded list still exist.
    void TearDown() override { sdl.reset(); }
    // Lets SDL turn device changes into events, then hands the whole queue to the input layer.
    // Changes to the virtual controller are not seen by it until this runs.
    void Pump() {
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PollEvent(&e)) sdl->OnWindowEvent(e);
    }

    World world;
    InputSystem* input = nullptr;
    std::unique_ptr<window::SdlInput> sdl;
    std::vector<InputEvent> fed;
};

}  // namespace

TEST_F(GamepadInputTest, SyntheticEventsSteerPressAndAreRecorded) {
    struct Case {
        int button;
        KeyCode key;
        InputAction action;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, KeyCode::PadA, InputAction::Confirm},
        {SDL_CONTROLLER_BUTTON_B, KeyCode::PadB, InputAction::Back},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::PadStart, InputAction::Pause},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::PadUp, InputAction::SteerUp},
    };
    // Each button is checked twice over: as a pad key of its own and as the game action bound to
    // that key.
    for (const Case& c : cases) {
        sdl->OnWindowEvent(Button(SDL_CONTROLLERBUTTONDOWN, c.button));
        EXPECT_TRUE(input->GetKey(c.key)) << static_cast<int>(c.key);
        EXPECT_TRUE(input->GetAction(c.action));
        sdl->OnWindowEvent(Button(SDL_CONTROLLERBUTTONUP, c.button));
        EXPECT_FALSE(input->GetAction(c.action));
    }
    // Four buttons, each with one press and one release.
    ASSERT_EQ(fed.size(), 8u);
    EXPECT_EQ(fed[0], (InputEvent{InputEventKind::KeyDown, static_cast<int>(KeyCode::PadA)}));

    // The d-pad steers like the arrow keys.
    sdl->OnWindowEvent(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    EXPECT_EQ(input->Direction(), Vec2(1, 0));
    sdl->OnWindowEvent(Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));

    // The left stick: full left, then up (SDL's y is down), then back; the right stick is ignored.
    fed.clear();
    sdl->OnWindowEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
    EXPECT_NEAR(input->Direction().x, -1, 1e-5f);
    // The x axis is centred before y moves, so the direction read next is purely vertical.
    sdl->OnWindowEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    sdl->OnWindowEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768));
    EXPECT_NEAR(input->Direction().y, 1, 1e-5f);
    sdl->OnWindowEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32760));  // noise below one step: no input
    sdl->OnWindowEvent(Axis(SDL_CONTROLLER_AXIS_RIGHTX, 20000));
    // The three are full left, back to centre and full up. The change of 8 raw units and the right
    // stick added nothing.
    EXPECT_EQ(fed.size(), 3u);
    for (const InputEvent& e : fed) EXPECT_EQ(e.kind, InputEventKind::PadStick);
}

TEST_F(GamepadInputTest, AVirtualControllerPlugsInDrivesAndUnplugs) {
    // Starting the controller subsystem is SdlInput's work in SetUp; without it no virtual device
    // could be attached.
    ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER)) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Declaring the full number of axes and buttons lets SDL's controller constants be used
    // directly as indices below.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test needs an open handle of its own to set the virtual axes and buttons.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    std::vector<bool> connections;
    // Subscribed before the first Pump, which is where the new device is noticed.
    input->PadConnectionChanged.Subscribe([&](bool c) { connections.push_back(c); });
    Pump();
    EXPECT_EQ(sdl->Gamepads().ConnectedCount(), 1);

    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    Pump();
    EXPECT_NEAR(input->Direction().x, 1, 1e-5f);
    EXPECT_TRUE(input->GetKey(KeyCode::PadA));

    // Pulled out while held: the truck must not drive on by itself.
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    // No release and no centred stick were sent before the removal, so the cleared direction and
    // key checked below come from the unplugging itself.
    Pump();
    EXPECT_EQ(sdl->Gamepads().ConnectedCount(), 0);
    EXPECT_EQ(connections, (std::vector<bool>{true, false}));  // said on screen by the captions
    EXPECT_EQ(input->Direction(), Vec2(0, 0));
    EXPECT_FALSE(input->GetKey(KeyCode::PadA));
}

TEST(WindowModeKeys, F11AndAltEnterToggleFullScreenThroughTheDisplayOptions) {
    struct Case {
        int scancode, modifiers;
        bool toggles;
    };
    const Case cases[] = {
        {SDL_SCANCODE_F11, 0, true},     {SDL_SCANCODE_RETURN, KMOD_LALT, true}, {SDL_SCANCODE_KP_ENTER, KMOD_RALT, true},
        {SDL_SCANCODE_RETURN, 0, false}, {SDL_SCANCODE_F10, 0, false},           {SDL_SCANCODE_RETURN, KMOD_CTRL, false}};
    // Either Alt key works with either Enter key, while Enter alone or with Ctrl does not toggle.
    for (const Case& c : cases) EXPECT_EQ(window::WindowModeKeys::IsToggle(c.scancode, c.modifiers), c.toggles) << c.scancode;

    World world;
    window::WindowModeKeys keys(world);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    keys.OnWindowEvent(e);
    EXPECT_TRUE(DisplayOptions::Of(world).fullscreen);
    // The system sends repeats while a key is held; acting on them would flip the mode back and
    // forth.
    e.key.repeat = 1;  // a held key switches once
    keys.OnWindowEvent(e);
    EXPECT_TRUE(DisplayOptions::Of(world).fullscreen);
    // A fresh press toggles again, this time back to windowed.
    e.key.repeat = 0;
    keys.OnWindowEvent(e);
    EXPECT_FALSE(DisplayOptions::Of(world).fullscreen);
}
