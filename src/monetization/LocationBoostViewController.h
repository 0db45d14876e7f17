#pragma once
// LocationBoostViewController: lays boost pick-ups at free spots of the world, one every few
// game seconds, each a boost chosen at random from its list, once the purchases have started.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "monetization/LocationBoostView.h"
#include "monetization/SpawnPosition.h"

#include <deque>
#include <vector>

namespace game {

class LocationBoostViewController final : public engine::Component {
public:
    static constexpr float TriggerRadius = 4.5f;  // metres: a truck passing over the pad picks it up
    // Authored: seconds between spawns, the spots (world positions) and the boosts on offer.
    void Configure(float spawnFrequency, std::vector<engine::Vec3> spawnPositions, std::vector<PurchaseId> purchasesId);
    float SpawnFrequency() const { return _spawnFrequency; }
    const std::vector<PurchaseId>& PurchasesId() const { return _purchasesId; }

    void Initialize(const LocationBoostView::Services& services);
    void OnDestroy() override;

    // A free spot chosen at random among the free ones; false when all are taken.
    bool TryGetAvailablePosition(SpawnPosition*& position);
    const std::deque<SpawnPosition>& SpawnPositions() const { return _spawnPositions; }
    std::vector<LocationBoostView*> Views() const;

private:
    engine::Routine SpawnRoutine();
    void Spawn(SpawnPosition& position);

    float _spawnFrequency = 60.0f;
    std::vector<engine::Vec3> _positions;
    std::deque<SpawnPosition> _spawnPositions;  // stable addresses: views keep theirs
    std::vector<PurchaseId> _purchasesId;
    LocationBoostView::Services _services;
    bool _started = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
