#pragma once
// ContentWatch: notices an edit under the assets folder in a running window, by polling the files'
// names, sizes and modification times a few times a second (a few dozen stats, no thread).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

class ContentWatch {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto PollInterval = std::chrono::milliseconds(200);

    explicit ContentWatch(std::filesystem::path root);
    // True once when the folder has changed since the last true (or the start) and then held still
    // for one poll: an editor's save is often several writes, and a half-written file would only
    // fail the check.
    bool Poll(Clock::time_point now);
    // Takes the folder as it is now as seen (after a reload F5 forced).
    void MarkSeen();

private:
    std::uint64_t Scan() const;

    std::filesystem::path _root;
    std::uint64_t _seen = 0;  // the folder as last reported (or at the start)
    std::uint64_t _last = 0;  // the folder at the last poll
    Clock::time_point _nextPoll{};
};

// The lines a window shows when an edit is refused: a heading and the first problems.
std::string RefusedContentNotice(const std::vector<std::string>& problems);

}  // namespace app
