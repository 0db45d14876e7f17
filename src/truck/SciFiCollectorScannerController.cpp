/*
 * Keeps a growing pool of scanner beams and matches them to the pieces being collected. Setup
 * subscribes to a collector; its start event takes an idle scanner or builds one from the
 * template, and its two end events release the scanner whose target belongs to that piece.
 * Scanners stay in the pool after use.
 */
#include "truck/SciFiCollectorScannerController.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "trash/ITrashCollector.h"
#include "trash/Trash.h"
#include "truck/SciFiCollectorScanner.h"
#include "truck/TrashCollectorAgent.h"

namespace game {

// Without a collector this only logs and subscribes to nothing, so it has to be called again once
// the agent has one.
void SciFiCollectorScannerController::Setup(TrashCollectorAgent& collectorAgent) {
    _agent = &collectorAgent;
    if (ITrashCollector* collector = collectorAgent.Collector())
        Setup(*collector);
    else
        engine::Log::Warning("[SciFiCollectorScannerController] The collector agent has no collector yet");
}

void SciFiCollectorScannerController::Setup(ITrashCollector& collector) {
    _started = collector.CollectingStarted.Connect([this](Trash* t) { OnCollectingStarted(t); });
    _awaiting =
        collector.CollectedAndAwaitingStop.Connect([this](const CollectedAndAwaitingStopEventArgs& e) { OnTrashDone(e.Trash); });
    _stopped = collector.CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs& e) { OnTrashDone(e.Trash); });
}

void SciFiCollectorScannerController::OnDestroy() {
    _started.Disconnect();
    _awaiting.Disconnect();
    _stopped.Disconnect();
}

engine::Transform* SciFiCollectorScannerController::ClosestParent(const engine::Vec3& point) const {
    engine::Transform* best = nullptr;
    float bestDistance = 0;
    for (engine::Transform* p : _parents) {
        // The strict comparison lets the parent added first win a tie; no parents gives null.
        float d = glm::length(p->Position() - point);
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

void SciFiCollectorScannerController::OnCollectingStarted(Trash* trash) {
    if (!trash || _parents.empty()) return;
    SciFiCollectorScanner* scanner = nullptr;
    for (SciFiCollectorScanner* s : _scanners)
        if (!s->IsEnabledOnTarget()) {
            scanner = s;
            break;
        }
    if (!scanner) {
        if (!_template) return;
        // This random parent is provisional: the closest one replaces it below, as it does for a
        // reused scanner.
        engine::Transform* parent =
            _parents[static_cast<std::size_t>(GetWorld().Rng().Range(0, static_cast<int>(_parents.size())))];
        engine::GameObject& go = GetWorld().Instantiate("Scanner", _template, parent);
        scanner = go.GetComponentInChildren<SciFiCollectorScanner>(true);
        if (!scanner) {
            engine::Log::Error("[SciFiCollectorScannerController] The scanner template has no scanner");
            GetWorld().Destroy(go);
            return;
        }
        // Added only once the scanner is known to exist, so the pool holds no null entries.
        _scanners.push_back(scanner);
    }
    engine::Transform& target = trash->ScannerTarget();
    engine::Transform* parent = ClosestParent(target.Position());
    scanner->transform().SetParent(parent, false);
    scanner->transform().SetLocalPosition({0, 0, 0});
    scanner->Enable(target);
}

void SciFiCollectorScannerController::OnTrashDone(Trash* trash) {
    if (!trash) return;
    engine::Transform* target = &trash->ScannerTarget();
    // Matching by target lets both end events arrive for one piece: the first clears the scanner's
    // target, so the second finds nothing, even if the beam already serves another piece.
    for (SciFiCollectorScanner* s : _scanners)
        if (s->Target() == target) {
            s->Disable();
            return;
        }
}

}  // namespace game
