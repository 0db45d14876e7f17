/*
 * Boils a folder down to one 64-bit number, so that a poll is a rescan and two comparisons: with
 * the scan before it, to see that writing has stopped, and with the one last reported, to see that
 * something changed. The constructor and MarkSeen set both marks to the same scan, which makes the
 * present state the baseline.
 */
#include "app/LiveReload.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {

ContentWatch::ContentWatch(std::filesystem::path root) : _root(std::move(root)) {
    _seen = _last = Scan();
    _nextPoll = Clock::now() + PollInterval;
}

// An error while walking ends the loop without a throw, and the number then covers the files met
// so far.
std::uint64_t ContentWatch::Scan() const {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::uint64_t>> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(_root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        const auto size = it->file_size(fe);
        const auto time = static_cast<std::uint64_t>(it->last_write_time(fe).time_since_epoch().count());
        files.emplace_back(it->path().generic_string(), (size * 0x9E3779B97F4A7C15ull) ^ time);
    }
    // Directory order is not stable across a rename; the sorted list is.
    std::sort(files.begin(), files.end());
    std::uint64_t h = 1469598103934665603ull;
    for (const auto& [name, stamp] : files) {
        for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
        h = (h ^ stamp) * 0x100000001B3ull;
        h ^= h >> 31;
    }
    return h;
}

bool ContentWatch::Poll(Clock::time_point now) {
    if (now < _nextPoll) return false;
    _nextPoll = now + PollInterval;
    const std::uint64_t scan = Scan();
    const bool settled = scan == _last;
    _last = scan;
    // With A seen, an edit to B gives false at the first poll (B against last A) and true at the
    // next (B twice, not A). An edit undone before it settles is not reported.
    if (!settled || scan == _seen) return false;
    _seen = scan;
    return true;
}

void ContentWatch::MarkSeen() { _seen = _last = Scan(); }

std::string RefusedContentNotice(const std::vector<std::string>& problems) {
    constexpr std::size_t shown = 4;
    std::string text =
        fmt::format("The edit was not applied: {} problem(s) in the content; the game keeps what it had.", problems.size());
    for (std::size_t i = 0; i < problems.size() && i < shown; ++i) text += "\n" + problems[i];
    if (problems.size() > shown) text += fmt::format("\n... and {} more (see the log or --check-data)", problems.size() - shown);
    return text;
}

}  // namespace app
