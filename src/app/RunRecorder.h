#pragma once
// RunRecorder: logs what the game reads from outside while it runs — every raw input the input
// system is fed, each frame's delta, the UTC clock and the screen size — for a replay.
#include "app/RunRecording.h"
#include "engine/base/Event.h"
#include "engine/time/Clock.h"

#include <memory>

namespace engine {
class World;
}

namespace app {

class RunRecorder {
public:
    // Starts listening to the world's input, for a recording that began with this header.
    RunRecorder(engine::World& world, const RecordingHeader& header);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Called right before each frame, with the frame's delta and the clock it will read: the
    // frame as it is to be recorded.
    RecordedFrame BeforeFrame(double delta, const engine::IClock& clock);

private:
    engine::World& _world;
    long long _startUtcMs;
    engine::Vec2 _screen;
    std::vector<engine::InputEvent> _pending;
    engine::EventToken _token = 0;
};

// Plays a recording back into a world, frame by frame.
class RunReplayer {
public:
    RunReplayer(engine::World& world, RunRecording recording);
    // Feeds the next frame's input, sets its delta and clock; false when the recording has ended.
    bool BeforeFrame(double& delta, engine::ManualClock& clock);
    bool HasNext() const { return _next < _recording.frames.size(); }
    std::size_t FramesPlayed() const { return _next; }
    std::size_t FramesTotal() const { return _recording.frames.size(); }
    const RunRecording& Recording() const { return _recording; }

private:
    engine::World& _world;
    RunRecording _recording;
    engine::Vec2 _screen;
    std::size_t _next = 0;
};

// The clock time as milliseconds since the epoch, and back.
long long ToUtcMs(engine::DateTime t);
engine::DateTime FromUtcMs(long long ms);

}  // namespace app
