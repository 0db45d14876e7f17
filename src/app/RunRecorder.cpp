/*
 * The recorder gathers input events as they are fed and hands them over with the next frame's
 * delta, clock offset and screen; the replayer puts the same values back before the frame they
 * were recorded for. Both must therefore run once before each frame, in frame order.
 */
#include "app/RunRecorder.h"

#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace app {

long long ToUtcMs(engine::DateTime t) { return t.time_since_epoch().count(); }
engine::DateTime FromUtcMs(long long ms) { return engine::DateTime(engine::Milliseconds(ms)); }

RunRecorder::RunRecorder(engine::World& world, const RecordingHeader& header)
    : _world(world), _startUtcMs(header.startUtcMs), _screen(header.screen) {
    _token = engine::InputSystem::Of(_world).Fed.Subscribe([this](const engine::InputEvent& e) { _pending.push_back(e); });
}

RunRecorder::~RunRecorder() {
    if (auto* input = _world.GetSystem<engine::InputSystem>()) input->Fed.Unsubscribe(_token);
}

RecordedFrame RunRecorder::BeforeFrame(double delta, const engine::IClock& clock) {
    RecordedFrame f;
    f.delta = delta;
    f.utcOffsetMs = ToUtcMs(clock.UtcNow()) - _startUtcMs;
    const engine::Vec2 screen = engine::UiSystem::Of(_world).ScreenSize();
    // The size is stored only when it differs from the last one, starting from the header's; the
    // replayer keeps its own running size to fill the gaps.
    if (screen != _screen) f.screen = _screen = screen;
    f.inputs.swap(_pending);
    return f;
}

RunReplayer::RunReplayer(engine::World& world, RunRecording recording)
    : _world(world), _recording(std::move(recording)), _screen(_recording.header.screen) {}

bool RunReplayer::BeforeFrame(double& delta, engine::ManualClock& clock) {
    if (_next >= _recording.frames.size()) return false;
    const RecordedFrame& f = _recording.frames[_next++];
    delta = f.delta;
    // Undoes the recorder's subtraction: a start of 1000000 and a reading of 1000016 were stored
    // as 16, and give 1000016 again here.
    clock.Set(FromUtcMs(_recording.header.startUtcMs + f.utcOffsetMs));
    // Pointer positions mean what they meant on the recorded screen, whatever this window's size.
    if (f.screen) _screen = *f.screen;
    if (_screen.x > 0 && _screen.y > 0) engine::UiSystem::Of(_world).SetScreenSize(_screen);
    auto& input = engine::InputSystem::Of(_world);
    for (const auto& e : f.inputs) engine::World::Guard("Replay input", [&] { input.Apply(e); });
    return true;
}

}  // namespace app
