#pragma once
// MomentEffects: the world's answer to the player's big moments, so each is felt where it happens:
// a puff on the truck as a collected piece drops in, a flash and a fountain of coins at the exchanger
// when a load sells, sparkles and a widening shell of light on the truck with an upgrade, a pillar of
// light and confetti at a new level. The numbers are the HUD's; this is only motion and light, so it
// is installed only where the world is seen.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

class ExchangerInteractiveObject;
class PlayerInstanceController;

class MomentEffects final : public engine::Component {
public:
    enum class Moment { Collect = 0, Sale = 1, Upgrade = 2, LevelUp = 3 };

    // Seconds from the event to its effect: a collected piece's jump into the truck, and the sold
    // load's flight into the exchanger.
    static constexpr float CollectLanding = 0.45f;
    static constexpr float SaleLanding = 0.8f;

    // Listens to the player's collector and upgrades, the game events' LevelReached, and to the
    // exchanger's sales (optional).
    void Initialize(PlayerInstanceController& player, ExchangerInteractiveObject* exchanger);

    // How often each moment's effect has played (for checks and the developer overlay).
    int Played(Moment moment) const { return _played[static_cast<std::size_t>(moment)]; }

    void LateUpdate() override;

private:
    struct Pending {
        float at;  // game seconds
        Moment moment;
    };
    engine::ParticleSystem& Make(const std::string& preset);
    void Schedule(Moment moment, float delay);
    void Play(Moment moment);
    static void Fire(engine::ParticleSystem& system);
    void FollowTruck();

    PlayerInstanceController* _player = nullptr;
    ExchangerInteractiveObject* _exchanger = nullptr;
    engine::ParticleSystem* _puff = nullptr;
    engine::ParticleSystem* _saleFlash = nullptr;
    engine::ParticleSystem* _saleCoins = nullptr;
    std::vector<engine::ParticleSystem*> _onTruck;  // follow the truck while they show
    engine::ParticleSystem* _upgradeSparkle = nullptr;
    engine::ParticleSystem* _upgradeRing = nullptr;
    engine::ParticleSystem* _pillar = nullptr;
    std::vector<engine::ParticleSystem*> _confetti;
    std::vector<Pending> _pending;
    std::array<int, 4> _played{};
    float _clock = 0.0f;
    engine::ScopedConnection _collected, _sold, _upgraded, _levelChanged;
};

// Adds the effects under `parent` when the world is seen; nothing headless.
MomentEffects* AddMomentEffects(engine::GameObject& parent, PlayerInstanceController& player,
                                ExchangerInteractiveObject* exchanger);

}  // namespace game
