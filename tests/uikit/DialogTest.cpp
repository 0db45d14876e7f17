// The dialog system: preload by callers, one dialog at a time in request order, warnings.
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"
#include "uikit/Dialog.h"
#include "uikit/DialogController.h"
#include "uikit/PlayPause.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using game::DialogType;

// Adds nothing to the base class; it gives the prefab a concrete component type that can be
// registered by name.
class TestDialog final : public game::Dialog {};

// Runs the real controller on a world, an asset store and prefabs made for each test. Three dialog
// types share one prefab file, and opened and closed events go into a single list, so tests can
// check their order across dialogs.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Must be the same path that _store is built with below, since the store resolves
        // "dialog.json" against its own root.
        _dir = fs::temp_directory_path() / ("jh_dialog_test_" + std::to_string(::getpid()));
        fs::create_directories(_dir);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(_dir / "dialog.json") << R"({"root": {"name": "Dlg", "components": [{"type": "TestDialog"}]}})";
        // The name has to match the "type" in the JSON above, or the prefab's component cannot be
        // created.
        _registry.Register<TestDialog>("TestDialog");
        // Only the first element names std::pair; it fixes the element type for the two bare
        // braces after it.
        for (auto [type, id] :
             {std::pair{DialogType::TRUCK_UPGRADE, "up"}, {DialogType::SETTINGS, "set"}, {DialogType::TASKS, "tasks"}}) {
            _store.AddEntry({id, engine::AssetKind::Prefab, "dialog.json", {"Dialog"}, {}});
            _config.Dialogs.push_back({type, game::DialogAssetReference(id)});
        }
        // Configured, but its id has no entry in the store: this is the dialog whose load fails.
        // RATE_ME is left out of the configuration altogether and serves as the unknown type.
        _config.Dialogs.push_back({DialogType::LEVEL_UP, game::DialogAssetReference("missing")});
        _store.Attach(_world);
        _app.BindInstance<engine::World>(_world);
        _app.BindInstance<engine::AssetStore>(_store);
        _app.BindInstance<engine::PrefabLibrary>(_prefabs);
        _world.Scenes().CreateScene("test");
        // Dialogs are placed under the object with this tag, so one must exist in the scene before
        // any of them opens.
        _world.CreateObject("Canvas").SetTag("DialogParent");
        // Made last, when the configuration is filled and the container holds the services.
        _controller = std::make_unique<game::DialogController>(_config, _world, _store, _prefabs, _app);
        _controller->DialogOpened.Subscribe([this](DialogType t) { _events.push_back("open " + game::DialogTypeName(t)); });
        _controller->DialogClosed.Subscribe([this](DialogType t) { _events.push_back("close " + game::DialogTypeName(t)); });
    }
    void TearDown() override {
        // The controller goes first, while _events is still there: its callbacks write to that
        // list, which is declared after it and would otherwise be destroyed earlier.
        _controller.reset();
        fs::remove_all(_dir);
        engine::Log::SetQuiet(false);
    }
    // Loads need frames to finish; two are enough for the small prefab used here.
    void Frames(int n = 2) { _world.RunFrames(n); }
    // The fixture's address serves as the caller's identity, and no ready callback is given.
    void Preload(DialogType t) { _controller->AddCaller(this, t, {}); }
    // Returns null both for a type that is not configured and for one with no open window, so
    // callers that dereference it must know that the dialog is open.
    game::Dialog* Open(DialogType t) {
        auto* info = _controller->Info(t);
        return info ? info->OpenInstance() : nullptr;
    }

    engine::World _world;
    engine::ComponentRegistry _registry;
    engine::AssetStore _store{fs::temp_directory_path() / ("jh_dialog_test_" + std::to_string(::getpid()))};
    engine::PrefabLibrary _prefabs{_world, _registry};
    engine::Container _app;
    game::DialogConfig _config;
    std::unique_ptr<game::DialogController> _controller;
    std::vector<std::string> _events;
    fs::path _dir;
};

TEST_F(DialogFixture, ReadyDialogsOpenOneAtATimeInRequestOrder) {
    for (auto t : {DialogType::TRUCK_UPGRADE, DialogType::SETTINGS, DialogType::TASKS}) Preload(t);
    Frames();
    _controller->OpenDialog(DialogType::SETTINGS);
    _controller->OpenDialog(DialogType::TASKS);
    _controller->OpenDialog(DialogType::TRUCK_UPGRADE);
    EXPECT_TRUE(_controller->IsDialogOpened(DialogType::SETTINGS));
    // SETTINGS opened at once and the other two wait. The request order differs on purpose from
    // the preload order, so the list below can only come from the requests.
    EXPECT_EQ(_controller->QueuedCount(), 2u);
    // Closed listeners run before the next dialog is created.
    Open(DialogType::SETTINGS)->Close();
    // No frame runs in between: closing one dialog opens the next within Close(), or Open() would
    // return null here.
    Open(DialogType::TASKS)->Close();
    Open(DialogType::TRUCK_UPGRADE)->Close();
    std::vector<std::string> expected = {"open SETTINGS", "close SETTINGS",     "open TASKS",
                                         "close TASKS",   "open TRUCK_UPGRADE", "close TRUCK_UPGRADE"};
    EXPECT_EQ(_events, expected);
    EXPECT_FALSE(_controller->IsAnyDialogOpened());
}

TEST_F(DialogFixture, ASecondRequestForAnOpenOrQueuedDialogIsDroppedWithAWarning) {
    Preload(DialogType::SETTINGS);
    Preload(DialogType::TASKS);
    Frames();
    _controller->OpenDialog(DialogType::SETTINGS);
    _controller->OpenDialog(DialogType::TASKS);
    int warnings = engine::Log::WarningCount();
    _controller->OpenDialog(DialogType::SETTINGS);
    _controller->OpenDialog(DialogType::TASKS);
    // One warning for the dialog that is open and one for the dialog that is waiting.
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 2);
    EXPECT_EQ(engine::Log::LastWarning(), "Dialog already opened or queued");
    EXPECT_EQ(_controller->QueuedCount(), 1u);
}

TEST_F(DialogFixture, CallersPreloadOnceAndAnUncalledDialogLoadsOnDemandAfterRelease) {
    int ready = 0;
    _controller->AddCaller(this, DialogType::SETTINGS, [&] { ++ready; });
    // Adds 100 and not 1, so a wrongly kept callback would show as 101 and could not be mistaken
    // for a repeat of the first.
    _controller->AddCaller(this, DialogType::SETTINGS, [&] { ready += 100; });  // same caller: ignored
    Frames();
    EXPECT_EQ(ready, 1);
    int other = 0;
    // The address of a local is a different caller, so it is accepted; its callback runs inside
    // AddCaller, before any frame.
    _controller->AddCaller(&other, DialogType::SETTINGS, [&] { ++other; });  // already loaded: at once
    EXPECT_EQ(other, 1);

    // No caller for TASKS: it loads on demand (with the warning), opens, and is released on close.
    _controller->OpenDialog(DialogType::TASKS);
    EXPECT_EQ(engine::Log::LastWarning(), "Trying open dialog without preloading");
    _controller->OpenDialog(DialogType::TASKS);  // during its load: not a second window
    Frames();
    ASSERT_TRUE(_controller->IsDialogOpened(DialogType::TASKS));
    Open(DialogType::TASKS)->Close();
    // Gives the release after closing time to happen. With no caller registered for TASKS, nothing
    // keeps it loaded, so its entry is no longer ready.
    Frames();
    EXPECT_EQ(_events, (std::vector<std::string>{"open TASKS", "close TASKS"}));
    EXPECT_FALSE(_controller->Info(DialogType::TASKS)->IsReady());
}

TEST_F(DialogFixture, UnknownTypesFailAndAMissingAssetLeavesTheEntryNotReady) {
    jh::test::ExpectLoggedErrors();
    // Asking about a type that is not configured is harmless and answers false, while opening it
    // throws.
    EXPECT_FALSE(_controller->IsDialogOpened(DialogType::RATE_ME));
    EXPECT_THROW(_controller->OpenDialog(DialogType::RATE_ME), std::runtime_error);
    EXPECT_THROW(_controller->OpenDialog(DialogType::SETTINGS, nullptr), std::invalid_argument);
    int errors = engine::Log::ErrorCount();
    _controller->OpenDialog(DialogType::LEVEL_UP);
    Frames();
    EXPECT_GT(engine::Log::ErrorCount(), errors);
    EXPECT_EQ(engine::Log::LastError(), "Requested dialog don`t loaded");
    EXPECT_FALSE(_controller->IsAnyDialogOpened());
    // The failed request must leave the queue; dialogs open one at a time, so a stuck entry would
    // hold up those behind it.
    EXPECT_FALSE(_controller->Info(DialogType::LEVEL_UP)->IsQueued());
}

TEST_F(DialogFixture, DialogsAppearUnderTheTaggedObjectOfTheNewScene) {
    // The new scene brings its own tagged object under a different name, so the parent's name
    // tells which canvas was used.
    _world.Scenes().Register("next", [this](engine::Scene&) { _world.CreateObject("NextCanvas").SetTag("DialogParent"); });
    _world.Scenes().LoadScene("next");
    Preload(DialogType::SETTINGS);
    Frames();
    _controller->OpenDialog(DialogType::SETTINGS);
    // Stops the test here if nothing opened, because the next line dereferences the result.
    ASSERT_NE(Open(DialogType::SETTINGS), nullptr);
    EXPECT_EQ(Open(DialogType::SETTINGS)->transform().Parent()->gameObject().Name(), "NextCanvas");
}

// A scene load that stops half way takes the old canvas with it and raises no scene-loaded event;
// so does its second run, which leaves a new one. A dialog then goes under the canvas that exists.
TEST_F(DialogFixture, DialogsFindTheTaggedObjectAgainWhenTheOneFoundIsGone) {
    // Numbers the canvases by run: the first load leaves "Canvas 1", and the second removes it and
    // leaves "Canvas 2".
    int runs = 0;
    _world.Scenes().Register("next", [&](engine::Scene&) {
        _world.CreateObject("Canvas " + std::to_string(++runs)).SetTag("DialogParent");
        // Thrown after the canvas is made, so the object exists although the load counts as
        // failed.
        throw std::runtime_error("stopped half way");
    });
    EXPECT_THROW(_world.Scenes().LoadScene("next"), std::runtime_error);
    EXPECT_THROW(_world.Scenes().LoadScene("next"), std::runtime_error);
    Preload(DialogType::SETTINGS);
    Frames();
    _controller->OpenDialog(DialogType::SETTINGS);
    ASSERT_NE(Open(DialogType::SETTINGS), nullptr);
    EXPECT_EQ(Open(DialogType::SETTINGS)->transform().Parent()->gameObject().Name(), "Canvas 2");
}

}  // namespace

// An open dialog holds play (time scale 0) through a chain of queued dialogs and an advert inside
// one, and play comes back at the speed it had (a --time-scale 2 run stays at 2).
TEST_F(DialogFixture, AnOpenDialogHoldsPlayAndGivesBackTheSpeedItHad) {
    for (auto t : {DialogType::SETTINGS, DialogType::TASKS}) Preload(t);
    Frames();
    // A speed other than the usual 1 is set before opening, so restoring a fixed 1 would be
    // noticed.
    _world.SetTimeScale(2);
    auto& pause = game::PlayPause::Of(_world);
    _controller->OpenDialog(DialogType::SETTINGS);
    _controller->OpenDialog(DialogType::TASKS);
    EXPECT_TRUE(_controller->IsAnyDialogQueued());
    EXPECT_EQ(_world.GetTime().timeScale, 0);
    const double before = _world.GetTime().time;
    Frames(10);
    // An exact comparison of doubles is right here: at scale 0 each frame adds nothing.
    EXPECT_EQ(_world.GetTime().time, before);  // nothing moves behind it
    Open(DialogType::SETTINGS)->Close();       // the next one opens at once: still held
    EXPECT_EQ(_world.GetTime().timeScale, 0);
    // Holds are kept by reason, so releasing the advert's leaves the dialog's in place.
    pause.Hold(game::PlayPause::Reason::Advert);
    pause.Release(game::PlayPause::Reason::Advert);  // the advert ends, the dialog still holds
    EXPECT_EQ(_world.GetTime().timeScale, 0);
    EXPECT_FALSE(_controller->IsAnyDialogQueued());
    Open(DialogType::TASKS)->Close();
    // The last dialog has closed with none waiting, so no reason is left and the speed of 2
    // returns.
    EXPECT_FALSE(pause.IsHeld());
    EXPECT_EQ(_world.GetTime().timeScale, 2);
}
