// Player actions over keys and the controller, key bindings as text, and keyboard/controller
// focus over the canvas (directions, reading order, a modal backdrop, pressing).
#include "UiTestCanvas.h"

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/KeyBindings.h"
#include "engine/ui/Slider.h"

using namespace engine;
using uitest::UiFixture;

TEST(KeyBindings, RebindsRoundTripsAndRefusesBadText) {
    KeyBindings b;
    EXPECT_TRUE(b.Triggers(InputAction::SteerUp, KeyCode::W));
    EXPECT_TRUE(b.Triggers(InputAction::SteerUp, KeyCode::UpArrow));
    EXPECT_TRUE(b.Triggers(InputAction::SteerUp, KeyCode::PadUp));
    EXPECT_TRUE(b.Triggers(InputAction::Back, KeyCode::PadB));

    // A key moved to another action leaves the one it held.
    b.Bind(InputAction::Confirm, 0, KeyCode::W);
    EXPECT_FALSE(b.Triggers(InputAction::SteerUp, KeyCode::W));
    EXPECT_TRUE(b.Triggers(InputAction::Confirm, KeyCode::W));

    KeyBindings read;
    // Parsing into a fresh object and comparing the whole proves that both the moved key and the
    // slot it left empty survive as text.
    read.Parse(b.Serialize());
    EXPECT_EQ(read, b);

    // Every case starts from fresh bindings, so the expected slots are the defaults plus whatever
    // the text changed. A refused name drops the action's whole entry: in "SteerUp=PadA,-" the
    // dash alone would empty the second slot, yet UpArrow stays.
    struct Case {
        const char* text;
        InputAction action;
        KeyBindings::Slots expected;
    };
    const Case cases[] = {
        {"", InputAction::SteerUp, {KeyCode::W, KeyCode::UpArrow}},                          // defaults
        {"SteerUp=I,-", InputAction::SteerUp, {KeyCode::I, KeyCode::None}},                  // one slot empty
        {"SteerUp=Nonsense,UpArrow", InputAction::SteerUp, {KeyCode::W, KeyCode::UpArrow}},  // unknown key
        {"SteerUp=PadA,-", InputAction::SteerUp, {KeyCode::W, KeyCode::UpArrow}},            // pad buttons are fixed
        {"Jump=Space;Pause=F,-", InputAction::Pause, {KeyCode::F, KeyCode::None}},           // unknown action skipped
        {"garbage;;=", InputAction::Confirm, {KeyCode::Return, KeyCode::Space}},
    };
    for (const Case& c : cases) {
        KeyBindings k;
        k.Parse(c.text);
        EXPECT_EQ(k.Keys(c.action), c.expected) << c.text;
    }
}

TEST(InputActions, ControllerSteersThroughTheSameDirectionAsKeys) {
    World world;
    InputSystem& input = InputSystem::Of(world);
    std::vector<InputEvent> fed;
    // Events are recorded as they were fed, before the dead zone is applied: the resting drift is
    // fed[0] and the full push to the right is fed[1].
    input.Fed.Subscribe([&](const InputEvent& e) { fed.push_back(e); });

    input.PadStick({0.1f, 0.1f});  // resting drift: inside the dead zone
    EXPECT_EQ(input.Direction(), Vec2(0, 0));
    input.PadStick({1, 0});
    EXPECT_NEAR(input.Direction().x, 1, 1e-5f);
    // The result fits a dead zone of 0.2 with the rest stretched to 0..1: (0.6 - 0.2) / (1 - 0.2)
    // = 0.5.
    input.PadStick({0.6f, 0});  // rescaled past the dead zone
    EXPECT_NEAR(input.Direction().x, 0.5f, 1e-5f);
    // The stick goes back to the centre first, so that the direction below comes from the pad
    // button alone.
    input.PadStick({0, 0});
    input.KeyDown(KeyCode::PadLeft);
    EXPECT_EQ(input.Direction(), Vec2(-1, 0));
    EXPECT_TRUE(input.GetActionDown(InputAction::SteerLeft));
    // PadLeft is still held here; blocking silences the direction without a key release.
    input.SetSteeringBlocked(true);
    EXPECT_EQ(input.Direction(), Vec2(0, 0));
    input.SetSteeringBlocked(false);
    input.KeyUp(KeyCode::PadLeft);

    // Remapped steering: the old key no longer steers.
    input.Bindings().Bind(InputAction::SteerRight, 0, KeyCode::L);
    // D stays down while L is pressed, so the final (1, 0) also shows that the replaced key adds
    // nothing.
    input.KeyDown(KeyCode::D);
    EXPECT_EQ(input.Direction(), Vec2(0, 0));
    input.KeyDown(KeyCode::L);
    EXPECT_EQ(input.Direction(), Vec2(1, 0));

    // The stick is recorded as its own input and feeds back the same.
    ASSERT_GE(fed.size(), 4u);
    EXPECT_EQ(fed[1].kind, InputEventKind::PadStick);
    // A second world has its own input system, so the stick value read there can come only from
    // the applied event.
    World again;
    InputSystem& replay = InputSystem::Of(again);
    replay.Apply(fed[1]);
    EXPECT_EQ(replay.PadStickValue(), Vec2(1, 0));
}

class FocusTest : public UiFixture {
protected:
    Button& Add(const char* name, Vec2 centre, Transform* parent = nullptr) {
        GameObject& o = Box(name, centre, {100, 60}, parent);
        auto& b = o.AddComponent<Button>();
        // The lambda keeps the name as a bare pointer, which holds because the callers pass string
        // literals.
        b.onClick.Subscribe([this, name] { clicked.push_back(name); });
        return b;
    }
    FocusNavigator& Nav() { return FocusNavigator::Of(world); }
    std::vector<std::string> clicked;
};

TEST_F(FocusTest, MovesByDirectionAndReadingOrderAndPresses) {
    //   top    left   right
    //          bottom
    Button& top = Add("top", {360, 1000});
    Button& left = Add("left", {200, 800});
    Button& right = Add("right", {520, 800});
    Button& bottom = Add("bottom", {360, 500});

    EXPECT_EQ(Nav().Focused(), nullptr);
    ASSERT_TRUE(Nav().Move({0, -1}));  // nothing focused: the first in reading order
    EXPECT_EQ(Nav().Focused(), &top);
    struct Step {
        Vec2 dir;
        Button* expected;
    };
    // Straight ahead beats a nearer widget off to the side; at the edge focus stays.
    const Step steps[] = {{{0, -1}, &bottom}, {{-1, 0}, &left}, {{1, 0}, &right},
                          {{0, 1}, &top},     {{-1, 0}, &left}, {{-1, 0}, &left}};
    // The steps form one path, each starting where the last one ended. From top at (360, 1000),
    // left is about 256 away but off to the side, while bottom is 500 away straight down and wins.
    // The last step repeats left, where nothing lies further on.
    for (const Step& s : steps) {
        Nav().Move(s.dir);
        EXPECT_EQ(Nav().Focused(), s.expected) << s.dir.x << "," << s.dir.y;
    }
    Nav().Focus(&top);
    // Reading order goes row by row from the top, left to right within a row, and wraps: after
    // bottom comes top again. Stepping back from top therefore lands on bottom.
    const Button* order[] = {&left, &right, &bottom, &top};
    for (const Button* b : order) {
        Nav().Next();
        EXPECT_EQ(Nav().Focused(), b);
    }
    Nav().Next(-1);
    EXPECT_EQ(Nav().Focused(), &bottom);

    ASSERT_TRUE(Nav().Submit());
    EXPECT_EQ(clicked, std::vector<std::string>{"bottom"});
    // A widget that can no longer be used loses the focus at once, and no neighbour inherits it.
    bottom.SetInteractable(false);
    EXPECT_EQ(Nav().Focused(), nullptr);
}

TEST_F(FocusTest, AModalBackdropKeepsFocusInside) {
    Button& hud = Add("hud", {100, 1200});
    GameObject& dialog = Widget("dialog", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    dialog.AddComponent<Image>(Color{0, 0, 0, 0.6f});  // the backdrop takes every press
    Button& ok = Add("ok", {360, 640}, &dialog.transform());
    Button& cancel = Add("cancel", {360, 540}, &dialog.transform());

    // The button outside the dialog is missing from the candidates, and ok comes before cancel
    // because it lies higher.
    EXPECT_EQ(Nav().Candidates(), (std::vector<Selectable*>{&ok, &cancel}));
    Nav().Focus(&hud);
    EXPECT_EQ(Nav().Focused(), nullptr);  // covered
    // Hiding the dialog removes the backdrop together with its two buttons, which leaves the
    // covered button as the one candidate.
    dialog.SetActive(false);
    EXPECT_EQ(Nav().Candidates(), std::vector<Selectable*>{&hud});
}

TEST_F(FocusTest, AFocusedSliderTakesLeftAndRight) {
    GameObject& o = Box("slider", {360, 640}, {300, 40});
    auto& slider = o.AddComponent<Slider>();
    slider.SetValue(0.5f);
    Add("below", {360, 400});
    // Sideways moves change the value by 0.1 and keep the focus: 0.5 goes to 0.6, then back
    // through 0.5 to 0.4. A downward move is not used by the slider and goes on to the next
    // widget.
    Nav().Focus(&slider);
    Nav().Move({1, 0});
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-5f);
    Nav().Move({-1, 0});
    Nav().Move({-1, 0});
    EXPECT_NEAR(slider.Value(), 0.4f, 1e-5f);
    Nav().Move({0, -1});
    EXPECT_EQ(Nav().Focused()->gameObject().Name(), "below");
}
