#pragma once
// SciFiCollectorScannerController: one scanner beam per trash the sci-fi truck is collecting,
// each leaving from the scanner parent closest to its piece and ending as the piece is collected.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <vector>

namespace game {

class ITrashCollector;
class SciFiCollectorScanner;
class Trash;
class TrashCollectorAgent;

class SciFiCollectorScannerController final : public engine::Component {
public:
    // ---- authored ----
    void SetScannerTemplate(engine::ObjectBuilder scanner) { _template = std::move(scanner); }
    void AddScannerParent(engine::Transform& parent) { _parents.push_back(&parent); }

    // Follows the collector bound to the agent.
    void Setup(TrashCollectorAgent& collectorAgent);
    void Setup(ITrashCollector& collector);
    void OnDestroy() override;

    const std::vector<SciFiCollectorScanner*>& Scanners() const { return _scanners; }

private:
    void OnCollectingStarted(Trash* trash);
    void OnTrashDone(Trash* trash);
    engine::Transform* ClosestParent(const engine::Vec3& point) const;

    engine::ObjectBuilder _template;
    std::vector<engine::Transform*> _parents;
    std::vector<SciFiCollectorScanner*> _scanners;
    TrashCollectorAgent* _agent = nullptr;
    engine::ScopedConnection _started, _awaiting, _stopped;
};

}  // namespace game
