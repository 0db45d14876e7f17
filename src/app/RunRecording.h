#pragma once
// RunRecording: a run's input log on disk — what the game was started with (version, content
// digest, seed, time scale, the save and the device settings as they were) and, per frame, the
// frame's delta, the UTC clock and every raw input fed before it. One JSON object a line: the
// header first, then one line a frame, so a cut-off file still replays up to where it ends.
#include "engine/base/Math.h"
#include "engine/ui/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RecordingHeader {
    static constexpr int kFormatVersion = 1;
    int formatVersion = kFormatVersion;
    std::string gameVersion;
    std::string contentDigest;
    std::uint64_t seed = 1;
    double timeScale = 1.0;
    bool autoplay = false;
    engine::Vec2 screen{0, 0};        // pixels; 0 × 0 headless
    long long startUtcMs = 0;         // the UTC clock at the first frame, ms since the epoch
    std::optional<std::string> save;  // the save database's bytes; none when there was no save
    std::string preferences;          // prefs.json as it was ("" when there was none)
};

struct RecordedFrame {
    double delta = 0;
    long long utcOffsetMs = 0;           // the UTC clock during the frame, from startUtcMs
    std::optional<engine::Vec2> screen;  // only when it changed
    std::vector<engine::InputEvent> inputs;

    bool operator==(const RecordedFrame&) const = default;
};

class RunRecordingWriter {
public:
    // Throws std::runtime_error when the file cannot be created.
    RunRecordingWriter(const std::filesystem::path& path, const RecordingHeader& header);
    void Append(const RecordedFrame& frame);
    // Written through to the disk now and then, so a crash keeps most of the run.
    void Flush();
    std::size_t Frames() const { return _frames; }

private:
    std::filesystem::path _path;
    std::ofstream _out;
    std::size_t _frames = 0;
};

struct RunRecording {
    RecordingHeader header;
    std::vector<RecordedFrame> frames;
};

// Reads a whole recording; throws std::runtime_error naming the file, the line and the problem.
RunRecording ReadRunRecording(const std::filesystem::path& path);

std::string Base64Encode(const std::string& bytes);
// Throws std::invalid_argument on a character outside the alphabet.
std::string Base64Decode(const std::string& text);

}  // namespace app
