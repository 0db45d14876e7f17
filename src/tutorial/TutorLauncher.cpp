/*
 * Starts the tutorial once its services have arrived and keeps it in step with the UI afterwards.
 * InstallBindings publishes the launcher, the gates and the debug hooks; Initialize stores the
 * services and loads the step data; Launch then builds the characters, items and triggers and
 * creates the controller last, because it is constructed from services that point at them. Start
 * and Initialize may come in either order. After launch, Update hides the hints while an unrelated
 * dialog is open and marks newly made UI elements as targets. The gate methods answer from the
 * controller's sequences.
 */
#include "tutorial/TutorLauncher.h"

#include "bonuses/BonusesInstaller.h"
#include "bots/BotSpawner.h"
#include "core/save/IDataProvider.h"
#include "core/utils/Localization.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeArt.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"
#include "hud/HudItemsVisibilityController.h"
#include "tasks/GameTasksController.h"
#include "tasks/TaskBoardController.h"
#include "truck/Navigation.h"
#include "truck/PlayerInstanceController.h"
#include "tutorial/CanvasCharactersController.h"
#include "tutorial/TutorController.h"
#include "tutorial/TutorItemsSpawner.h"
#include "tutorial/TutorPortraits.h"
#include "tutorial/TutorWorldTriggersController.h"
#include "tutorial/TutorialInstaller.h"
#include "tutorial/UiTutorTarget.h"
#include "ui/TruckUpgradeDialog.h"
#include "ui/TruckUpgradeDialogItem.h"
#include "uikit/IDialogController.h"
#include "world/LocationController.h"
#include "world/StartPlace.h"

namespace game {

namespace {
// Every gate other than FastUpgradeButton maps to TutorTasksReward, so a new gate would land there
// until it gets its own case.
TutorSequenceId SequenceOf(TutorialGate gate) {
    return gate == TutorialGate::FastUpgradeButton ? TutorSequenceId::TutorFastUpgradeBtn : TutorSequenceId::TutorTasksReward;
}
}  // namespace

// Defined here because the header only forward-declares TutorController, and destroying the
// unique_ptr to it needs the complete type.
TutorLauncher::TutorLauncher() = default;
TutorLauncher::~TutorLauncher() = default;

void TutorLauncher::InstallBindings(engine::Container& container) {
    TutorialInstaller::BindInjectors(container);
    container.BindInstance<TutorLauncher>(*this);
    container.BindInstance<ITutorialGates>(*this);
    // The debug panel's tutorial switches: they change the stored flags for the next start.
    for (int v = 1; v <= 9; ++v)
        if (auto id = static_cast<TutorSequenceId>(v); id != TutorSequenceId::TutorReputation && !ToString(id).empty())
            _debugHooks.Sequences.emplace_back(ToString(id));
    // The hooks are made before the controller exists, so they look it up at each call and do
    // nothing until Launch has created it.
    _debugHooks.SetCompleting = [this](const std::string& name, bool complete) {
        if (!_controller) return;
        for (auto& s : _controller->Sequences())
            if (ToString(s->Id()) == name) _controller->ForceSetSequenceCompleting(s->Id(), complete);
    };
    _debugHooks.Reset = [this] {
        if (_controller) _controller->ResetTutor();
    };
    container.BindInstance<DebugPanel::TutorHooks>(_debugHooks);
}

void TutorLauncher::Initialize(TutorServices services, const Localization* localization, const engine::AssetStore* store) {
    _services = std::move(services);
    _localization = localization;
    std::vector<std::string> problems;
    if (store)
        _data = TutorData::Load(store->AssetsDir(), problems);
    else
        problems.push_back("no asset store: the tutorial has no step data");
    // Problems in the data are logged and do not stop the start; the tutorial goes on with
    // whatever entries were read.
    for (auto& p : problems) engine::Log::Error("[Tutorial] {}", p);
    // Set before the event is raised. A Start that came earlier is waiting on the event, and one
    // that comes later sees the flag, so Launch is reached in both orders.
    _isInitialized = true;
    Initialized.Invoke();
}

void TutorLauncher::Start() {
    if (_isInitialized) {
        engine::World::Guard("TutorLauncher", [this] { Launch(); });
        return;
    }
    _connections.push_back(Initialized.Connect([this] { engine::World::Guard("TutorLauncher", [this] { Launch(); }); }));
}

void TutorLauncher::Launch() {
    // An existing controller makes a repeated launch harmless to the objects already built.
    // Without a store nothing is built, and ControllerInitialized is not raised.
    if (_controller || !_services.Store) return;
    engine::World& world = GetWorld();
    if (auto* ui = world.GetSystem<engine::UiSystem>()) AddTutorSprites(ui->Atlas(), engine::ShapeArtLibrary::Of(world));
    if (!gameObject().GetComponent<engine::RectTransform>()) {
        // Anchors from 0 to 1 with no size delta stretch the rectangle over its whole parent;
        // Characters below gets the same.
        auto& r = gameObject().AddComponent<engine::RectTransform>();
        r.SetAnchors({0, 0}, {1, 1});
        r.SetSizeDelta({0, 0});
    }
    engine::GameObject& characters = world.CreateObject("Characters", &transform());
    auto& cr = characters.AddComponent<engine::RectTransform>();
    cr.SetAnchors({0, 0}, {1, 1});
    cr.SetSizeDelta({0, 0});
    _characters = &characters.AddComponent<CanvasCharactersController>();
    _characters->Build(_localization);
    _itemsSpawner = &world.CreateObject("TutorItems").AddComponent<TutorItemsSpawner>();
    // This object serves as the canvas, so canvas positions become its children like Characters,
    // and the canvas group set in KeepDialogsClear applies to them too.
    _itemsSpawner->Build(_data, &transform());
    _triggers = &world.CreateObject("TutorWorldTriggers").AddComponent<TutorWorldTriggersController>();
    _triggers->Build(_data);
    AttachTargets();
    RegisterTaskButton();
    _characters->Initialize(_services.Dialogs);
    if (_services.Dialogs)
        _connections.push_back(_services.Dialogs->DialogOpened.Connect([this](DialogType) { AttachTargets(); }));

    // The controller is built from _services, so the aids must be filled in before it is created.
    // StepsData points at the member _data, which therefore has to stay in place as long as the
    // controller uses it.
    _services.Characters = _characters;
    _services.ItemsSpawner = _itemsSpawner;
    _services.Triggers = _triggers;
    _services.StepsData = &_data;
    // Has to come before the controller is created, so that the completion flags it may write are
    // already in the store by then.
    SkipForSavesFromBeforeTheTutorial();
    _controller = std::make_unique<TutorController>(_services);
    _isControllerInitialized = true;
    ControllerInitialized.Invoke();
}

void TutorLauncher::SkipForSavesFromBeforeTheTutorial() {
    // A save from before the tutorial existed has no lesson stored yet but upgrades bought, which
    // a new player cannot do before the upgrades lesson: that player needs no tutorial.
    if (!_services.Player || !_services.Store) return;
    // A developer start in a place (--start-at) is there to look at that place, not at the lessons.
    const bool developerStart = GetWorld().GetSystem<StartPlace>() != nullptr;
    // One nonzero flag shows that this save has met the tutorial, and its progress is then left as
    // it is. A developer start skips this check and goes on to mark the lessons done.
    for (int v = 1; v <= 9 && !developerStart; ++v)
        if (_services.Store->GetLong(TutorSequence::StorageKey(static_cast<TutorSequenceId>(v))) != 0) return;
    std::int64_t upgrades = 0;
    for (TruckCharacteristicType type : AllTruckCharacteristicTypes)
        if (type != TruckCharacteristicType::NONE)
            upgrades += _services.Player->TruckCharacteristicManager().GetUpgradeCount(type);
    // No flags and no upgrades means a new player, who gets the tutorial from the beginning.
    if (upgrades == 0 && !developerStart) return;
    engine::Log::Info(developerStart
                          ? "[Tutorial] Started in a place (--start-at): the tutorial is taken as done"
                          : "[Tutorial] A save with upgrades bought and no lesson stored: the tutorial is taken as done");
    for (int v = 1; v <= 9; ++v) {
        auto id = static_cast<TutorSequenceId>(v);
        // Of the values 1 to 9, 2 is no member and has an empty name, and 4 is the reserved
        // TutorReputation, so seven keys are written.
        if (id != TutorSequenceId::TutorReputation && !ToString(id).empty())
            _services.Store->SetLong(TutorSequence::StorageKey(id), 1);
    }
}

void TutorLauncher::RegisterTaskButton() {
    // The task board makes its own open button; the HUD items learn of it here so the tutorial
    // can hold it back until the task reward is taught.
    if (!_services.HudItems) return;
    // Already listed, so adding it again would give the HUD items a duplicate entry.
    for (const HudItem& item : _services.HudItems->Items())
        if (item.ItemType == ItemType::TaskOpenButton) return;
    engine::GameObject* button = GetWorld().FindByName("TaskOpenButton");
    if (!button) return;
    auto* group = button->GetComponent<engine::CanvasGroup>();
    // A HUD item is registered together with a canvas group, so the button gets one if it was made
    // without.
    if (!group) group = &button->AddComponent<engine::CanvasGroup>();
    _services.HudItems->AddItem({ItemType::TaskOpenButton, group});
}

void TutorLauncher::AttachTargets() {
    // The authored UI elements carry their target marker; elements made later (dialog rows,
    // spawned items) get theirs when the scan finds them.
    for (engine::RectTransform* rect : GetWorld().FindObjectsOfType<engine::RectTransform>()) {
        const std::string& name = rect->gameObject().Name();
        for (const TutorTargetData& t : _data.Targets) {
            if (t.Object != name) continue;
            // An object may carry several markers of different types; only one of the same type
            // counts as present. This makes the scan repeatable, which it must be, as it runs at
            // launch, on each opened dialog and from Update.
            bool has = false;
            for (UiTutorTarget* existing : rect->gameObject().GetComponents<UiTutorTarget>())
                has = has || existing->Type() == t.Type;
            if (!has) rect->gameObject().AddComponent<UiTutorTarget>(t.Type);
        }
    }
    // The shop's storage row is the one the upgrade hints point at (the money granted buys it).
    auto mark = [](engine::GameObject& o, UiTutorTargetType type) {
        for (UiTutorTarget* existing : o.GetComponents<UiTutorTarget>())
            if (existing->Type() == type) return;
        o.AddComponent<UiTutorTarget>(type);
    };
    // Rows are found by characteristic and not by object name, so the authored target list cannot
    // cover them. A row or button that does not exist yet is passed over and picked up by a later
    // scan.
    for (TruckUpgradeDialog* dialog : GetWorld().FindObjectsOfType<TruckUpgradeDialog>())
        if (TruckUpgradeDialogItem* row = dialog->Item(TruckCharacteristicType::STORAGE_VOLUME)) {
            mark(row->gameObject(), UiTutorTargetType::UpgradeDialogItem);
            if (row->BuyButton()) mark(row->BuyButton()->gameObject(), UiTutorTargetType::UpgradeDialogItemBuyBtn);
        }
}

void TutorLauncher::Update() {
    if (!_controller) return;
    // Checked every frame, ahead of the scan's early return, so hints give way at once and not up
    // to a quarter of a second late.
    KeepDialogsClear();
    _scanClock += GetWorld().GetTime().unscaledDeltaTime;
    // With frames of 0.1 s the clock reads 0.1, 0.2, 0.3, so the third frame scans and the clock
    // restarts from zero. Searching the whole scene each frame would be wasteful.
    if (_scanClock < TargetScanInterval) return;
    _scanClock = 0;
    AttachTargets();
}

// A hint shown before a dialog opened steps aside while it is open (its bubble and hand would
// cover the dialog's buttons: GREAT!, GET, TAKE); a hint shown inside a dialog belongs to it.
void TutorLauncher::KeepDialogsClear() {
    const bool dialogOpen = _services.Dialogs && _services.Dialogs->IsAnyDialogOpened();
    const bool covering = dialogOpen && !(_characters && _characters->IsShownInsideDialog());
    // Only a change goes further, so the canvas group is written once when the hints step aside
    // and once when they return.
    if (covering == _steppedAside) return;
    _steppedAside = covering;
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(covering ? 0.0f : 1.0f);
    // Transparency alone would leave the hidden hints in the way of the dialog's buttons, so they
    // also stop taking input.
    group->SetBlocksRaycasts(!covering);
    group->SetInteractable(!covering);
}

void TutorLauncher::OnDestroy() {
    // Dropped first, because some of these connections are to the controller's own
    // SequenceCompleted event and should be released while it still exists.
    _connections.clear();
    _controller.reset();
}

std::vector<std::string> TutorLauncher::CompletedSequences() const {
    std::vector<std::string> out;
    if (!_controller) return out;
    for (auto& s : _controller->Sequences())
        if (s->IsSequenceCompletedDb()) out.emplace_back(ToString(s->Id()));
    return out;
}

void TutorLauncher::WhenReady(std::function<void()> ready) {
    // Calls back at once when the controller is already there; otherwise the callback waits for
    // ControllerInitialized.
    if (_isControllerInitialized) {
        ready();
        return;
    }
    // The flag is shared with the stored handler, so it outlives this call and holds the callback
    // to a single run even if the event is raised again.
    auto fired = std::make_shared<bool>(false);
    _connections.push_back(ControllerInitialized.Connect([fired, ready = std::move(ready)] {
        if (*fired) return;
        *fired = true;
        ready();
    }));
}

bool TutorLauncher::IsCompleted(TutorialGate gate) const {
    if (!_controller) return false;
    auto& sequence = _controller->GetSequence(SequenceOf(gate));
    // Either the running state or the stored flag is enough, so a lesson finished in an earlier
    // session also opens the gate.
    return sequence.IsSequenceCompleted() || sequence.IsSequenceCompletedDb();
}

void TutorLauncher::WhenCompleted(TutorialGate gate, std::function<void()> completed) {
    // Nothing is queued before the controller exists, so callers should register from WhenReady or
    // later.
    if (!_controller) return;
    auto fired = std::make_shared<bool>(false);
    const TutorSequenceId id = SequenceOf(gate);
    _connections.push_back(
        _controller->SequenceCompleted.Connect([fired, id, completed = std::move(completed)](TutorSequenceId done) {
            // The event reports every sequence, so other ids are ignored without using up the
            // single call.
            if (done != id || *fired) return;
            *fired = true;
            completed();
        }));
}

// False until Launch has created the characters.
bool TutorLauncher::IsCharacterShown() const { return _characters && _characters->IsCharacterShown(); }

}  // namespace game
