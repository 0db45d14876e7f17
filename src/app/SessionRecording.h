#pragma once
// SessionRecording: the run's recording kept in memory for a crash report, in a region of memory
// the report writer can read (shared with a process forked at start). The header is kept as its
// file line; the frames in a compact binary form (a frame of a headless run takes 2 bytes, one of
// a window about 11) that is appended and committed with one atomic store, so a reader sees a
// whole frame or none, even from a signal handler in the middle of an append.
#include "app/RunRecording.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace app {

class SessionRecording {
public:
    // What a reader needs besides the bytes; lives in the shared region too.
    struct Committed {
        std::atomic<std::uint64_t> headerBytes{0};
        std::atomic<std::uint64_t> frameBytes{0};  // from the end of the header
        std::atomic<std::uint64_t> frames{0};
        std::atomic<bool> full{false};  // frames stopped at the limit; later ones are not kept
    };

    // `bytes` is the region (capacity in bytes), `committed` its counters.
    SessionRecording(std::uint8_t* bytes, std::size_t capacity, Committed& committed);

    // Starts the recording over with this header line; false when it does not fit.
    bool SetHeader(std::string_view headerLine);
    // False once the region is full (the frame is dropped and `full` set).
    bool Append(const RecordedFrame& frame);

    // The header line and frames of a region as committed at some moment.
    static std::string_view HeaderOf(const std::uint8_t* bytes, std::uint64_t headerBytes);
    // Throws std::runtime_error on bytes that are not frames.
    static std::vector<RecordedFrame> Decode(const std::uint8_t* frames, std::uint64_t frameBytes, std::uint64_t count);

private:
    std::uint8_t* _bytes;
    std::size_t _capacity;
    Committed& _committed;
    std::size_t _end = 0;  // of the committed bytes
    double _lastDelta = 0;
    long long _lastUtc = 0;
    std::vector<std::uint8_t> _scratch;
};

}  // namespace app
