/*
 * Fills a bonus's slots with pooled trash and detects when the last piece has been collected.
 * Setup starts the PlaceItems routine, which loads the models and puts a piece in each slot of
 * InternalTrash; a piece's CollectingStopped event then leads to OnTrashCollectingStopped.
 * Progress is not stored but read from the states of the pieces. When the group is complete, the
 * pieces go back to the pool and OnGroupCollected announces it. AddSlot and Initialize must come
 * before Setup.
 */
#include "bonuses/DefaultBonus.h"

#include "bonuses/TrashBonusConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "trash/ITrashPool.h"
#include "trash/Trash.h"
#include "uikit/IDialogController.h"

namespace game {

DefaultBonus::DefaultBonus() = default;
DefaultBonus::~DefaultBonus() = default;

void DefaultBonus::AddSlot(engine::Transform& slot) {
    InternalTrashData data;
    data.Position = &slot;
    InternalTrash.push_back(std::move(data));
}

void DefaultBonus::Initialize(ITrashPool& trashPool, IDialogController* dialogController) {
    _trashPool = &trashPool;
    _dialogController = dialogController;
    if (_dialogController) _dialogController->AddCaller(this, DialogType::COLLECTING_BONUS_REWARD_DIALOG, {});
}

void DefaultBonus::OnDestroy() {
    if (_dialogController) _dialogController->RemoveCaller(this, DialogType::COLLECTING_BONUS_REWARD_DIALOG);
    _dialogController = nullptr;
}

// A collected piece is recognised by its AwaitingSetupTrashState. Empty slots do not count, so the
// result is 0 once the pieces have been returned.
int DefaultBonus::CollectedTrashCount() const {
    int n = 0;
    for (const auto& slot : InternalTrash)
        if (slot.Instance && slot.Instance->CurrentState() == TrashStateKind::AwaitingSetupTrashState) ++n;
    return n;
}

std::vector<Trash*> DefaultBonus::AvailableTrash() const {
    std::vector<Trash*> out;
    for (const auto& slot : InternalTrash)
        if (slot.Instance && slot.Instance->CurrentState() == TrashStateKind::AwaitingCollectTrashState)
            out.push_back(slot.Instance);
    return out;
}

void DefaultBonus::Setup(const TrashBonusConfig& config, const std::vector<const TrashModelPair*>* internalTrash,
                         bool needIssueReward) {
    _config = &config;
    // A null list falls back to the config's kinds; an empty one stays empty and ends in the error
    // below. The pointers are copied, not the pairs, so the pairs must outlive the placed pieces.
    _internalTrashPairs = internalTrash ? *internalTrash : config.InternalTrashPairs();
    _needIssueReward = needIssueReward;
    _isInitialized = false;
    // Items left from an appearance that never completed go back first, so a slot never holds two.
    for (auto& slot : InternalTrash) ReturnItem(slot);
    StopRoutine(_placing);
    if (!_trashPool || _internalTrashPairs.empty() || InternalTrash.empty()) {
        engine::Log::Error("[DefaultBonus] {} has no trash pool, kinds or slots", gameObject().Name());
        return;
    }
    _placing = StartRoutine(PlaceItems());
}

engine::Routine DefaultBonus::PlaceItems() {
    // The routine waits in this loop and nowhere else. The placing below runs without a pause, so
    // a new Setup that stops the routine during the waits leaves no half-filled set of slots.
    for (const TrashModelPair* pair : _internalTrashPairs) {
        ITrashPool* pool = _trashPool;
        const std::string* ref = &pair->ModelRef;
        engine::WaitUntil ready([pool, ref] { return pool->PrepareAsset(*ref); });
        co_await ready;
    }
    for (std::size_t i = 0; i < InternalTrash.size(); ++i) {
        InternalTrashData& slot = InternalTrash[i];
        // Kinds repeat in order when there are more slots than kinds: 5 slots and 2 kinds give 0,
        // 1, 0, 1, 0. Setup has ruled out an empty list, so the modulo has no zero divisor.
        const TrashModelPair* pair = _internalTrashPairs[i % _internalTrashPairs.size()];
        Trash& item = _trashPool->NewTrash(pair->ModelRef, nullptr);
        item.gameObject().SetActive(true);
        item.Transform().SetParent(nullptr, true);
        item.Transform().SetPosition(slot.Position->Position());
        item.Transform().SetRotation(slot.Position->Rotation());
        item.Transform().SetParent(slot.Position, true);
        item.Setup(*pair);
        // A bonus is the player's: a passing bot's collector never takes its pieces.
        item.RemoveCollectingLayer(CollectingLayer::BOT);
        slot.TrashModelPair = pair;
        slot.Instance = &item;
        slot.Connection =
            item.CollectingStopped.Connect([this](TrashCollectingStoppedEventArgs e) { OnTrashCollectingStopped(e); });
        OnTrashSpawned(item);
    }
    _isInitialized = true;
    TrashInitialized.Invoke();
}

void DefaultBonus::OnTrashCollectingStopped(const TrashCollectingStoppedEventArgs& e) {
    if (e.Reason != ReasonStoppingCollecting::COLLECTING_COMPLETED) return;
    // Raised while the pieces are still in their slots, because listeners such as DumpBonus read
    // CollectedTrashCount; after the return below it would be 0.
    TrashCollected.Invoke();
    if (CollectedTrashCount() < InternalTrashAmount()) return;
    for (auto& slot : InternalTrash) ReturnItem(slot);
    OnGroupCollected();
}

void DefaultBonus::ReturnItem(InternalTrashData& slot) {
    // Instance is cleared further down, so a second call for the same slot stops here and the
    // piece is not returned twice.
    if (!slot.Instance) return;
    slot.Connection.Disconnect();
    Trash& item = *slot.Instance;
    slot.Instance = nullptr;
    if (!GetWorld().IsAlive(&item.gameObject())) return;
    // The pool shares pieces with the spawners: give back a piece as a spawner expects it.
    item.AddCollectingLayer(CollectingLayer::BOT);
    item.SetAvailabilityToCollect(true);
    item.Transform().SetLocalScale({1, 1, 1});
    if (_trashPool && slot.TrashModelPair) _trashPool->ReturnTrash(slot.TrashModelPair->ModelRef, item);
}

void DefaultBonus::OnGroupCollected() {
    if (_needIssueReward && _dialogController) {
        // A dialog that throws on opening is logged and no more, so BonusCollected still reaches
        // the owner.
        try {
            _dialogController->OpenDialog(DialogType::COLLECTING_BONUS_REWARD_DIALOG);
        } catch (const std::exception& ex) {
            engine::Log::Error("[DefaultBonus] The reward dialog could not open: {}", ex.what());
        }
    }
    BonusCollected.Invoke();
    _isInitialized = false;
}

void DefaultBonus::OnTrashSpawned(Trash&) {}

}  // namespace game
