/*
 * Fills the listener and handler slots of each tutorial step with lambdas that drive the truck,
 * HUD, navigation, dialogs and characters. A listener subscribes to something, and when that
 * happens it either runs the step's trigger handler or marks the step completed. _held keeps the
 * subscriptions of single steps and is emptied through Release once the awaited event arrives;
 * _awaits keeps the links between sequences as long as the container lives. The lambdas capture
 * the container and raw step pointers, so both must outlive the callbacks. CreateTutors has to run
 * before a sequence can be found or awaited.
 */
#include "tutorial/TutorContainer.h"

#include "bonuses/BonusSpawnersController.h"
#include "bonuses/QuestBuilder.h"
#include "bots/BotSpawner.h"
#include "bots/TruckBot.h"
#include "bots/TruckBotBrain.h"
#include "core/utils/GameEvents.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/HudItemsVisibilityController.h"
#include "tasks/GameTask.h"
#include "tasks/GameTasksController.h"
#include "tasks/TaskBoardController.h"
#include "trash/CompositeSpawner.h"
#include "truck/MovementCoreAgent.h"
#include "truck/Navigation.h"
#include "truck/PlayerInstanceController.h"
#include "tutorial/CanvasCharactersController.h"
#include "tutorial/TutorData.h"
#include "tutorial/TutorEvents.h"
#include "tutorial/TutorItemsSpawner.h"
#include "ui/TruckUpgradeDialog.h"
#include "uikit/IDialogController.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game {

namespace {

using Args = TutorStep::DelegateArgs;

void Report(TutorMilestone m) { GameEvents::Raise(TutorMilestoneReached{m}); }

// Takes ownership of raw pointers because the elements of an initializer_list are const, so
// unique_ptrs could not be moved out of one. Each pointer must come from new and be listed once;
// the list order becomes the step order.
std::vector<std::unique_ptr<TutorStep>> Steps(std::initializer_list<TutorStep*> steps) {
    std::vector<std::unique_ptr<TutorStep>> out;
    for (TutorStep* s : steps) out.emplace_back(s);
    return out;
}

// Runs a step's callback so that a missing collaborator costs that step, never the game.
TutorStep::Callback Guarded(const char* what, TutorStep::Callback f) {
    // The label is kept as a bare pointer for as long as the step keeps its callback, so pass a
    // string literal, as the callers here do.
    return [what, f = std::move(f)](Args& a) { engine::World::Guard(what, [&] { f(a); }); };
}

}  // namespace

TutorContainer::TutorContainer(TutorServices services) : _s(std::move(services)) {}
TutorContainer::~TutorContainer() = default;

std::vector<std::unique_ptr<TutorSequence>> TutorContainer::CreateTutors() {
    std::vector<std::unique_ptr<TutorSequence>> tutors;
    // A second call returns an empty list instead of building twins of the sequences already
    // handed out. The Store test belongs here because each builder dereferences _s.Store without
    // asking.
    if (!_built.empty() || !_s.Store) return tutors;
    tutors.push_back(Controls());
    tutors.push_back(Sell());
    tutors.push_back(Upgrades());
    tutors.push_back(FastUpgradeBtn());
    tutors.push_back(BonusBox());
    tutors.push_back(TasksReward());
    tutors.push_back(ProspectorBonus());
    // Keeps plain pointers while ownership leaves with the return value, so they are valid only
    // while the receiver keeps the sequences. The list is filled after all builders have run: a
    // builder must not look up another sequence directly, only from inside a callback that runs
    // later.
    for (auto& t : tutors) _built.push_back(t.get());
    return tutors;
}

TutorSequence* TutorContainer::Find(TutorSequenceId id) const {
    for (TutorSequence* s : _built)
        if (s->Id() == id) return s;
    return nullptr;
}

// Runs the callback at once, inside this call, when the sequence is already completed; otherwise
// at its SequenceCompleted event. Callers must therefore be ready for both an immediate and a
// delayed call. An id that was never built throws std::out_of_range.
void TutorContainer::AwaitSequenceCompleted(TutorSequenceId id, std::function<void()> callback) {
    TutorSequence* sequence = Find(id);
    if (!sequence) throw std::out_of_range("Sequence contains no matching element");
    if (sequence->IsSequenceCompleted()) {
        callback();
        return;
    }
    // The connection stays in _awaits after it has fired, so this flag is what limits the callback
    // to one run. It is shared because a copy of the handler must see the same flag, and because a
    // non-mutable lambda can't change a plain captured bool.
    auto fired = std::make_shared<bool>(false);
    _awaits.push_back(sequence->SequenceCompleted.Connect([fired, callback = std::move(callback)](TutorSequenceId) {
        if (*fired) return;
        *fired = true;
        callback();
    }));
}

// Looks up the authored request by the step's id and sends a copy, so a callback appended for one
// display never ends up in the stored step data. It throws when the services or the step's entry
// are missing; callers run it inside Guarded or World::Guard, and anything placed after it in the
// same callback is skipped on a throw.
void TutorContainer::ShowChar(Args& args, std::function<void()> hidden) {
    if (!_s.StepsData || !_s.Characters) throw std::runtime_error("No tutorial characters in this scene");
    const TutorStepData* data = _s.StepsData->FindStep(args.Step->Id());
    if (!data) throw std::out_of_range(fmt::format("No step data for {}", ToString(args.Step->Id())));
    CharacterRequest request = data->Request;
    // A request read from the content carries no callback of its own, so AppendCallback then
    // returns just the one passed in; a null one leaves the request without any.
    request.HiddenCallback = AppendCallback(request.HiddenCallback, std::move(hidden));
    _s.Characters->SetCharacterDisplayRequest(std::move(request));
}

void TutorContainer::HideChar() {
    if (_s.Characters) _s.Characters->ForceHideCurrentView();
}

void TutorContainer::ShowTask(GameTaskType type) {
    if (!_s.GameTasks || !_s.TaskBoard) return;
    _s.TaskBoard->ForceShowTask(_s.GameTasks->GetTaskByType(type));
}

// Connections are grouped under the step's address, and a step may hold several; Release drops
// them together.
void TutorContainer::Hold(TutorStep& step, engine::ScopedConnection c) { _held[&step].push_back(std::move(c)); }

void TutorContainer::Release(TutorStep& step) {
    // Moved out first: the handler being raised may be one of these connections.
    auto it = _held.find(&step);
    // A step that holds nothing is left alone, so calling this twice does no harm to the map.
    if (it == _held.end()) return;
    std::vector<engine::ScopedConnection> dropping = std::move(it->second);
    _held.erase(it);
    for (auto& c : dropping) c.Disconnect();
}

// The item type travels as an int and is cast back to ItemType here, so callers must pass a cast
// ItemType value. A std::exception from the HUD becomes a warning in the log, which lets the rest
// of the calling step continue.
void TutorContainer::HudShow(int itemType, float duration) {
    if (!_s.HudItems) return;
    try {
        _s.HudItems->ShowItem(static_cast<ItemType>(itemType), duration);
    } catch (const std::exception& e) {
        engine::Log::Warning("[Tutorial] {}", e.what());
    }
}

void TutorContainer::HudHide(int itemType, float duration) {
    if (!_s.HudItems) return;
    try {
        _s.HudItems->HideItem(static_cast<ItemType>(itemType), duration);
    } catch (const std::exception& e) {
        engine::Log::Warning("[Tutorial] {}", e.what());
    }
}

// Appends the full price of the next upgrade whatever the player already owns: with a price of 200
// and a balance of 150 it still appends 200. The price is read at the moment of the call, so it
// follows upgrades bought earlier. The TUTOR supplier keeps the gift apart from an exchanger sale,
// which is what the selling lesson listens for.
void TutorContainer::GrantPriceOf(int characteristic) {
    if (!_s.Player) return;
    auto type = static_cast<TruckCharacteristicType>(characteristic);
    const double price = _s.Player->TruckCharacteristicManager().GetNextUpgradePrice(type);
    _s.Player->PlayerResourceService().AppendResource(GameResourcesType::MONEY, price, ResourceSupplierType::TUTOR, true);
}

GameLocation* TutorContainer::Polygon() const {
    return _s.Locations ? _s.Locations->GetLocation(LocationType::POLYGON) : nullptr;
}

// The cast yields null both when the location has no builder and when its builder is of another
// type; either way the home builder is used. That one may be null as well, so callers have to test
// the result.
QuestBuilder* TutorContainer::PolygonQuestBuilder() const {
    if (GameLocation* polygon = Polygon())
        if (auto* builder = dynamic_cast<QuestBuilder*>(polygon->QuestBuilder())) return builder;
    return _s.HomeQuestBuilder;
}

// ---- TutorControls ----

std::unique_ptr<TutorSequence> TutorContainer::Controls() {
    // The step stays a raw pointer while its callbacks are attached and gets its owner in the
    // Steps call at the end of the builder. The other builders follow the same pattern.
    auto* step = new TutorStep(TutorStepId::TutorControlsStep1);
    // Spawning and destroying the finger use the same item, requester and position, so this string
    // is captured by value in both callbacks. Change the three arguments together.
    const std::string requester(ToString(TutorStepId::TutorControlsStep1));
    step->SetTriggerHandler(
            Guarded("TutorControlsStep1",
                    [this, requester](Args& a) {
                        if (_s.ItemsSpawner && _s.Player) {
                            engine::Transform& spawn = _s.ItemsSpawner->GetSpawnPosition(PositionId::FirstTruckSpawn);
                            _s.Player->GetMovementCore().ForceMove(spawn.Position(), spawn.Rotation());
                        }
                        if (_s.ItemsSpawner)
                            _s.ItemsSpawner->SpawnItem(ItemsId::ControlsFinger, requester, PositionId::HudAfterBlackout);
                        ShowChar(a, nullptr);
                    }))
        .SetCompleteListener([this](Args& a) {
            if (!_s.Player) return;
            // The step's args are captured by reference, so they must stay alive until the truck
            // moves. The subscription is released before the step is completed, so a further start
            // of movement can't complete it a second time.
            Hold(*a.Step, _s.Player->GetMovementCore().MoveStarted.Connect([this, &a] {
                Release(*a.Step);
                a.Step->SetStepAsCompleted();
            }));
        })
        .SetCompleteHandler([this, requester](Args&) {
            Report(TutorMilestone::ControlStart);
            // Takes down what the trigger handler put up. The character was shown without a hidden
            // callback, so its disappearance has no effect on the step's progress.
            if (_s.ItemsSpawner) _s.ItemsSpawner->DestroyItem(ItemsId::ControlsFinger, requester, PositionId::HudAfterBlackout);
            HideChar();
        })
        .SetStepAsFinalSequence();
    return std::make_unique<TutorSequence>(TutorSequenceId::TutorControls, *_s.Store, Steps({step}));
}

// ---- TutorSell ----

std::unique_ptr<TutorSequence> TutorContainer::Sell() {
    auto* step1 = new TutorStep(TutorStepId::TutorSellStep1);
    // The trigger listener only waits for the controls lesson and then calls the step's own
    // trigger handler, passing on the same args by reference. Most later sequences start through
    // this same pattern.
    step1
        ->SetTriggerListener(
            [this](Args& a) { AwaitSequenceCompleted(TutorSequenceId::TutorControls, [&a] { a.TriggerHandler(a); }); })
        .SetTriggerHandler(Guarded("TutorSellStep1", [this](Args& a) {
            ShowChar(a, nullptr);
            ShowTask(GameTaskType::TASK_TUTOR_TRASH_COLLECTING);
            // Completes at once without waiting for the hint to go away; the hint stays up into
            // step 2, which hides it after enough trash has been collected.
            a.Step->SetStepAsCompleted();
            Report(TutorMilestone::TrashCollectStart);
        }));

    auto* step2 = new TutorStep(TutorStepId::TutorSellStep2);
    step2->SetCompleteListener(Guarded("TutorSellStep2", [this](Args& a) {
        if (!_s.Player) return;
        TutorStep* step = a.Step;
        if (GameLocation* polygon = Polygon()) {
            for (CompositeSpawner* spawner : polygon->Spawners())
                if (spawner->GetSpawnerType() == SpawnerType::POLYGON_1) {
                    if (_s.Navigation) {
                        auto request = std::make_shared<NavigationRequest>();
                        request->TargetTransform = &spawner->transform();
                        // Ties the pointer to the step: the condition turns false once the step is
                        // completed, so the handler below has no need to take this pointer down.
                        // The request holds the step as a raw pointer, so it must not be evaluated
                        // after the step is gone.
                        request->IndicateWhile = [step] { return !step->IsCompleted(); };
                        request->DistanceForUpliftPointer = 10;
                        request->MaxUpliftValue = 10;
                        request->HideWhenCloseToTarget = true;
                        _s.Navigation->ShowPointerToTransform(request);
                    }
                    // One pointer is enough, so the search ends at the first spawner of this type,
                    // whether or not navigation was there to show it.
                    break;
                }
        }
        // These pointers have no IndicateWhile condition, so the handler below has to hide them
        // itself when the lesson ends.
        if (_s.Navigation) _s.Navigation->ShowPointersAboveTrashAround();
        // Any three pieces the player collects count (the hint says "the trash in the yard"): a
        // lesson waiting for one kind kept its hint up while the truck filled with others.
        TrashStorage& storage = _s.Player->GetTrashStorage();
        // The count lives on the heap so that copies of the handler add to one number. It is
        // created anew each time the step begins to listen, so it starts from zero.
        auto collected = std::make_shared<int>(0);
        Hold(*step, storage.Replenished.Connect([this, step, collected](const TrashStorageReplenishedEventArgs& e) {
            // The order of the two tests matters: an event without a TrashConfig returns before
            // the increment and is not counted. With CollectLessonPieces at 3, the first two
            // pieces give 1 and 2 and return; the third gives 3, which is no longer below the
            // limit, and the lesson ends.
            if (!e.TrashConfig || ++*collected < CollectLessonPieces) return;
            Release(*step);
            HideChar();  // the collect hint stayed up until now
            Report(TutorMilestone::TrashCollectComplete);
            if (_s.Navigation) _s.Navigation->HidePointersAboveTrashAround();
            step->SetStepAsCompleted();
        }));
    }));

    auto* step3 = new TutorStep(TutorStepId::TutorSellStep3);
    step3
        ->SetTriggerHandler(Guarded("TutorSellStep3",
                                    [this](Args& a) {
                                        ShowChar(a, nullptr);
                                        ShowTask(GameTaskType::TASK_TUTOR_TRASH_SELLING);
                                        TutorStep* step = a.Step;
                                        GameLocation* polygon = Polygon();
                                        if (polygon && _s.Navigation) {
                                            auto request = std::make_shared<NavigationRequest>();
                                            request->TargetTransform =
                                                &polygon->GetInteractiveObject<ExchangerInteractiveObject>().transform();
                                            request->IndicateWhile = [step] { return !step->IsCompleted(); };
                                            request->DistanceForUpliftPointer = 10;
                                            request->MaxUpliftValue = 10;
                                            // Unlike the pointer to the trash in step 2, this one
                                            // stays visible when the truck gets close to the
                                            // exchanger.
                                            request->HideWhenCloseToTarget = false;
                                            _s.Navigation->ShowPointerToTransform(request);
                                        }
                                    }))
        .SetCompleteListener([this](Args& a) {
            // Reported before the player test, so the milestone is raised as soon as the step
            // listens for its completion.
            Report(TutorMilestone::TrashSellStart);
            if (!_s.Player) return;
            TutorStep* step = a.Step;
            // Only a sale at the exchanger: resources found inside collected trash arrive under
            // their own supplier, so a golden piece is not a sale.
            Hold(*step, _s.Player->PlayerResourceService().ResourceAppended.Connect(
                            [this, step](const ResourceAmountChangedEventArgs& e) {
                                // Other income, such as the money from GrantPriceOf, leaves the
                                // subscription in place and the step keeps waiting.
                                if (e.SupplierType != ResourceSupplierType::EXCHANGER_TRASH_SELL) return;
                                Release(*step);
                                HideChar();  // the sell hint stayed up until the sale
                                step->SetStepAsCompleted();
                            }));
        });

    auto* step4 = new TutorStep(TutorStepId::TutorSellStep4);
    // Nothing is awaited here: the step completes as soon as it is asked to listen, and its
    // visible work sits in the complete handler. The gold counter hidden by this sequence's
    // activating handler comes back there.
    step4->SetCompleteListener([](Args& a) { a.Step->SetStepAsCompleted(); })
        .SetCompleteHandler(Guarded("TutorSellStep4", [this](Args& a) {
            ShowChar(a, nullptr);
            Report(TutorMilestone::TrashSellComplete);
            HudShow(static_cast<int>(ItemType::MoneyCounter), 0.5f);
            HudShow(static_cast<int>(ItemType::GoldCounter), 0.5f);
        }));

    auto sequence = std::make_unique<TutorSequence>(TutorSequenceId::TutorSell, *_s.Store, Steps({step1, step2, step3, step4}));
    // Money shows from the start (the lesson is about earning it); gold waits for the first sale.
    sequence->SetActivatingHandler([this] { HudHide(static_cast<int>(ItemType::GoldCounter), 0); });
    return sequence;
}

// ---- TutorUpgrades ----

void TutorContainer::BringBotToPlayer(Args& a) {
    // Each way through this method ends in the step's trigger handler, either at once or when the
    // bot arrives, because otherwise the upgrade lesson would not begin.
    if (!_s.Bots || !_s.Player) {
        a.TriggerHandler(a);
        return;
    }
    // The bots have been off since the sequence was activated, so they are switched on before the
    // search below, which accepts only a bot whose game object is active.
    _s.Bots->SetActive(true);
    const auto& bots = _s.Bots->GetBots();
    TruckBot* bot = nullptr;
    for (TruckBot* b : bots)
        if (b && b->gameObject().ActiveSelf()) {
            bot = b;
            break;
        }
    // The bot drives towards the agent's transform, so a player without a current agent is handled
    // like a missing bot.
    MovementCoreAgent* agent = _s.Player->GetMovementCore().CurrentAgent();
    if (!bot || !agent) {
        // No rival to show (none created yet at this level): the step goes on without the drive-up.
        a.TriggerHandler(a);
        return;
    }
    if (_s.ItemsSpawner) {
        engine::Transform& spawn = _s.ItemsSpawner->GetSpawnPosition(PositionId::FirstTruckBotSpawn);
        bot->MovementCore().ForceMove(spawn.Position(), spawn.Rotation());
    }
    TruckBotBrain& brain = bot->Brain();
    // Manual control lasts only for this drive and is given back on arrival, before the lesson's
    // trigger handler runs. The arrival callback refers to both the brain and the step's args, so
    // both have to outlive the drive.
    brain.SetManualControl(true);
    brain.SetDestination(&agent->transform(), 8.0f, [&a, &brain] {
        brain.SetManualControl(false);
        a.TriggerHandler(a);
    });
}

std::unique_ptr<TutorSequence> TutorContainer::Upgrades() {
    auto* step1 = new TutorStep(TutorStepId::TutorUpgradesStep1);
    step1
        ->SetTriggerListener([this](Args& a) {
            // This callback runs from another sequence's completion event, outside the Guarded
            // wrapper of the trigger handler, so it needs a Guard of its own.
            AwaitSequenceCompleted(TutorSequenceId::TutorSell,
                                   [this, &a] { engine::World::Guard("TutorUpgradesStep1", [&] { BringBotToPlayer(a); }); });
        })
        .SetTriggerHandler(Guarded("TutorUpgradesStep1",
                                   [this](Args& a) {
                                       HudShow(static_cast<int>(ItemType::TruckUpgradeButton), 0.5f);
                                       ShowChar(a, nullptr);
                                       // Pays for the same characteristic that step 2 scrolls to.
                                       // The grant is for STORAGE_VOLUME, but step 2 accepts an
                                       // upgrade of any characteristic.
                                       GrantPriceOf(static_cast<int>(TruckCharacteristicType::STORAGE_VOLUME));
                                   }))
        .SetCompleteListener([this](Args& a) {
            Report(TutorMilestone::UpgradeStart);
            if (!_s.Dialogs) return;
            TutorStep* step = a.Step;
            Hold(*step, _s.Dialogs->DialogOpened.Connect([this, step](DialogType type) {
                // Another dialog being opened is ignored and the subscription stays, so the step
                // goes on waiting for the upgrade dialog.
                if (type != DialogType::TRUCK_UPGRADE) return;
                Release(*step);
                Report(TutorMilestone::UpgradeStoreOpen);
                HideChar();
                step->SetStepAsCompleted();
            }));
        });

    auto* step2 = new TutorStep(TutorStepId::TutorUpgradesStep2);
    step2
        ->SetTriggerHandler(Guarded("TutorUpgradesStep2",
                                    [this](Args& a) {
                                        // The hint talks about the storage row: bring it into view first (it is the sixth).
                                        if (_s.World)
                                            for (TruckUpgradeDialog* dialog : _s.World->FindObjectsOfType<TruckUpgradeDialog>())
                                                if (!dialog->IsClosed())
                                                    dialog->ScrollTo(TruckCharacteristicType::STORAGE_VOLUME);
                                        ShowChar(a, nullptr);
                                    }))
        .SetCompleteListener([this](Args& a) {
            if (!_s.Player) return;
            TutorStep* step = a.Step;
            Hold(*step, _s.Player->TruckCharacteristicManager().TruckUpgraded.Connect([this, step](TruckCharacteristicType) {
                Release(*step);
                Report(TutorMilestone::UpgradeSkill);
                HideChar();
                step->SetStepAsCompleted();
            }));
        })
        .SetStepAsFinalSequence();

    auto* step3 = new TutorStep(TutorStepId::TutorUpgradesStep3);
    step3->SetTriggerHandler(Guarded("TutorUpgradesStep3", [this](Args& a) { ShowChar(a, nullptr); }))
        .SetCompleteListener([this](Args& a) {
            if (!_s.Dialogs) return;
            TutorStep* step = a.Step;
            // The dialog type is not checked here, in contrast to step 1: the first dialog to
            // close after the step begins to listen completes it.
            Hold(*step, _s.Dialogs->DialogClosed.Connect([this, step](DialogType) {
                Release(*step);
                HideChar();
                Report(TutorMilestone::UpgradeStoreClose);
                step->SetStepAsCompleted();
            }));
        });

    auto sequence = std::make_unique<TutorSequence>(TutorSequenceId::TutorUpgrades, *_s.Store, Steps({step1, step2, step3}));
    // The bots are off from activation until BringBotToPlayer or the completing handler turns them
    // on again. The upgrade button hidden here is shown by step 1's trigger handler, so the two
    // must name the same HUD item.
    sequence
        ->SetActivatingHandler([this] {
            if (_s.Bots) _s.Bots->SetActive(false);
            HudHide(static_cast<int>(ItemType::TruckUpgradeButton), 0);
        })
        .SetCompletingHandler([this] {
            if (_s.Bots) _s.Bots->SetActive(true);
        });
    return sequence;
}

// ---- TutorFastUpgradeBtn ----

std::unique_ptr<TutorSequence> TutorContainer::FastUpgradeBtn() {
    auto* step1 = new TutorStep(TutorStepId::TutorFastUpgradeBtnStep1);
    step1
        ->SetTriggerListener(
            [this](Args& a) { AwaitSequenceCompleted(TutorSequenceId::TutorUpgrades, [&a] { a.TriggerHandler(a); }); })
        .SetTriggerHandler(Guarded("TutorFastUpgradeBtnStep1", [this](Args& a) {
            TutorStep* step = a.Step;
            // Here the character itself ends the step: completion is passed as the hidden callback
            // and runs when the view finishes. The other hints in this sequence differ in what
            // they wait for, so check each step before changing the callback.
            ShowChar(a, [step] { step->SetStepAsCompleted(); });
        }));

    auto* step2 = new TutorStep(TutorStepId::TutorFastUpgradeBtnStep2);
    step2->SetTriggerHandler(Guarded("TutorFastUpgradeBtnStep2", [this](Args& a) {
        // The money comes before the button is revealed, so the quick upgrade can be paid for when
        // it appears. The step then completes immediately and leaves its hint for step 3 to hide.
        GrantPriceOf(static_cast<int>(TruckCharacteristicType::MAX_SPEED));
        ShowChar(a, nullptr);
        Report(TutorMilestone::UpgradeQuick);
        HudShow(static_cast<int>(ItemType::FastTruckUpgradeButton), 0.5f);
        a.Step->SetStepAsCompleted();
    }));

    auto* step3 = new TutorStep(TutorStepId::TutorFastUpgradeBtnStep3);
    step3->SetCompleteListener([this](Args& a) {
        if (!_s.Player) return;
        TutorStep* step = a.Step;
        // An upgrade of any characteristic counts. The hint from step 2 must be hidden before the
        // new character is requested, as a later HideChar would take down the new one instead.
        // Completion then waits until that character finishes. The explicit Guard is needed
        // because this code runs inside an event handler, after the listener itself has returned.
        Hold(*step, _s.Player->TruckCharacteristicManager().TruckUpgraded.Connect([this, step, &a](TruckCharacteristicType) {
            Release(*step);
            Report(TutorMilestone::UpgradeComplete);
            HideChar();
            engine::World::Guard("TutorFastUpgradeBtnStep3", [&] { ShowChar(a, [step] { step->SetStepAsCompleted(); }); });
        }));
    });

    auto sequence =
        std::make_unique<TutorSequence>(TutorSequenceId::TutorFastUpgradeBtn, *_s.Store, Steps({step1, step2, step3}));
    sequence->SetActivatingHandler([this] { HudHide(static_cast<int>(ItemType::FastTruckUpgradeButton), 0); });
    return sequence;
}

// ---- TutorBonusBox ----

std::unique_ptr<TutorSequence> TutorContainer::BonusBox() {
    auto* step = new TutorStep(TutorStepId::TutorCowboyQuestStep1);
    step->SetTriggerListener(
            [this](Args& a) { AwaitSequenceCompleted(TutorSequenceId::TutorFastUpgradeBtn, [&a] { a.TriggerHandler(a); }); })
        .SetTriggerHandler(Guarded("TutorCowboyQuestStep1", [this](Args& a) {
            QuestBuilder* builder = PolygonQuestBuilder();
            if (!builder) throw std::runtime_error("The polygon location has no quest builder");
            TutorStep* s = a.Step;
            // The step has no listener for its completion: the quest builder is handed the
            // callback that completes it. A missing builder throws above, and Guarded confines
            // that to this step.
            builder->InstantiateQuestById(NpcQuestId::CowboyBoxQuest, [s] { s->SetStepAsCompleted(); });
        }));
    return std::make_unique<TutorSequence>(TutorSequenceId::TutorBonusBox, *_s.Store, Steps({step}));
}

// ---- TutorTasksReward ----

std::unique_ptr<TutorSequence> TutorContainer::TasksReward() {
    auto* step1 = new TutorStep(TutorStepId::TutorTasksRewardStep1);
    step1
        ->SetTriggerListener(
            [this](Args& a) { AwaitSequenceCompleted(TutorSequenceId::TutorBonusBox, [&a] { a.TriggerHandler(a); }); })
        .SetTriggerHandler(Guarded("TutorTasksRewardStep1",
                                   [this](Args& a) {
                                       HudShow(static_cast<int>(ItemType::TaskOpenButton), 0.5f);
                                       ShowChar(a, nullptr);
                                   }))
        .SetCompleteListener([this](Args& a) {
            if (!_s.Dialogs) return;
            TutorStep* step = a.Step;
            // The handler completes the step without hiding the character; step 2 does that as the
            // first thing in its listener.
            Hold(*step, _s.Dialogs->DialogOpened.Connect([this, step](DialogType type) {
                if (type != DialogType::TASKS) return;
                Release(*step);
                step->SetStepAsCompleted();
            }));
        });

    auto* step2 = new TutorStep(TutorStepId::TutorTasksRewardStep2);
    // The whole step runs from its trigger listener and has no trigger handler. It hides the hint
    // left by step 1, shows its own, and completes straight from the task event.
    step2->SetTriggerListener(Guarded("TutorTasksRewardStep2", [this](Args& a) {
        HideChar();
        ShowChar(a, nullptr);
        if (!_s.GameTasks) return;
        TutorStep* step = a.Step;
        Hold(*step, _s.GameTasks->AnyTaskChangedState.Connect([this, step](GameTask& task) {
            // Looks at the state the task has just left, so the step ends when a reward stops
            // waiting, whatever state comes next and whichever task it was.
            if (task.PreviousState() != GameTask::State::AwaitingReward) return;
            Release(*step);
            HideChar();
            step->SetStepAsCompleted();
        }));
    }));

    auto sequence = std::make_unique<TutorSequence>(TutorSequenceId::TutorTasksReward, *_s.Store, Steps({step1, step2}));
    // Step 1 already brings the button back when its turn comes; the completing handler shows it
    // once more, so the finished sequence leaves it visible.
    sequence->SetActivatingHandler([this] { HudHide(static_cast<int>(ItemType::TaskOpenButton), 0.5f); })
        .SetCompletingHandler([this] { HudShow(static_cast<int>(ItemType::TaskOpenButton), 0.5f); });
    return sequence;
}

// ---- TutorProspectorBonus ----

void TutorContainer::SetProspectorBlockers(bool stopped) {
    // Called with true when the prospector sequence is activated and with false when it completes.
    // Both calls walk the same three groups, so anything newly stopped here needs its matching
    // start in the other branch.
    for (BonusSpawnersController* group : _s.BonusSpawners) {
        if (!group) continue;
        if (stopped)
            group->StopSpawn();
        else
            group->StartSpawn();
    }
    // The builder may be the home one when the polygon location has none of its own, and then that
    // one is stopped and started.
    if (QuestBuilder* builder = PolygonQuestBuilder()) {
        if (stopped)
            builder->StopSpawn();
        else
            builder->StartSpawn();
    }
    if (GameLocation* polygon = Polygon())
        for (CompositeSpawner* spawner : polygon->Spawners())
            if (spawner->GetSpawnerType() == SpawnerType::POLYGON_3) {
                // Only the first POLYGON_3 spawner is switched; the flag is inverted because the
                // parameter says stopped while the spawner wants enabled.
                spawner->SetEnabled(!stopped);
                break;
            }
}

std::unique_ptr<TutorSequence> TutorContainer::ProspectorBonus() {
    auto* step = new TutorStep(TutorStepId::TutorProspectorQuestStep1);
    step->SetTriggerListener(
            [this](Args& a) { AwaitSequenceCompleted(TutorSequenceId::TutorBonusBox, [&a] { a.TriggerHandler(a); }); })
        .SetTriggerHandler(Guarded("TutorProspectorQuestStep1", [this](Args& a) {
            QuestBuilder* builder = PolygonQuestBuilder();
            if (!builder) throw std::runtime_error("The polygon location has no quest builder");
            TutorStep* s = a.Step;
            // The quest is requested directly by its id while the activating handler has this
            // builder's own spawning stopped, so InstantiateQuestById must keep working in that
            // state.
            builder->InstantiateQuestById(NpcQuestId::ProspectorQuest, [s] { s->SetStepAsCompleted(); });
        }));
    auto sequence = std::make_unique<TutorSequence>(TutorSequenceId::TutorProspectorBonus, *_s.Store, Steps({step}));
    // Spawning resumes only when the sequence completes, not when the quest appears, so nothing
    // stopped here competes with the quest while it runs. Each call has its own Guard because
    // sequence handlers are not wrapped by Guarded.
    sequence
        ->SetActivatingHandler([this] { engine::World::Guard("TutorProspectorBonus", [this] { SetProspectorBlockers(true); }); })
        .SetCompletingHandler([this] { engine::World::Guard("TutorProspectorBonus", [this] { SetProspectorBlockers(false); }); });
    return sequence;
}

}  // namespace game
