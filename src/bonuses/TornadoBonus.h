#pragma once
// TornadoBonus: a whirl of junk whose effect loops while the bonus stands and dies out after its
// current cycle once the last piece is collected.
#include "bonuses/DefaultBonus.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TornadoBonus final : public DefaultBonus {
public:
    // Authored: the whirl effect (its children, such as the debris ring, follow it).
    void SetTornadoFx(engine::ParticleSystem* fx) { _tornadoFx = fx; }
    engine::ParticleSystem* TornadoFx() const { return _tornadoFx; }

    void Setup(const TrashBonusConfig& config, const std::vector<const TrashModelPair*>* internalTrash,
               bool needIssueReward) override;

protected:
    void OnGroupCollected() override;

private:
    void SetLooping(bool looping);
    engine::ParticleSystem* _tornadoFx = nullptr;
};

}  // namespace game
