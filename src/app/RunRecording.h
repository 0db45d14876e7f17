#pragma once
// RunRecording: a run's input log on disk — what the game was started with (version, content
// digest, seed, time scale, the save and the device settings as they were) and, per frame, the
// frame's delta, the UTC clock and every raw input fed before it. One JSON object a line: the
// header first, then one line a frame, then a line saying how the run ended; a file without that
// last line was cut off, and still replays up to where it ends.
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
    std::string provokedFault;        // the developer aid's fault ("segv@120"), played again by a replay
    bool afterReload = false;         // began at a live reload of the content: the boot skipped its pauses
};

struct RecordedFrame {
    double delta = 0;
    long long utcOffsetMs = 0;           // the UTC clock during the frame, from startUtcMs
    std::optional<engine::Vec2> screen;  // only when it changed
    std::vector<engine::InputEvent> inputs;

    bool operator==(const RecordedFrame&) const = default;
};

// How a recording ends: the run finished; a report was asked for after the last frame; the loop
// caught an error in the last frame, which went on to its end; a fault stopped the run in its last
// frame, which never finished; or the run went on past what the memory kept.
struct RecordingEnd {
    enum class Kind { Complete, Report, Error, Fault, Limit };
    Kind kind = Kind::Complete;
    std::string what;  // Error and Fault: what happened ("SIGSEGV", the error's log line)

    bool operator==(const RecordingEnd&) const = default;
};

// One line of the file, without the line break.
std::string HeaderLine(const RecordingHeader& header);
std::string FrameLine(const RecordedFrame& frame);
std::string EndLine(const RecordingEnd& end);

class RunRecordingWriter {
public:
    // Throws std::runtime_error ("cannot create the recording FILE: reason") when the file cannot
    // be created; the header follows with WriteHeader.
    explicit RunRecordingWriter(const std::filesystem::path& path);
    RunRecordingWriter(const std::filesystem::path& path, const RecordingHeader& header);
    void WriteHeader(const RecordingHeader& header);
    void Append(const RecordedFrame& frame);
    // Written through to the disk now and then, so a crash keeps most of the run.
    void Flush();
    // The end line, flushed; false when the disk did not take the file.
    bool Finish(const RecordingEnd& end = {});
    std::size_t Frames() const { return _frames; }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::ofstream _out;
    std::size_t _frames = 0;
};

struct RunRecording {
    RecordingHeader header;
    std::vector<RecordedFrame> frames;
    std::optional<RecordingEnd> end;  // none: the file was cut off after its last frame
    bool partialLastLine = false;     // cut off in the middle of a line, which was dropped
};

// Reads a whole recording; throws std::runtime_error naming the file, the line and the problem.
RunRecording ReadRunRecording(const std::filesystem::path& path);
// The same from the file's text (fuzzing, tests); `name` stands for the file in messages.
RunRecording ParseRunRecording(std::istream& in, const std::string& name);

std::string Base64Encode(const std::string& bytes);
// Throws std::invalid_argument on a character outside the alphabet.
std::string Base64Decode(const std::string& text);

}  // namespace app
