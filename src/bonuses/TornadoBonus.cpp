/*
 * Keeps a particle effect looping from setup until the group is collected, then turns looping off
 * on it and its child systems without stopping it.
 */
#include "bonuses/TornadoBonus.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void TornadoBonus::Setup(const TrashBonusConfig& config, const std::vector<const TrashModelPair*>* internalTrash,
                         bool needIssueReward) {
    DefaultBonus::Setup(config, internalTrash, needIssueReward);
    SetLooping(true);
    // An effect still playing from before is not played again; it just resumes looping.
    if (_tornadoFx && !_tornadoFx->IsPlaying()) _tornadoFx->Play();
}

void TornadoBonus::OnGroupCollected() {
    DefaultBonus::OnGroupCollected();
    SetLooping(false);
}

void TornadoBonus::SetLooping(bool looping) {
    if (!_tornadoFx) return;
    _tornadoFx->SetLooping(looping);
    for (auto* child : _tornadoFx->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) child->SetLooping(looping);
}

}  // namespace game
