/*
 * Checks how command line arguments become options or an error text, and where the default data
 * directory lies. ParseCommandLine reports failure through the error string, which is empty on
 * success, so the tests look at it before they trust the options. Refused input is held in one
 * table of arguments and expected message parts. The data directory test sets environment
 * variables of the process itself.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using app::ParseCommandLine;

// Mixes both ways to give a value, "--frames 120" as two arguments and "--seed=7" as one.
TEST(CommandLine, ValidOptions) {
    auto r = ParseCommandLine({"--headless", "--frames", "120", "--seed=7", "--window", "720x1280", "--time-scale", "2.5",
                               "--data-dir", "/tmp/x", "--autoplay"});
    // Stops the test on an error, because the optional frame count is dereferenced below.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 120);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.windowWidth, 720);
    EXPECT_EQ(r.options.windowHeight, 1280);
    EXPECT_DOUBLE_EQ(r.options.timeScale, 2.5);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_TRUE(r.options.autoplay);
}

TEST(CommandLine, BadInputIsOneLineError) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;  // part of the message
    };
    // Each row pairs arguments with text that must occur in the error. Where the value itself is
    // at fault, many rows expect it quoted back, such as got 'ten'. Numbers are read strictly: a
    // plus sign, hexadecimal, an exponent, nan and inf are all refused.
    const Case cases[] = {
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "ten"}, "got 'ten'"},
        {{"--frames", "+5"}, "got '+5'"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "0x10"}, "got '0x10'"},
        {{"--start-at", "ATLANTIS"}, "--start-at needs a place"},
        {{"--start-at", "canyon"}, "got 'canyon'"},
        {{"--provoke-fault", "segv"}, "--provoke-fault needs KIND@FRAME"},
        {{"--provoke-fault", "melt@10"}, "got 'melt@10'"},
        {{"--provoke-fault", "abort@0"}, "FRAME from 1"},
        {{"--replay", "r.jhrec", "--provoke-fault", "ill@3"}, "drop --provoke-fault"},
        {{"--headless", "--truck-visibility"}, "needs a window"},
        {{"--seconds", "1e3"}, "got '1e3'"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "0x10"}, "got '0x10'"},
        {{"--window", "100"}, "--window"},
        {{"--window", "10x10"}, "--window"},
        {{"--window", "0x100x200"}, "--window"},
        {{"--time-scale", "-1"}, "--time-scale"},
        {{"--time-scale", "inf"}, "got 'inf'"},
        {{"--nope"}, "unknown option '--nope'"},
        {{"stray"}, "unknown option 'stray'"},
        {{"--frames"}, "--frames"},
        {{"--frames=", "1"}, "--frames needs a value"},
        {{"--headless=0"}, "--headless takes no value"},
        {{"--frames", "1", "--frames", "2"}, "--frames"},
        {{"--frames", "1", "--seconds", "1"}, "cannot be used together"},
        // A valued option never swallows the next option.
        {{"--data-dir", "--headless"}, "--data-dir"},
        {{"--data-dir=--headless"}, "got '--headless'"},
        {{"--screenshot", "-x"}, "--screenshot"},
        // Without a window: a screenshot cannot be taken, and game seconds at scale 0 never pass.
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
        {{"--headless", "--time-scale", "0", "--seconds", "1"}, "--time-scale 0"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        // Adds the joined arguments to any failure below, which would otherwise not show the row
        // it came from.
        SCOPED_TRACE(joined);
        auto r = ParseCommandLine(c.args);
        // An accepted row fails here too, since an empty error cannot contain the expected text.
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
    // At scale 0 a frame count still ends the run, and a window counts real seconds.
    EXPECT_EQ(ParseCommandLine({"--headless", "--time-scale", "0", "--frames", "10"}).error, "");
    // Without --headless the same scale 0 and --seconds pair is accepted, unlike in the last row
    // of the table.
    EXPECT_EQ(ParseCommandLine({"--time-scale", "0", "--seconds", "1"}).error, "");
}

TEST(CommandLine, HelpComesFromTheDefinitions) {
    auto r = ParseCommandLine({"--help"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.options.help);
    std::string help = app::HelpText();
    // An option missing from the help text fails under its own name.
    for (const char* option :
         {"--help", "--version", "--headless", "--frames", "--seconds", "--autoplay", "--seed", "--data-dir", "--screenshot",
          "--window", "--fullscreen", "--time-scale", "--asset-latency", "--check-data", "--verbose"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLine, DataDirFollowsXdg) {
    // The last argument 1 overwrites a value that is already set, so the outcome does not depend
    // on the machine's own environment.
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(app::DefaultDataDir(), std::filesystem::path("/tmp/xdg-test/junkhauler"));
    // With XDG_DATA_HOME gone, the path has to be built from HOME and .local/share.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(app::DefaultDataDir(), std::filesystem::path("/home/player/.local/share/junkhauler"));
}

TEST(CommandLine, BenchWorldIsAHeadlessAutoplayOfFixedLength) {
    auto r = ParseCommandLine({"--bench-world"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.autoplay);
    // The benchmark runs 120 game seconds by default; an explicit --seconds 20 replaces that
    // below.
    EXPECT_DOUBLE_EQ(*r.options.seconds, 120.0);
    auto shorter = ParseCommandLine({"--bench-world", "--seconds", "20", "--seed", "3"});
    ASSERT_EQ(shorter.error, "");
    EXPECT_DOUBLE_EQ(*shorter.options.seconds, 20.0);
    // A frame limit takes the place of the default length: seconds stays unset, as the two limits
    // cannot be combined.
    EXPECT_FALSE(ParseCommandLine({"--bench-world", "--frames", "100"}).options.seconds);
    EXPECT_NE(ParseCommandLine({"--bench-world", "--replay", "run.jhrec"}).error.find("--bench-world"), std::string::npos);
}
