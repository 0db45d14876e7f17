#pragma once
// PopUpSpawnerController: keeps reusable world-space pop-ups per kind (timer, condition) and
// shows or hides them for the spawners the player's truck drives through.
#include "engine/scene/Component.h"
#include "hud/SpawnerPopUp.h"
#include "hud/ViewFactory.h"

#include <memory>
#include <vector>

namespace game {

class CompositeSpawner;
class SpawnerCondition;
class UnitTimerPopUp;

class PopUpSpawnerController final : public engine::Component {
public:
    enum class Kind { Timer = 0, Condition = 1 };

    void SetTemplates(ViewFactory timer, ViewFactory condition) {
        _templates[0] = std::move(timer);
        _templates[1] = std::move(condition);
    }
    void Initialize(AudioController* audioController) { _audio = audioController; }
    // Connects a spawner's pop-up hooks to this controller.
    void Attach(CompositeSpawner& spawner, TrashStorage& storage, IExperienceService& experience, ITrashPool* pool);

    SpawnerPopUp* Show(Kind kind, const SpawnerPopUpArgs& args);
    // Hides the first pop-up of that kind in use for the spawner type and not already hiding.
    bool Hide(Kind kind, SpawnerType spawnerType);
    // Every pop-up of the spawner type (the truck left the spawner).
    void HideAll(SpawnerType spawnerType);

    const std::vector<SpawnerPopUp*>& Instances(Kind kind) const { return _instances[static_cast<int>(kind)]; }
    int InUse(Kind kind, SpawnerType spawnerType) const;

private:
    SpawnerPopUp* TakeFree(Kind kind);

    ViewFactory _templates[2];
    std::vector<SpawnerPopUp*> _instances[2];
    AudioController* _audio = nullptr;
};

}  // namespace game
