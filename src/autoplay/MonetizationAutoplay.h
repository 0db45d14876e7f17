#pragma once
// MonetizationAutoplay: --autoplay's hand on boosts: now and then it takes a HUD boost that pops
// up, it detours to a boost pick-up lying close by, and presses its button once the truck is on
// it. A pick-up it could not get (no advert to watch) is left alone for a while.
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine {
class World;
}

namespace game {

class BoostView;
class LocationBoostView;
class MonetizationInstaller;

class MonetizationAutoplay {
public:
    static constexpr double DecisionInterval = 0.5;  // game seconds between looks
    static constexpr int AcceptOneIn = 2;            // takes about one HUD offer in this many
    static constexpr float DetourRadius = 40.0f;     // metres from the truck a pick-up is worth
    static constexpr double GiveUpAfter = 120.0;     // game seconds a missed pick-up is left alone
    static constexpr double DetourTimeout = 25.0;    // game seconds to reach a pick-up

    // Looks at the boosts of the scene's monetization installer (none: it does nothing).
    MonetizationAutoplay(engine::World& world, MonetizationInstaller* installer);
    ~MonetizationAutoplay();
    MonetizationAutoplay(const MonetizationAutoplay&) = delete;
    MonetizationAutoplay& operator=(const MonetizationAutoplay&) = delete;

    void Step();
    // For the driver: the nearest pick-up worth a detour.
    bool Detour(engine::Vec3 from, engine::Vec3& to);
    int PurchasesMade() const;
    int BoostsUsed() const;
    // "purchases made=N boosts used=M".
    std::string Summary() const;

private:
    engine::World& _world;
    MonetizationInstaller* _installer = nullptr;
    engine::EventToken _hook = 0;
    double _nextLook = 0;
    std::set<const BoostView*> _decided;  // HUD offers already weighed while they show
    // World boosts come and go, and a new one may take a gone one's address: they are known by their
    // objects' serials, which are never reused.
    std::map<std::uint64_t, double> _ignoredUntil;
    std::uint64_t _detourTarget = 0;
    double _detourSince = 0;
};

}  // namespace game
