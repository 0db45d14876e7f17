// Application, the run's recording: the recording of every run, the replay of one, and the
// reports of what went wrong (errors the loop caught, F9, an escaped exception).
#include "app/Application.h"

#include "app/ContentCheck.h"
#include "app/ContentDigest.h"
#include "app/CrashReporter.h"
#include "app/LoopErrors.h"
#include "app/ProvokedFault.h"
#include "app/RunRecorder.h"
#include "app/RunRecording.h"
#include "app/SaveSnapshot.h"
#include "engine/base/DataFile.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "ui/DebugPanel.h"

#ifdef JH_HAS_WINDOW
#include "app/WindowRun.h"
#endif

#include <cstdio>

#ifndef JH_VERSION
// A build that sets no version calls itself "dev", so recordings passed between two such builds
// get through PrepareReplay's version comparison, and it is the content digest that still tells
// them apart.
#define JH_VERSION "dev"
#endif

namespace app {

// Runs the checks that change nothing first: the recording is read, then its version, content
// digest and provoked fault are tested. Only then are the options and the data directory
// overwritten, so a recording refused by a check leaves the save and settings as they were. Each
// failure prints one line and returns 1; 0 means the run can start.
int Application::PrepareReplay(RunRecording& rec) {
    try {
        rec = ReadRunRecording(_options.replay);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "junkhauler: %s\n", e.what());
        return 1;
    }
    const auto& h = rec.header;
    if (h.gameVersion != JH_VERSION) {
        std::fprintf(stderr, "junkhauler: %s was recorded by version %s; this is version %s, so it cannot be replayed\n",
                     _options.replay.c_str(), h.gameVersion.c_str(), JH_VERSION);
        return 1;
    }
    std::string digest;
    try {
        digest = ContentDigest(AssetsDir());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "junkhauler: %s\n", e.what());
        return 1;
    }
    // The version alone is not enough: assets can be edited without a new build, and the same seed
    // and input would then lead to a different run.
    if (digest != h.contentDigest) {
        std::fprintf(stderr,
                     "junkhauler: %s was recorded against other content (digest %s, this game's is %s), so it cannot be "
                     "replayed\n",
                     _options.replay.c_str(), h.contentDigest.c_str(), digest.c_str());
        return 1;
    }
    // The run exactly as it was recorded, from the save and settings it started with.
    if (!h.provokedFault.empty()) {
        std::string error;
        auto f = ProvokedFault::Parse(h.provokedFault, error);
        if (!f) {
            std::fprintf(stderr, "junkhauler: %s: %s\n", _options.replay.c_str(), error.c_str());
            return 1;
        }
        // Kept for the whole run: StartRecording hooks it into the update and BeforeFrame calls it
        // each frame, in a replay as in the recorded run.
        _provoked = std::make_unique<ProvokedFault>(*f);
    }
    // The header wins over the command line for these three, since a replay with another seed,
    // time scale or autoplay setting would drift from the recorded frames.
    _options.seed = h.seed;
    _options.timeScale = h.timeScale;
    _options.autoplay = h.autoplay;
    _replayAfterReload = h.afterReload;
    try {
        if (h.save) RestoreSave(*h.save, _dataDir / "save.db");
        if (!h.preferences.empty()) {
            std::string error;
            // A failed write is thrown so that it ends in the same catch as a failed RestoreSave.
            // By then the save may already have been replaced.
            if (!engine::WriteDataFileAtomically(_dataDir / "prefs.json", h.preferences, &error))
                throw std::runtime_error("cannot write " + (_dataDir / "prefs.json").string() + ": " + error);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "junkhauler: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Needs _world to exist. A replay takes only the provoked fault's hook from here and returns
// before a recorder is made, so it never records itself.
void Application::StartRecording(engine::Vec2 screen, const engine::IClock& clock) {
    if (_provoked) {
        // The count is read when the hook runs, not when it is added. BeforeFrame has raised it by
        // then, so the first frame is number 1 both here and in BeforeFrame.
        _world->AddHook(engine::LoopPhase::Update, [this] { _provoked->InLoop(_framesBegun); });
        engine::Log::Warning("[App] Developer aid: this run fails ({}) on purpose", _provoked->Text());
    }
    if (_replayer) return;
    RecordingHeader h;
    h.gameVersion = JH_VERSION;
    // The writer of crash reports reads the content itself, only when it writes one.
    if (_recordFile) h.contentDigest = ContentDigest(AssetsDir());
    h.provokedFault = _provoked ? _provoked->Text() : std::string();
    h.afterReload = _reloads > 0;
    h.seed = _options.seed;
    h.timeScale = _options.timeScale;
    h.autoplay = _options.autoplay;
    h.screen = screen;
    h.startUtcMs = ToUtcMs(clock.UtcNow());
    // Moved out, not copied, so both members must be filled again before another call.
    h.save = std::move(_recordedSave);
    h.preferences = std::move(_recordedPrefs);
    _recorder = std::make_unique<RunRecorder>(*_world, h);
    if (_recordFile) {
        // The header has to be in the file before BeforeFrame appends the first frame.
        _recordFile->WriteHeader(h);
        engine::Log::Info("[App] Recording this run to {}", _options.record.string());
    }
    if (_reporter) {
        _reporter->BeginRecording(h);
        // The hook and F9 only raise a flag. HandleReports acts on it before the next frame, so
        // several presses within one frame give one report.
        _reportHook.Write = [this] { _reportAsked = true; };
        // F9 in a window: a report of the run so far.
        engine::InputSystem::Of(*_world).Fed.Subscribe([this](const engine::InputEvent& e) {
            if (e.kind == engine::InputEventKind::KeyDown && e.key == static_cast<int>(engine::KeyCode::F9)) _reportAsked = true;
        });
    }
}

// Either feeds the next recorded frame into delta and clock or records the ones given. False, when
// the replay has no frames left, comes before the count is raised. Until that step _framesBegun is
// the number of finished frames: before the third frame SetState gets 2, then the count becomes 3.
bool Application::BeforeFrame(double& delta, engine::ManualClock& clock, bool sampleSystemClock) {
    if (_replayer) {
        if (!_replayer->HasNext()) return false;
        if (_reporter) _reporter->SetState(FrameState(), static_cast<std::uint64_t>(_framesBegun));
        _replayer->BeforeFrame(delta, clock);
    } else {
        if (_reporter) {
            // The state after the frames so far: what a fault in the coming frame reports.
            _reporter->SetState(FrameState(), static_cast<std::uint64_t>(_framesBegun));
            HandleReports();
        }
        if (_recorder) {
            // Set before the recorder looks at the clock, so the recorded frame and the running
            // one share a single reading.
            if (sampleSystemClock) clock.Set(_systemClock.UtcNow());
            const RecordedFrame frame = _recorder->BeforeFrame(delta, clock);
            // File and memory both take the frame before it runs, so a fault inside it still has
            // its input on record.
            if (_recordFile) _recordFile->Append(frame);
            if (_reporter) _reporter->RecordFrame(frame);
        }
    }
    ++_framesBegun;
    if (_provoked) _provoked->BeforeFrame(_framesBegun);
    return true;
}

// Called only when _reporter is set. Answers to earlier requests are announced first, then new
// ones are made; their results turn up in a later call through TakeAnswers.
void Application::HandleReports() {
    for (const std::string& answer : _reporter->TakeAnswers()) Announce(answer);
    for (const std::string& error : TakeNewErrors()) {
        _reporter->Request(CrashReporter::Fault::Error, error, false);
        engine::Log::Info("[Reports] Writing a report of this error");
    }
    if (_reportAsked) {
        _reportAsked = false;
        _reporter->Request(CrashReporter::Fault::OnDemand, "asked for", false);
        engine::Log::Info("[Reports] Writing a report of this run");
#ifdef JH_HAS_WINDOW
        if (_window) _window->Notify("Writing a report...");
#endif
    }
}

void Application::Announce(const std::string& answer) {
    std::string text;
    // A leading '!' marks a failure and the rest is the reason: "!disk full" becomes "No report
    // could be written: disk full". Otherwise the answer is the report's place.
    if (!answer.empty() && answer[0] == '!') {
        text = "No report could be written: " + answer.substr(1);
        engine::Log::Warning("[Reports] {}", text);
    } else {
        text = "Report saved in " + answer;
        engine::Log::Info("[Reports] A report of this run is in {}", answer);
    }
#ifdef JH_HAS_WINDOW
    if (_window) _window->Notify(text);
#endif
    if (_world)
        for (auto* panel : _world->FindObjectsOfType<game::DebugPanel>()) panel->AddConsoleString(text);
}

int Application::OnEscapedException(const char* what) {
    const std::string fault = std::string("an exception escaped: ") + what;
    _escaped = fault;
    if (_replayer) {
        if (_reporter) std::printf("%s\n", _reporter->State().c_str());
        // Pushes the state line out before the message on stderr, which would otherwise overtake
        // buffered output.
        std::fflush(stdout);
        std::fprintf(stderr, "junkhauler: the replay met the fault again: %s in frame %lld\n", fault.c_str(), _framesBegun);
        return 1;
    }
    std::optional<std::filesystem::path> where;
    // The path is taken from the call itself, because no further frame will run to collect an
    // answer. Without a reporter or a path, the message leaves out its second half.
    if (_reporter) where = _reporter->Request(CrashReporter::Fault::Exception, fault, true);
    std::fprintf(stderr, "junkhauler: unexpected error: %s%s%s\n", what,
                 where ? "; a report with a replay of this run is in " : "", where ? where->c_str() : "");
    return 1;
}

void Application::ReportReplayEnd() {
    if (!_replayer) return;
    const RunRecording& rec = _replayer->Recording();
    const std::size_t n = rec.frames.size();
    if (!rec.end) {
        std::fprintf(stderr, "junkhauler: %s was cut off after frame %zu%s; the replay stops there\n", _options.replay.c_str(), n,
                     rec.partialLastLine ? " (in the middle of the next line)" : "");
        return;
    }
    switch (rec.end->kind) {
        case RecordingEnd::Kind::Fault:
            // No check is needed here: a fault that comes again as an escaped exception is
            // reported by OnEscapedException.
            std::fprintf(stderr, "junkhauler: the recorded run met %s in frame %zu; this replay did not meet it again\n",
                         rec.end->what.c_str(), n);
            break;
        case RecordingEnd::Kind::Error:
            // Errors the loop caught do not end a run, so whether this one came again has to be
            // looked up among those seen.
            if (ErrorKindSeen(rec.end->what))
                std::fprintf(stderr, "junkhauler: the replay met the recorded error again in frame %zu: %s\n", n,
                             rec.end->what.c_str());
            else
                std::fprintf(stderr, "junkhauler: the recorded run met an error in frame %zu that this replay did not: %s\n", n,
                             rec.end->what.c_str());
            break;
        case RecordingEnd::Kind::Limit:
            std::fprintf(stderr, "junkhauler: %s ends where the memory kept no more of the run, before its fault\n",
                         _options.replay.c_str());
            break;
        default:
            break;
    }
}

}  // namespace app
