/*
 * Links a truck model to its scanner beams: Awake looks for a controller among the children unless
 * one is set, and Setup gives it the parent truck's collector agent, if both exist.
 */
#include "truck/SciFiTruckModel.h"

#include "engine/scene/GameObject.h"
#include "truck/SciFiCollectorScannerController.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/Zorbel.h"

namespace game {

void SciFiTruckModel::Awake() {
    if (!_scanners) _scanners = gameObject().GetComponentInChildren<SciFiCollectorScannerController>(true);
}

void SciFiTruckModel::Setup(MovementCoreAgent*, TruckSkinType) {
    if (!_scanners) return;
    Zorbel* truck = gameObject().GetComponentInParent<Zorbel>();
    if (truck && truck->CollectorAgent()) _scanners->Setup(*truck->CollectorAgent());
}

}  // namespace game
