#pragma once
// BonusAutoplay: the --autoplay layer for bonuses and quests, on top of the progression driver:
// smashes crates and empties bonuses near the truck, accepts quests, collects their bonus, comes
// back to the character and takes every reward.
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Component;
class World;
}  // namespace engine

namespace game {

class BonusesInstaller;
class DefaultBonus;
class PlayerInstanceController;
class ProgressionAutoplay;
class Trash;

class BonusAutoplay {
public:
    static constexpr float PassingDistance = 45.0f;  // metres: bonuses this near are worth a detour
    static constexpr double GoalTimeout = 40.0;      // game seconds before a goal is left alone
    static constexpr double IgnoreDuration = 90.0;   // game seconds it is then left alone
    static constexpr double ResumeWithin = 10.0;     // game seconds a goal may be let go and still be the same chase

    BonusAutoplay(engine::World& world, PlayerInstanceController& player, BonusesInstaller& bonuses,
                  ProgressionAutoplay& progression);
    ~BonusAutoplay();
    BonusAutoplay(const BonusAutoplay&) = delete;
    BonusAutoplay& operator=(const BonusAutoplay&) = delete;
    // Null when the scene has no bonuses installer.
    static std::unique_ptr<BonusAutoplay> Create(engine::World& world, ProgressionAutoplay& progression);

    // Takes a bonus's reward window.
    void Step();
    // This frame's steer when a bonus or quest wants the truck (asked by the progression driver);
    // false when it leaves the stick to that driver.
    bool SteerTruck();
    int RewardsTaken() const { return _rewardsTaken; }
    // "bonuses completed=N quests completed=M rewards taken=K"
    std::string Summary() const;

private:
    bool PursueQuest(engine::Vec3 truck, float freeVolume);
    bool PursueBonus(engine::Vec3 truck, float freeVolume);
    // Smashes the crate first, then drives to the nearest piece that fits the storage.
    bool WorkOn(DefaultBonus& bonus, engine::Vec3 truck, float freeVolume);
    bool Fits(const Trash& t, float freeVolume) const;
    // Steers to a goal unless it has been chased too long; false when the goal is being ignored.
    // Goals are known by their object's serial: a respawned bonus may take a gone one's address.
    bool Chase(const engine::Component& goal, engine::Vec3 target, bool slowNear);
    bool CollectAt(const DefaultBonus& bonus, engine::Vec3 truck, Trash& piece);

    engine::World& _world;
    PlayerInstanceController& _player;
    BonusesInstaller& _bonuses;
    ProgressionAutoplay& _progression;
    engine::EventToken _hook = 0;
    std::uint64_t _goal = 0;  // 0: none
    double _goalSince = 0;
    double _lastChase = 0;
    std::map<std::uint64_t, double> _ignoredUntil;
    int _rewardsTaken = 0;
};

}  // namespace game
