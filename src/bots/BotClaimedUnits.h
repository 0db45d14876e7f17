#pragma once
// BotClaimedUnits: the spawner units some bot is driving to, shared by every bot of the scene so
// that two bots never chase one unit. A claim ends when its bot searches again or dies.
#include <algorithm>
#include <vector>

namespace game {

class CompositeSpawnerUnit;

class BotClaimedUnits {
public:
    bool IsClaimed(const CompositeSpawnerUnit* unit) const {
        return std::find(_units.begin(), _units.end(), unit) != _units.end();
    }
    void Claim(const CompositeSpawnerUnit* unit) {
        if (unit && !IsClaimed(unit)) _units.push_back(unit);
    }
    void Release(const CompositeSpawnerUnit* unit) { std::erase(_units, unit); }
    std::size_t Count() const { return _units.size(); }

private:
    std::vector<const CompositeSpawnerUnit*> _units;
};

}  // namespace game
