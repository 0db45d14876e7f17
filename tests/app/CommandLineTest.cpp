#include "app/CommandLine.h"

#include <gtest/gtest.h>

using app::ParseCommandLine;

TEST(CommandLine, ValidOptions) {
    auto r = ParseCommandLine({"--headless", "--frames", "120", "--seed=7", "--window", "720x1280", "--time-scale", "2.5",
                               "--data-dir", "/tmp/x", "--autoplay"});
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
    const char* cases[][2] = {
        {"--frames", "-1"}, {"--frames", "ten"}, {"--seconds", "nan"}, {"--seed", "1.5"},
        {"--window", "100"}, {"--window", "10x10"}, {"--time-scale", "-1"}, {"--nope", ""},
        {"--start-at", "ATLANTIS"}, {"--start-at", "canyon"},
    };
    for (auto& c : cases) {
        std::vector<std::string> args{c[0]};
        if (*c[1]) args.push_back(c[1]);
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << c[0] << " " << c[1];
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
    EXPECT_FALSE(ParseCommandLine({"--frames"}).error.empty());
    EXPECT_FALSE(ParseCommandLine({"--frames", "1", "--seconds", "1"}).error.empty());
    EXPECT_FALSE(ParseCommandLine({"--headless", "--truck-visibility"}).error.empty());  // needs a window
    auto start = ParseCommandLine({"--start-at", "VOLCANO", "--truck-visibility"});
    ASSERT_EQ(start.error, "");
    EXPECT_EQ(start.options.startAt, "VOLCANO");
    EXPECT_TRUE(start.options.truckVisibility);
}

TEST(CommandLine, DataDirFollowsXdg) {
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(app::DefaultDataDir(), std::filesystem::path("/tmp/xdg-test/junkhauler"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(app::DefaultDataDir(), std::filesystem::path("/home/player/.local/share/junkhauler"));
}
