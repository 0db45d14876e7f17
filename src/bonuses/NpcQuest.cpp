/*
 * Runs one quest from the loading of its character and bonus to their return to the pools.
 * Initialize supplies the services, then Setup starts a routine that places both objects and
 * selects the first state. The states share _commonItems with the quest: contacts with the
 * character reach the current state through OnCharacterTriggerEnter, and the states answer through
 * the callbacks stored there and through SwitchState. Completion and ForceStop both end in
 * Cleanup, which resets the states so that the quest can be set up again.
 */
#include "bonuses/NpcQuest.h"

#include "bonuses/BonusObjectsPool.h"
#include "bonuses/Character.h"
#include "bonuses/DefaultBonus.h"
#include "bonuses/ICharactersView.h"
#include "bonuses/ItemPosition.h"
#include "bonuses/NpcQuestBonusAwaitingAcceptState.h"
#include "bonuses/NpcQuestBonusCompetedState.h"
#include "bonuses/NpcQuestBonusWaitingForExecuteState.h"
#include "bonuses/NpcQuestConfig.h"
#include "bonuses/TrashBonusConfig.h"
#include "core/utils/ColliderEventsHandler.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "trash/ITrashPool.h"
#include "truck/Navigation.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "uikit/IDialogController.h"

namespace game {

// The state objects are created once and survive reuse; SetupRoutine binds them to the shared
// items for a run and Cleanup unbinds them.
NpcQuest::NpcQuest() {
    _states.AddState(std::make_unique<NpcQuestBonusAwaitingAcceptState>());
    _states.AddState(std::make_unique<NpcQuestBonusWaitingForExecuteState>());
    _states.AddState(std::make_unique<NpcQuestBonusCompetedState>());
}

NpcQuest::~NpcQuest() = default;

void NpcQuest::Initialize(ICharactersView* charactersView, ITrashPool& trashPool, PlayerInstanceController* player,
                          BonusObjectsPool& bonusesPool, BonusObjectsPool& charactersPool, IDialogController* dialogController,
                          Navigation* navigation) {
    _commonItems.CharactersView = charactersView;
    _commonItems.TrashPool = &trashPool;
    _commonItems.PlayerInstanceController = player;
    _commonItems.BonusesPool = &bonusesPool;
    _commonItems.CharactersPool = &charactersPool;
    _commonItems.DialogController = dialogController;
    _commonItems.Navigation = navigation;
    _commonItems.Quest = this;
}

// The config and both positions are kept by address, so they must outlive the run. They are stored
// before the routine starts because it reads them from the members. The callbacks are moved into
// the routine's by-value parameters and so stay alive across its waits.
void NpcQuest::Setup(const NpcQuestConfig& config, ItemPosition& npcPosition, ItemPosition& internalBonusPosition,
                     GameLocation* placementLocation, std::function<void()> onCompleteCallback,
                     std::function<void()> onQuestReadyCallback) {
    _commonItems.Config = &config;
    _npcPosition = &npcPosition;
    _internalBonusPosition = &internalBonusPosition;
    _placementLocation = placementLocation;
    _setup = StartRoutine(SetupRoutine(std::move(onCompleteCallback), std::move(onQuestReadyCallback)));
}

namespace {
void Place(engine::GameObject& object, engine::Transform& parent, const ItemPosition& spot) {
    object.transform().SetParent(&parent, true);
    // A spot without a transform leaves the object where it was, though already under the new
    // parent.
    if (spot.Transform) {
        object.transform().SetPosition(spot.Transform->Position());
        object.transform().SetRotation(spot.Transform->Rotation());
    }
}
}  // namespace

engine::Routine NpcQuest::SetupRoutine(std::function<void()> onCompleteCallback, std::function<void()> onQuestReadyCallback) {
    const NpcQuestConfig& config = *_commonItems.Config;
    if (!IsInitialized() || !config.BonusConfig) {
        engine::Log::Error("[NpcQuest] {} is not initialized or its config has no bonus", gameObject().Name());
        co_return;
    }
    // The character.
    _npcPosition->IsOccupied = true;
    BonusObjectsPool* characters = _commonItems.CharactersPool;
    AssetReference characterRef = config.CharacterReference;
    if (!characters->IsPrepared(characterRef)) {
        characters->PrepareAsset(characterRef);
        engine::WaitUntil ready([characters, characterRef] { return characters->IsPrepared(characterRef); });
        co_await ready;
    }
    engine::GameObject* characterObject = characters->Get(characterRef);
    Character* character = characterObject ? characterObject->GetComponent<Character>() : nullptr;
    if (!character) {
        engine::Log::Error("[NpcQuest] The character of {} did not load", ToString(config.QuestId));
        _npcPosition->IsOccupied = false;
        co_return;
    }
    _commonItems.Character = character;
    Place(*characterObject, transform(), *_npcPosition);
    // The character can be touched from here on, while the bonus may still be loading. No state is
    // selected yet, so OnCharacterTriggerEnter drops such early contacts.
    if (character->ColliderHandler())
        _characterTrigger =
            character->ColliderHandler()->TriggerEntered.Connect([this](engine::Collider& c) { OnCharacterTriggerEnter(c); });
    characterObject->SetActive(true);

    // The bonus, hidden until the quest is accepted.
    _internalBonusPosition->IsOccupied = true;
    BonusObjectsPool* bonuses = _commonItems.BonusesPool;
    AssetReference bonusRef = config.BonusConfig->BonusTemplate;
    if (!bonuses->IsPrepared(bonusRef)) {
        bonuses->PrepareAsset(bonusRef);
        engine::WaitUntil ready([bonuses, bonusRef] { return bonuses->IsPrepared(bonusRef); });
        co_await ready;
    }
    engine::GameObject* bonusObject = bonuses->Get(bonusRef);
    DefaultBonus* bonus = bonusObject ? bonusObject->GetComponent<DefaultBonus>() : nullptr;
    if (!bonus) {
        engine::Log::Error("[NpcQuest] The bonus of {} did not load", ToString(config.QuestId));
        co_return;
    }
    _commonItems.InternalBonus = bonus;
    Place(*bonusObject, transform(), *_internalBonusPosition);
    bonusObject->SetActive(false);

    _commonItems.OnQuestAccepted = [this] { AcceptQuest(); };
    _commonItems.OnQuestCompleted = [this, onCompleteCallback] {
        CompleteQuest();
        if (onCompleteCallback) onCompleteCallback();
    };
    // The order matters: Enter works on the shared items, so each state gets them before the first
    // one is entered. The ready callback comes last and finds IsReady true.
    for (auto& state : _states.States()) state->Initialize(_commonItems, *this);
    _states.Select<NpcQuestBonusAwaitingAcceptState>();
    _states.Current()->Enter();
    if (onQuestReadyCallback) onQuestReadyCallback();
}

void NpcQuest::OnCharacterTriggerEnter(engine::Collider& other) {
    NpcQuestBonusBaseState* state = _states.Current();
    if (!state || !other.gameObject().GetComponent<Zorbel>()) return;
    PlayerInstanceController* player = _commonItems.PlayerInstanceController;
    // The player's controller decides whether this quest may react to the truck; without a
    // controller the contact goes straight to the state. A refusal leaves the state untouched and
    // shows the busy line instead.
    if (!player || player->TryTriggerQuest(*this)) {
        state->OnNpcColliderTriggerEnter(other);
        return;
    }
    if (_commonItems.CharactersView && _commonItems.Config) {
        // A copy, so that filling in the speaker does not alter the authored line.
        CharacterDisplayRequest busy = _alreadyHasQuest;
        busy.Id = _commonItems.Config->GetCharacterId();
        _commonItems.CharactersView->Show(busy);
    }
}

void NpcQuest::SwitchState(std::type_index type) {
    // Without a current state, as while setup is still loading, the request is ignored.
    if (_states.Current()) _states.SwitchState(type);
}

void NpcQuest::AcceptQuest() {
    DefaultBonus* bonus = _commonItems.InternalBonus;
    const NpcQuestConfig* config = _commonItems.Config;
    if (!bonus || !config) return;
    bonus->gameObject().SetActive(true);
    // The false keeps the bonus from opening its own reward dialog when the last piece is
    // collected. The quest's list is passed by address and so replaces the config's kinds even
    // when it is empty.
    bonus->Setup(*config->BonusConfig, &config->TrashInsideBonus, false);
}

void NpcQuest::CompleteQuest() {
    // Cleanup goes first, so listeners of QuestCompleted find both spots free and no character or
    // bonus left; Config and PlacementLocation can still be read.
    Cleanup();
    QuestCompleted.Invoke(*this);
}

void NpcQuest::ForceStop() {
    // A stopped quest is never completed: the player must not keep holding it, or no quest could
    // be accepted again until a restart.
    if (_commonItems.PlayerInstanceController) _commonItems.PlayerInstanceController->ReleaseQuest(*this);
    Cleanup();
}

void NpcQuest::Cleanup() {
    // Stopping the routine first keeps a quest that ends while loading from placing objects later.
    // The checks below allow for a setup that got only part of the way.
    StopRoutine(_setup);
    _characterTrigger.Disconnect();
    const NpcQuestConfig* config = _commonItems.Config;
    if (DefaultBonus* bonus = _commonItems.InternalBonus) {
        bonus->gameObject().SetActive(false);
        if (config && config->BonusConfig && _commonItems.BonusesPool)
            _commonItems.BonusesPool->Return(config->BonusConfig->BonusTemplate, bonus->gameObject());
    }
    if (Character* character = _commonItems.Character) {
        character->gameObject().SetActive(false);
        if (config && _commonItems.CharactersPool)
            _commonItems.CharactersPool->Return(config->CharacterReference, character->gameObject());
    }
    // With both pointers cleared, another Cleanup does not return the same objects to the pools
    // twice.
    _commonItems.InternalBonus = nullptr;
    _commonItems.Character = nullptr;
    if (_npcPosition) _npcPosition->IsOccupied = false;
    if (_internalBonusPosition) _internalBonusPosition->IsOccupied = false;
    _commonItems.OnQuestAccepted = nullptr;
    _commonItems.OnQuestCompleted = nullptr;
    // Exit must come before the states' own Cleanup, which by default drops their pointers to the
    // shared items and the switcher. Character and InternalBonus are already null at this point,
    // so an Exit that uses them has to check.
    if (auto* state = _states.Current()) state->Exit({});
    for (auto& state : _states.States()) state->Cleanup();
    _states.Reset();
}

// Adapts a callback without arguments to the event, which passes the quest. The callback must not
// be empty, as it is called unchecked, and the caller has to keep the returned connection for as
// long as it wants to listen.
engine::ScopedConnection NpcQuest::ListenQuestCompleted(std::function<void()> onCompleted) {
    return QuestCompleted.Connect([onCompleted = std::move(onCompleted)](NpcQuest&) { onCompleted(); });
}

}  // namespace game
