// ContentWatch: an edit is reported once, after the folder has held still for a poll; polls in
// between and a folder left alone report nothing.
#include "app/LiveReload.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct Folder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("jh-watch-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "world");
        Write("world/world.json", "{}");
    }
    ~Folder() { std::filesystem::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
};

}  // namespace

TEST(ContentWatch, AnEditIsReportedOnceItHoldsStill) {
    using Clock = app::ContentWatch::Clock;
    Folder f;
    app::ContentWatch watch(f.dir);
    Clock::time_point t = Clock::now() + app::ContentWatch::PollInterval;
    auto poll = [&] {
        t += app::ContentWatch::PollInterval;
        return watch.Poll(t);
    };
    EXPECT_FALSE(poll()) << "nothing changed";
    f.Write("world/world.json", "{\"a\": 1}");
    EXPECT_FALSE(watch.Poll(t)) << "polled again before the interval";
    EXPECT_FALSE(poll()) << "reported while it may still be written";
    EXPECT_TRUE(poll());
    EXPECT_FALSE(poll()) << "reported twice";
    // A file added, then another write before the folder settled: one report, of the last state.
    f.Write("world/new.json", "{}");
    EXPECT_FALSE(poll());
    f.Write("world/new.json", "{\"b\": 22}");
    EXPECT_FALSE(poll());
    EXPECT_TRUE(poll());
    // A reload forced by hand takes the folder as seen.
    f.Write("world/world.json", "{\"a\": 333}");
    watch.MarkSeen();
    EXPECT_FALSE(poll());
    EXPECT_FALSE(poll());
}

TEST(ContentWatch, TheNoticeOfARefusedEditNamesTheFirstProblemsAndCountsTheRest) {
    const std::string one = app::RefusedContentNotice({"a.json: x: bad"});
    EXPECT_NE(one.find("1 problem(s)"), std::string::npos);
    EXPECT_NE(one.find("\na.json: x: bad"), std::string::npos);
    const std::string many = app::RefusedContentNotice({"1", "2", "3", "4", "5", "6"});
    EXPECT_NE(many.find("6 problem(s)"), std::string::npos);
    EXPECT_NE(many.find("\n4"), std::string::npos);
    EXPECT_EQ(many.find("\n5"), std::string::npos);
    EXPECT_NE(many.find("and 2 more"), std::string::npos);
}
