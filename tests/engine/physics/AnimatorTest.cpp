/*
 * Runs animator controllers parsed from inline JSON inside a small world and checks what they do
 * to transforms, bound callbacks and state hooks. The first test walks one controller from its
 * looping idle through a timed transition to a final state, so each block starts from the state
 * the block before left. The second drives a clip by a parameter instead of by elapsed time, then
 * feeds the parser documents it has to refuse.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// "Open" gives no length, so its last key sets it to 0.5 s. "Opened" has no clip and so holds the
// pose it is entered with.
const char* kBarrier = R"({
  "parameters": [{"name": "IsOpen", "type": "Bool"}, {"name": "IsDie", "type": "Trigger"}, {"name": "Turn", "type": "Float", "default": 0.5}],
  "clips": [
    {"name": "Idle", "loop": true, "length": 1.0,
     "curves": [{"property": "Float", "channel": "Glow", "keys": [[0, 0], [1, 1]]}],
     "events": [{"time": 0.25, "function": "Tick"}]},
    {"name": "Open", "curves": [{"path": "Bar", "property": "RotationZ", "keys": [[0, 0], [0.5, 90]]}]},
    {"name": "Die", "length": 2.0, "events": [{"time": 1.0, "function": "Boom"}]}
  ],
  "states": [{"name": "Closed", "clip": "Idle"}, {"name": "Opening", "clip": "Open"}, {"name": "Opened"}, {"name": "Dead", "clip": "Die"}],
  "transitions": [
    {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "IsOpen", "mode": "If"}]},
    {"from": "Opening", "to": "Opened", "hasExitTime": true, "exitTime": 1.0},
    {"from": "Opened", "to": "Closed", "conditions": [{"parameter": "IsOpen", "mode": "IfNot"}]},
    {"from": "Any", "to": "Dead", "conditions": [{"parameter": "IsDie", "mode": "If"}]}
  ]
})";

// Writes enter and exit to a log shared between instances, which shows their order across states;
// updates are counted per instance.
struct Hooks : StateMachineBehaviour {
    std::vector<std::string>* log;
    explicit Hooks(std::vector<std::string>* l) : log(l) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { log->push_back("enter " + s.name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { log->push_back("exit " + s.name); }
    int updates = 0;
};
}  // namespace

TEST(AnimatorTest, MovesThroughStatesFiresHooksAndEventsOncePerPass) {
    World w;
    GameObject& o = w.CreateObject("Barrier");
    GameObject& bar = w.CreateObject("Bar", &o.transform());
    auto& anim = o.AddComponent<Animator>(AnimatorController::Parse(kBarrier, "barrier.json"));
    std::vector<std::string> log;
    // Only Closed and Opening get hooks, so the log checked below has no entries for Opened or
    // Dead.
    auto& closedHooks = anim.AddBehaviour<Hooks>("Closed", &log);
    anim.AddBehaviour<Hooks>("Opening", &log);
    int ticks = 0, booms = 0;
    anim.BindEvent("Tick", [&] { ++ticks; });
    anim.BindEvent("Boom", [&] { ++booms; });
    // Starts outside the curve's 0..1 range, so a channel that is never called fails the check.
    float glow = -1;
    anim.BindChannel("Glow", [&](float v) { glow = v; });

    EXPECT_FLOAT_EQ(anim.GetFloat("Turn"), 0.5f);
    EXPECT_FLOAT_EQ(anim.ClipLength("Die"), 2.0f);
    EXPECT_FLOAT_EQ(anim.ClipLength("Open"), 0.5f);
    w.RunFrames(60 * 3 + 30);  // 3.5 s of the looping idle
    EXPECT_TRUE(anim.IsInState("Closed"));
    EXPECT_EQ(ticks, 4);  // once per loop at 0.25 (3 whole loops and a half)
    // 3.5 s is half way through the fourth loop, where the curve from 0 to 1 reads 0.5; a frame
    // moves it by about 0.017, well inside the tolerance.
    EXPECT_NEAR(glow, 0.5f, 0.05f);
    EXPECT_GT(closedHooks.updates, 100);

    anim.SetBool("IsOpen", true);
    w.RunFrames(1);
    EXPECT_TRUE(anim.IsInState("Opening"));
    // 15 frames are 0.25 s, half of the 0.5 s clip, hence 45 of 90 degrees. A frame turns the bar
    // by 3 degrees, so the tolerance of 5 allows for one frame of offset.
    w.RunFrames(15);
    EXPECT_NEAR(bar.transform().LocalEulerAngles().z, 45.0f, 5.0f);
    w.RunFrames(30);
    EXPECT_TRUE(anim.IsInState("Opened"));  // on exit time
    EXPECT_NEAR(bar.transform().LocalEulerAngles().z, 90.0f, 0.01f);
    // IsOpen is still true, so the IfNot transition back to Closed does not fire and no second
    // "enter Closed" appears.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Closed", "exit Closed", "enter Opening", "exit Opening"}));

    anim.SetTrigger("IsDie");
    w.RunFrames(1);
    EXPECT_TRUE(anim.IsInState("Dead"));
    EXPECT_FALSE(anim.GetBool("IsDie"));  // consumed
    // Four seconds are twice the clip's length: if it looped, Boom would come at 1 s and again at
    // 3 s.
    w.RunFrames(60 * 4);
    EXPECT_EQ(booms, 1);                  // a non-looping clip passes its event once
    EXPECT_TRUE(anim.IsInState("Dead"));  // Any never re-enters the current state

    // No frame runs between set and reset, so no transition gets to see the trigger.
    anim.SetTrigger("IsDie");
    anim.ResetTrigger("IsDie");
    EXPECT_FALSE(anim.GetBool("IsDie"));
    anim.SetFloat("NoSuch", 1);  // reported, ignored
    EXPECT_FALSE(anim.HasParameter("NoSuch"));
}

TEST(AnimatorTest, TimeParameterDrivesTheClipAndBadDocumentsAreRefused) {
    const char* heap = R"({"parameters": [{"name": "MotionTime", "type": "Float"}],
      "clips": [{"name": "Grow", "curves": [{"property": "ScaleY", "keys": [[0, 1], [2, 3]]}]}],
      "states": [{"name": "Heap", "clip": "Grow", "timeParameter": "MotionTime"}]})";
    World w;
    GameObject& o = w.CreateObject("Heap");
    auto& anim = o.AddComponent<Animator>(AnimatorController::Parse(heap, "heap.json"));
    // The parameter is a fraction of the clip, not seconds: 0.5 of the 2 s clip is time 1, where
    // the scale from 1 to 3 reads 2. Read as seconds it would give 1.5.
    anim.SetFloat("MotionTime", 0.5f);
    w.RunFrames(3);
    EXPECT_NEAR(o.transform().LocalScale().y, 2.0f, 1e-4f);
    // The full fraction has to give the last key, 3, and not wrap round to the first, 1.
    anim.SetFloat("MotionTime", 1.0f);
    w.RunFrames(1);
    EXPECT_NEAR(o.transform().LocalScale().y, 3.0f, 1e-4f);

    // Each document is paired with a part of the error it must raise, mostly the path to the
    // offending entry.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"states": [{"name": "A", "clip": "Missing"}]})", "states/0/clip: no clip \"Missing\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "transitions/0/to: no state \"B\""},
        {R"({"parameters": [{"name": "P", "type": "Colour"}]})", "parameters/0/type: unknown value"},
        {R"({"clips": [{"name": "C", "curves": [{"property": "PositionX", "keys": [[1, 0], [0, 1]]}]}]})", "times must rise"},
        {R"({"states": [], "bogus": 1})", "bogus: unknown key"},
    };
    for (auto& [json, message] : bad) {
        try {
            AnimatorController::Parse(json, "x.json");
            // Reached only when Parse accepts the document; the failure is recorded and the loop
            // goes on to the remaining cases.
            ADD_FAILURE() << json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}
