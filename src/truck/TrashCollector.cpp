/*
 * Collects the trash around the bound agent and passes finished pieces to the storage. Enter,
 * exit, state and stop events all rebuild _inRange from a fresh query and then call
 * TryStartCollecting, which fills the free parallel slots as long as the volume allows.
 * OnTrashCollectingStopped frees the slot and stores a completed piece. ForceCollectTrash runs
 * beside this, with its own listeners and without slot or volume limits. SetAgent comes first;
 * Reset unbinds the agent and interrupts the pieces under way.
 */
#include "truck/TrashCollector.h"

#include "engine/scene/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/TrashCollectorRadiusView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

namespace {
void Drop(std::vector<std::pair<Trash*, engine::ScopedConnection>>& list, Trash* trash) {
    std::erase_if(list, [trash](auto& entry) { return entry.first == trash; });
}
}  // namespace

TrashCollector::TrashCollector(ITrashStorage& storage) : _storage(storage) {}
TrashCollector::~TrashCollector() = default;

void TrashCollector::SetAgent(TrashCollectorAgent& agent) {
    _agent = &agent;
    _enterListener = agent.TrashEnter.Connect([this](Trash* t) { OnTrashEnter(t); });
    _exitListener = agent.TrashExit.Connect([this](Trash* t) { OnTrashExit(t); });
    agent.SetCollector(this);
    _layer = agent.Layer();
    // Reapplies the stored multiplier, so a radius set while no agent was bound reaches the new
    // one.
    SetRadius(_radiusMultiplier);
}

void TrashCollector::UpdateCharacteristicsValue(TruckCharacteristicType) {
    SetRadius(_manager->GetValue(TruckCharacteristicType::COLLECTING_RADIUS_MULTIPLIER, true));
    _collectingTime = _manager->GetValue(TruckCharacteristicType::COLLECTING_TIME, true);
    SetCollectingSpeed(_manager->GetValue(TruckCharacteristicType::COLLECTING_PER_SECOND, true));
    // The fraction is cut off, not rounded: 2.9 allows two pieces at a time.
    SetMaxCountOfParallelCollecting(
        static_cast<int>(std::trunc(_manager->GetValue(TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING, true))));
}

void TrashCollector::SetRadius(float value) {
    if (value < 0) throw std::out_of_range("Value can`t be less zero");
    _radiusMultiplier = value;
    if (_agent) _agent->SetRadius(value);
}

void TrashCollector::SetCollectingSpeed(float value) {
    if (value < 0) throw std::out_of_range("Value can`t be less zero");
    _collectingPerSecond = value;
}

void TrashCollector::SetMaxCountOfParallelCollecting(int value) {
    if (value < 0) throw std::out_of_range("Value can`t be less zero");
    _maxCountOfParallelCollecting = value;
}

void TrashCollector::OnTrashEnter(Trash*) {
    UpdateTrashInRangeList();
    TryStartCollecting();
    SetRadiusVisibility();
}

void TrashCollector::OnTrashExit(Trash* trash) {
    // The slot is not freed here; that is left to the stop handler.
    if (std::find(_beingCollected.begin(), _beingCollected.end(), trash) != _beingCollected.end()) trash->InterruptCollecting();
    UpdateTrashInRangeList();
    TryStartCollecting();
    SetRadiusVisibility();
}

void TrashCollector::OnTrashStateChanged(AbstractTrashState* state) {
    // New candidates come only from this state, so other changes need no rebuild.
    if (state->Kind() != TrashStateKind::AwaitingCollectTrashState) return;
    UpdateTrashInRangeList();
    TryStartCollecting();
    SetRadiusVisibility();
}

void TrashCollector::UpdateTrashInRangeList() {
    // Clearing first keeps one state listener per listed piece, and leaves both lists empty when
    // there is no agent.
    _stateListeners.clear();
    _inRange.clear();
    if (!_agent) return;
    _queryBuffer.clear();
    _agent->QueryTrashInRange(_queryBuffer);
    for (Trash* trash : _queryBuffer) {
        if (static_cast<int>(_inRange.size()) >= TrashCollectorAgent::MaxRadiusCapacity) break;
        _inRange.push_back(trash);
        _stateListeners.emplace_back(trash,
                                     trash->StateChanged.Connect([this](AbstractTrashState* s) { OnTrashStateChanged(s); }));
    }
}

void TrashCollector::TryStartCollecting() {
    if (_currentCountOfParallelCollecting >= _maxCountOfParallelCollecting) return;
    // Chosen into a separate list because starting a piece can run handlers that rebuild _inRange,
    // which would break a loop over it.
    std::vector<Trash*> candidates;
    const int wanted = _maxCountOfParallelCollecting - _currentCountOfParallelCollecting;
    for (Trash* trash : _inRange) {
        if (static_cast<int>(candidates.size()) >= wanted) break;
        if (trash->CurrentState() == TrashStateKind::AwaitingCollectTrashState && trash->CanCollectByLayer(_layer))
            candidates.push_back(trash);
    }
    for (Trash* trash : candidates) {
        // The volume of the pieces already under way must fit; the candidate's own is not
        // counted, so one more piece always starts into an exactly full hold.
        std::int64_t pending = 0;
        for (Trash* t : _beingCollected) pending += t->TrashConfig()->OccupiedVolumeOfStorage;
        // With 30 units under way, 30 free still lets a piece start; 29 raises the event and ends
        // the attempt for the remaining candidates too.
        if (_storage.FreeVolume() < pending) {
            NotEnoughStorageForCollect.Invoke();
            return;
        }
        // A piece that left the candidates' state while earlier ones started is skipped.
        if (trash->CurrentState() != TrashStateKind::AwaitingCollectTrashState) continue;
        // The count, the list entry and the listeners come before StartCollecting, since a piece
        // that finishes inside it needs all three for its stop handler.
        ++_currentCountOfParallelCollecting;
        CollectingStarting.Invoke(trash);
        _beingCollected.push_back(trash);
        ListenToCollection(trash);
        trash->StartCollecting(*this);
        // A piece without resistance finished inside StartCollecting and was already handled.
        if (std::find(_beingCollected.begin(), _beingCollected.end(), trash) != _beingCollected.end())
            CollectingStarted.Invoke(trash);
    }
}

// Adds two entries under the same piece; Drop removes both when it stops.
void TrashCollector::ListenToCollection(Trash* trash) {
    _collectionListeners.emplace_back(trash, trash->CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs& e) {
        OnTrashCollectingStopped(e);
    }));
    _collectionListeners.emplace_back(
        trash, trash->CollectedAndAwaitingStop.Connect(
                   [this](const CollectedAndAwaitingStopEventArgs& e) { OnTrashCollectedAndAwaitingStop(e); }));
}

void TrashCollector::OnTrashCollectedAndAwaitingStop(const CollectedAndAwaitingStopEventArgs& e) {
    CollectedAndAwaitingStop.Invoke(e);
}

void TrashCollector::OnTrashCollectingStopped(const TrashCollectingStoppedEventArgs& e) {
    Trash* trash = e.Trash;
    Drop(_collectionListeners, trash);
    CollectingStopped.Invoke(e);
    UpdateTrashInRangeList();
    auto it = std::find(_beingCollected.begin(), _beingCollected.end(), trash);
    // The count falls only together with a list entry, so a stop for an unlisted piece cannot free
    // a slot twice.
    if (it != _beingCollected.end()) {
        _beingCollected.erase(it);
        --_currentCountOfParallelCollecting;
    }
    if (e.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED) {
        FlyIntoTruck(*trash);
        // The piece has already left _beingCollected, so it must be in the storage before
        // TryStartCollecting compares volumes; otherwise neither side would count it.
        _storage.TryAddTrash(e);
    }
    TryStartCollecting();
}

// Shrink and jump both last half a second, so the piece vanishes as it lands. The landing point is
// the agent's position at the start and does not follow a moving truck; without an agent the piece
// shrinks where it is.
void TrashCollector::FlyIntoTruck(Trash& trash) {
    engine::Transform& t = trash.Transform();
    t.SetLocalScale({1, 1, 1});
    engine::DOScale(t, 0.0f, 0.5f);
    if (_agent) engine::DOJump(t, _agent->transform().Position(), 5.0f, 1, 0.5f);
}

void TrashCollector::SetRadiusVisibility() {
    if (!_agent || !_agent->RadiusView()) return;
    bool visible = std::any_of(_inRange.begin(), _inRange.end(), [](Trash* t) {
        auto s = t->CurrentState();
        return s == TrashStateKind::AwaitingCollectTrashState || s == TrashStateKind::CollectingTrashState;
    });
    _agent->RadiusView()->SetVisibility(_agent->GetRadius(), visible, 0.5f, visible ? 0.0f : 1.0f);
}

void TrashCollector::Reset() {
    _stateListeners.clear();
    _inRange.clear();
    std::vector<Trash*> collecting = std::move(_beingCollected);
    _beingCollected.clear();
    // Dropped before the interrupts, so the stop handler does not run for these pieces and start
    // new ones halfway through the reset. That is also why the count is zeroed by hand below.
    _collectionListeners.clear();
    for (Trash* trash : collecting) trash->InterruptCollecting();
    _currentCountOfParallelCollecting = 0;
    _enterListener.Disconnect();
    _exitListener.Disconnect();
    // The agent goes with the wrecked truck; a later radius upgrade must not reach it.
    _agent = nullptr;
}

// Takes only a piece awaiting collection. It never enters _beingCollected, so it uses no parallel
// slot and its volume is not counted as pending. Reset leaves these listeners in place, so a
// forced piece can still reach the storage afterwards.
void TrashCollector::ForceCollectTrash(Trash& trash) {
    if (trash.CurrentState() != TrashStateKind::AwaitingCollectTrashState) return;
    Trash* key = &trash;
    // Connected before StartCollecting, because a piece without resistance stops inside that call.
    _forcedListeners.emplace_back(key, trash.CollectingStopped.Connect([this, key](const TrashCollectingStoppedEventArgs& e) {
        Drop(_forcedListeners, key);  // safe inside the raise: the event runs a copy of this handler
        if (e.Reason != ReasonStoppingCollecting::COLLECTING_COMPLETED) return;
        FlyIntoTruck(*e.Trash);
        _storage.ForceAddTrash(e);
    }));
    trash.StartCollecting(*this);
}

}  // namespace game
