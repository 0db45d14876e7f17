#pragma once
// IBotsFreezer: what the frozen-bots boost needs of the truck bots: stop every living bot (and
// those that appear meanwhile) and let them drive on at their own speed. The composition root
// adapts the bots' spawner to it; without bots the boost only runs its timer.
namespace game {

class IBotsFreezer {
public:
    virtual ~IBotsFreezer() = default;
    virtual void FreezeBots() = 0;
    virtual void ResumeBots() = 0;
};

}  // namespace game
