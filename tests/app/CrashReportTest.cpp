/*
 * Follows a run from memory to a crash report on disk. Frames are packed into a fixed memory
 * region with their progress kept in a separate Committed record, and the tests decode them from
 * these two alone. Further tests cover the line that tells how a run ended, the pruning of old
 * report folders and the files of a written report. SampleFrames feeds both the packing and the
 * report test, so the same awkward values pass through the binary and the text form.
 */
#include "app/CrashReportWriter.h"
#include "app/RunRecording.h"
#include "app/SessionRecording.h"

#include "engine/ui/InputSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using K = engine::InputEventKind;

// The values cover the special cases of the encoding: a repeated delta, a screen size that appears
// in one frame, events with and without a position, a clock that falls from 87 to 40, and an
// offset of 2^40 ms, which does not fit in 32 bits.
std::vector<app::RecordedFrame> SampleFrames() {
    return {
        {1.0 / 60.0, 16, std::nullopt, {}},
        {1.0 / 60.0, 33, std::nullopt, {}},
        {0.053533556,
         87,
         engine::Vec2{720, 1280},
         {{K::KeyDown, static_cast<int>(engine::KeyCode::F9)},
          {K::MouseMove, 0, 0, {11.5f, -22.25f}},
          {K::TouchDown, 0, 3, {100, 200}},
          {K::TouchCancel, 0, 2},
          {K::Focus, 0, 0, {0, 0}, true}}},
        {0.2, 40, std::nullopt, {}},  // a clock that went back
        {1e-9, 1LL << 40, std::nullopt, {{K::Minimise, 0, 0, {0, 0}, false}}},
    };
}

TEST(SessionRecordingTest, FramesComeBackExactlyAsCommitted) {
    std::vector<std::uint8_t> region(4096);
    app::SessionRecording::Committed committed;
    // The recording writes into memory owned by the caller, so region and committed have to
    // outlive it.
    app::SessionRecording rec(region.data(), region.size(), committed);
    ASSERT_TRUE(rec.SetHeader(R"({"format":"junkhauler-recording"})"));
    const auto frames = SampleFrames();
    for (const auto& f : frames) ASSERT_TRUE(rec.Append(f));
    EXPECT_EQ(committed.frames.load(), frames.size());
    EXPECT_EQ(app::SessionRecording::HeaderOf(region.data(), committed.headerBytes), R"({"format":"junkhauler-recording"})");
    // The frames begin directly behind the header, so its length is the offset to decode from.
    const auto* start = region.data() + committed.headerBytes;
    EXPECT_EQ(app::SessionRecording::Decode(start, committed.frameBytes, committed.frames), frames);
    // A headless frame (same delta, clock one frame on) takes two bytes.
    const auto before = committed.frameBytes.load();
    // The delta repeats the 1e-9 of the last sample frame and the clock moves on by 16 ms from
    // 2^40.
    ASSERT_TRUE(rec.Append({1e-9, (1LL << 40) + 16, std::nullopt, {}}));
    EXPECT_EQ(committed.frameBytes.load() - before, 2u);
    // A count read while a frame is being added covers whole frames only.
    EXPECT_EQ(app::SessionRecording::Decode(start, committed.frameBytes, 3).size(), 3u);
    // Six frames are asked of the first five bytes. Running out of data has to throw, not return a
    // shorter list.
    EXPECT_THROW(app::SessionRecording::Decode(start, 5, 6), std::runtime_error);
}

TEST(SessionRecordingTest, AFullRegionKeepsTheFirstFramesAndSaysSo) {
    std::vector<std::uint8_t> region(64);
    app::SessionRecording::Committed committed;
    app::SessionRecording rec(region.data(), region.size(), committed);
    ASSERT_TRUE(rec.SetHeader("{}"));
    // Counts only the accepted frames: the Append that finds no room returns false and ends the
    // loop before the increment.
    std::size_t kept = 0;
    while (rec.Append({1.0 / 60.0, static_cast<long long>(kept) * 16, std::nullopt, {}})) ++kept;
    EXPECT_TRUE(committed.full.load());
    EXPECT_EQ(committed.frames.load(), kept);
    // Shows that the packing is compact. A raw 8-byte delta and 8-byte clock per frame would fit
    // at most four times into 64 bytes.
    EXPECT_GT(kept, 20u);
    auto frames = app::SessionRecording::Decode(region.data() + committed.headerBytes, committed.frameBytes, committed.frames);
    ASSERT_EQ(frames.size(), kept);
    // Frame i carries the clock i * 16, so the last one kept has (kept - 1) * 16. This shows that
    // the newest frames were turned away and no older ones overwritten.
    EXPECT_EQ(frames.back().utcOffsetMs, static_cast<long long>(kept - 1) * 16);
    // A header larger than the region keeps no recording at all.
    EXPECT_FALSE(rec.SetHeader(std::string(100, 'x')));
    // After a refused header even an empty frame is turned away.
    EXPECT_FALSE(rec.Append({}));
}

TEST(RunRecordingTest, TheLastLineSaysHowTheRunEnded) {
    const std::string header =
        R"({"format":"junkhauler-recording","formatVersion":1,"version":"v","content":"c","seed":1,"timeScale":1,)"
        R"("autoplay":false,"screen":[0,0],"startUtcMs":0,"preferences":"","save":null,"provoke":"ill@2"})"
        "\n"
        R"({"dt":0.1,"utc":0})"
        "\n";
    using E = app::RecordingEnd;
    // Complete and Report carry no text; the other kinds keep theirs, and it has to come back
    // unchanged.
    const std::vector<E> ends = {{E::Kind::Complete, ""},
                                 {E::Kind::Report, ""},
                                 {E::Kind::Error, "Exception in Update: x"},
                                 {E::Kind::Fault, "SIGSEGV"},
                                 {E::Kind::Limit, "SIGBUS"}};
    for (const auto& end : ends) {
        std::istringstream in(header + app::EndLine(end) + "\n");
        const auto rec = app::ParseRunRecording(in, "r");
        ASSERT_TRUE(rec.end) << app::EndLine(end);
        EXPECT_EQ(*rec.end, end);
        EXPECT_EQ(rec.header.provokedFault, "ill@2");
        // The end line is not counted as a frame.
        EXPECT_EQ(rec.frames.size(), 1u);
    }
    std::istringstream cut(header);
    EXPECT_FALSE(app::ParseRunRecording(cut, "r").end);  // no end line: cut off
    std::istringstream after(header + R"({"end":"complete"})"
                                      "\n"
                                      R"({"dt":0.1,"utc":0})"
                                      "\n");
    // Nothing may follow the end line, not even a valid frame.
    EXPECT_THROW(app::ParseRunRecording(after, "r"), std::runtime_error);
    std::istringstream unknown(header + R"({"end":"exploded"})"
                                        "\n");
    EXPECT_THROW(app::ParseRunRecording(unknown, "r"), std::runtime_error);
}

TEST(CrashReportTest, ThePruneKeepsTheNewestReportsAndNothingElseGoes) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart, and the first remove_all clears what an
    // earlier process with the same id left behind.
    const fs::path dir = fs::temp_directory_path() / ("jh-reports-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Three reports of the same second, told apart by a suffix. Together with the ten below that
    // makes 13, so keeping 10 has to remove exactly these.
    const std::vector<std::string> oldest = {"20260101-120000", "20260101-120000-2", "20260101-120000-10"};
    for (const auto& n : oldest) fs::create_directories(dir / n);
    for (int i = 10; i < 20; ++i) fs::create_directories(dir / ("202601" + std::to_string(i) + "-080000"));
    // A folder without a timestamp name and a file with one are not reports. They stay, and they
    // take up none of the ten places, or one of the newer reports would go.
    fs::create_directories(dir / "notes");
    std::ofstream(dir / "19990101-000000") << "a file, not a report";
    app::PruneReports(dir, 10);
    for (const auto& n : oldest) EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (int i = 10; i < 20; ++i) EXPECT_TRUE(fs::exists(dir / ("202601" + std::to_string(i) + "-080000")));
    EXPECT_TRUE(fs::exists(dir / "notes"));
    EXPECT_TRUE(fs::exists(dir / "19990101-000000"));
    fs::remove_all(dir);
}

TEST(CrashReportTest, AReportFolderHoldsTheRunAndSaysWhatHappened) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("jh-report-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    app::RecordingHeader h;
    h.gameVersion = "v";
    h.contentDigest = "c";
    app::CrashReportInput in;
    in.reportsDir = dir;
    in.version = "v";
    in.contentDigest = "c";
    in.headerLine = app::HeaderLine(h);
    in.frames = SampleFrames();
    in.end = {app::RecordingEnd::Kind::Fault, "SIGSEGV"};
    // Matches the five sample frames; the text report has to show this number.
    in.frame = 5;
    in.state = "state: money=1 gold=2 level=3 experience into the level=4";
    in.screen = "720x1280";
    // A backtrace is a list of raw addresses. That of a known function is used, so its name can be
    // looked for in backtrace.txt.
    in.backtrace = {reinterpret_cast<void*>(&app::PruneReports)};
    const fs::path first = app::WriteCrashReport(in);
    const fs::path second = app::WriteCrashReport(in);  // the same second: a folder of its own
    EXPECT_NE(first, second);
    const auto rec = app::ReadRunRecording(first / "run.jhrec");
    // The frames are compared for equality after a trip through the file, so deltas such as 1/60
    // must not lose digits.
    EXPECT_EQ(rec.frames, in.frames);
    ASSERT_TRUE(rec.end);
    EXPECT_EQ(rec.end->kind, app::RecordingEnd::Kind::Fault);
    std::ifstream txt(first / "report.txt");
    std::string all((std::istreambuf_iterator<char>(txt)), std::istreambuf_iterator<char>());
    // The leading newline ties a text to the start of a line, and the trailing one to the whole
    // value: "frame: 5" must not match a frame 50.
    for (const char* line : {"what: SIGSEGV", "\nframe: 5\n", "\nstate: money=1 gold=2", "\nscreen: 720x1280\n", "\nos: "})
        EXPECT_NE(all.find(line), std::string::npos) << line << " in\n" << all;
    std::ifstream bt(first / "backtrace.txt");
    std::string trace((std::istreambuf_iterator<char>(bt)), std::istreambuf_iterator<char>());
    EXPECT_NE(trace.find("PruneReports"), std::string::npos) << trace;
    fs::remove_all(dir);
}

}  // namespace
