/*
 * Checks that a recorded run can be stored in a file and applied again with the same result. The
 * first part writes a header and frames, reads them back and compares them, with Base64 tested on
 * its own. The second feeds damaged files to the reader and looks at its messages. The last works
 * without files: it logs the inputs of one world and applies them to another.
 */
#include "app/RunRecording.h"

#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::InputEvent;
using engine::InputEventKind;
using K = InputEventKind;

// The process id keeps test processes that run at the same time from sharing a file.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("jh-recording-" + std::to_string(::getpid()) + "-" + name);
}

// The values are the kind, a key code, a touch id, a position and a flag; those left out keep
// their defaults. The last entry shows that a pad button travels as a key.
std::vector<InputEvent> EveryKind() {
    return {
        {K::KeyDown, static_cast<int>(engine::KeyCode::W)},
        {K::KeyUp, static_cast<int>(engine::KeyCode::W)},
        {K::MouseDown, 0, 0, {10.5f, 20.25f}},
        {K::MouseMove, 0, 0, {11, 22}},
        {K::MouseUp, 0, 0, {12, 23}},
        {K::MouseWheel, 0, 0, {0, -1}},
        {K::TouchDown, 0, 1, {100, 200}},
        {K::TouchMove, 0, 1, {101, 201}},
        {K::TouchUp, 0, 1, {102, 202}},
        {K::TouchCancel, 0, 2},
        {K::Focus, 0, 0, {0, 0}, false},
        {K::Minimise, 0, 0, {0, 0}, true},
        {K::PadStick, 0, 0, {-0.75f, 0.5f}},
        {K::KeyDown, static_cast<int>(engine::KeyCode::PadStart)},
    };
}

TEST(RunRecordingTest, HeaderAndFramesSurviveTheFile) {
    auto path = TempFile("roundtrip");
    app::RecordingHeader h;
    h.gameVersion = "1.2.3";
    h.contentDigest = "abc";
    h.seed = 77;
    h.timeScale = 2.5;
    h.autoplay = true;
    h.screen = {540, 960};
    h.startUtcMs = 1798167729320;
    // The length is given because the bytes contain a zero at index 15, where a plain C string
    // would end. The 26 bytes also take in the closing zero of the literal, and the values above
    // 127 are not valid text by themselves.
    h.save = std::string("SQLite format 3\0\x01\xff\x80 bytes", 26);
    h.preferences = "{\"MusicVolume\": -10}";
    h.afterReload = true;
    std::vector<app::RecordedFrame> frames = {
        {1.0 / 60.0, 16, std::nullopt, {}},
        {0.053533556, 70, engine::Vec2{720, 1280}, EveryKind()},
        {0.1, 170, std::nullopt, {{K::KeyDown, 3}}},
    };
    {
        // The writer lives in a block of its own, so it is destroyed, and its file finished,
        // before the file is read.
        app::RunRecordingWriter w(path, h);
        for (auto& f : frames) w.Append(f);
    }
    app::RunRecording r = app::ReadRunRecording(path);
    EXPECT_EQ(r.header.gameVersion, "1.2.3");
    EXPECT_EQ(r.header.seed, 77u);
    EXPECT_DOUBLE_EQ(r.header.timeScale, 2.5);
    EXPECT_TRUE(r.header.autoplay);
    EXPECT_EQ(r.header.screen, engine::Vec2(540, 960));
    EXPECT_EQ(r.header.startUtcMs, 1798167729320);
    EXPECT_EQ(r.header.save, h.save);
    EXPECT_EQ(r.header.preferences, h.preferences);
    EXPECT_TRUE(r.header.afterReload);
    EXPECT_EQ(r.frames, frames);  // deltas round-trip exactly
    std::filesystem::remove(path);
}

TEST(RunRecordingTest, Base64RoundTripsEveryByteAndEveryTail) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // Base64 works in groups of three bytes, so the lengths leave a remainder of zero, one and
    // two. Length 0 covers the empty string, and 256 covers each byte value.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 255u, 256u}) {
        std::string bytes = all.substr(0, n);
        EXPECT_EQ(app::Base64Decode(app::Base64Encode(bytes)), bytes) << n;
    }
    // The dollar sign is not in the Base64 alphabet, and the decoder has to throw instead of
    // skipping it.
    EXPECT_THROW(app::Base64Decode("ab$d"), std::invalid_argument);
}

TEST(RunRecordingTest, BadFilesNameTheLineAndTheProblem) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const std::string header =
        R"({"format":"junkhauler-recording","formatVersion":1,"version":"v","content":"c","seed":1,"timeScale":1,)"
        R"("autoplay":false,"screen":[0,0],"startUtcMs":0,"preferences":"","save":null})";
    // In the messages ":2:" is the line number, counted from 1 with the header first. The garbage
    // case has a good frame after the bad line, because a broken last line would pass as one cut
    // off mid-write.
    const std::vector<Case> cases = {
        {"empty", "", "the file is empty"},
        {"other",
         R"({"format":"something else"})"
         "\n",
         "not a junkhauler recording"},
        {"newer",
         R"({"format":"junkhauler-recording","formatVersion":9})"
         "\n",
         "format 9 is not supported"},
        {"kind",
         header + "\n" +
             R"({"dt":0.1,"utc":0,"in":[[42]]})"
             "\n" +
             R"({"dt":0.1,"utc":0})"
             "\n",
         ":2: unknown input kind 42"},
        {"delta",
         header + "\n" +
             R"({"dt":-1,"utc":0})"
             "\n",
         ":2: frame delta out of range"},
        {"garbage",
         header + "\nnot json\n" +
             R"({"dt":0.1,"utc":0})"
             "\n",
         ":2: not a JSON object"},
    };
    for (const auto& c : cases) {
        auto path = TempFile(c.name);
        std::ofstream(path) << c.text;
        try {
            app::ReadRunRecording(path);
            // Reached only if the reader did not throw.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
        std::filesystem::remove(path);
    }
    // A last line cut off mid-write is dropped; what came before it replays.
    auto path = TempFile("cut");
    std::ofstream(path) << header << "\n"
                        << R"({"dt":0.1,"utc":0})"
                        << "\n"
                        << R"({"dt":0.)";
    // The broken third line has neither a closing brace nor a newline, so one frame is left.
    EXPECT_EQ(app::ReadRunRecording(path).frames.size(), 1u);
    std::filesystem::remove(path);
}

TEST(RunRecordingTest, FedInputsApplyToTheSameState) {
    // Two separate worlds, each with its own input system, so that state can pass between them
    // only through the log.
    engine::World recorded, replayed;
    auto& in = engine::InputSystem::Of(recorded);
    std::vector<InputEvent> log;
    // Subscribed before the first input, or the log would miss the start.
    in.Fed.Subscribe([&](const InputEvent& e) { log.push_back(e); });
    in.KeyDown(engine::KeyCode::D);
    in.MouseDown({5, 5});
    in.TouchDown(0, {50, 60});
    // Losing focus cancels held touches itself: that is no input of its own and is not logged.
    in.SetFocused(false);
    in.SetFocused(true);
    in.KeyDown(engine::KeyCode::W);
    // Six entries: key D, the mouse button, the touch, focus lost, focus gained and key W. A
    // cancelled touch in the log would make it seven.
    ASSERT_EQ(log.size(), 6u);

    auto& out = engine::InputSystem::Of(replayed);
    std::vector<InputEvent> again;
    out.Fed.Subscribe([&](const InputEvent& e) { again.push_back(e); });
    // Apply announces each event through Fed as well, which fills the second log.
    for (auto& e : log) out.Apply(e);
    // The replayed loss of focus cancels the touch again by itself, and this must not add an event
    // here either.
    EXPECT_EQ(again, log);
    // Equal logs do not prove equal state, so the resulting touches, direction, button and pause
    // are compared too.
    EXPECT_EQ(out.TouchCount(), in.TouchCount());
    EXPECT_EQ(out.Direction(), in.Direction());
    EXPECT_EQ(out.MouseButton(), in.MouseButton());
    EXPECT_EQ(out.IsPaused(), in.IsPaused());
}

}  // namespace
