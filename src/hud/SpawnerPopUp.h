#pragma once
// SpawnerPopUp: base of the world-space pop-ups over a spawner's units: in use from Show until
// its hide animation ends, scaled in and out, placed at the unit's display point.
#include "engine/scene/Component.h"
#include "trash/SpawnerType.h"

namespace engine {
class Transform;
}

namespace game {

class AudioController;
class CompositeSpawnerUnit;
class IExperienceService;
class ITrashPool;
class TrashStorage;

struct SpawnerPopUpArgs {
    game::TrashStorage* TrashStorage = nullptr;  // empty for timer pop-ups
    engine::Transform* DisplayPosition = nullptr;
    game::SpawnerType SpawnerType = game::SpawnerType::NONE;
    CompositeSpawnerUnit* Unit = nullptr;
    ITrashPool* TrashPool = nullptr;
    IExperienceService* ExperienceService = nullptr;
};

class SpawnerPopUp : public engine::Component {
public:
    static constexpr float ScalingDuration = 0.2f;

    void SetAudioController(AudioController* audio) { _audio = audio; }
    bool IsFree() const { return _isFree; }
    // Hiding: still in use while it scales out, but no longer a target of hide requests.
    bool IsHiding() const { return _isHiding; }
    const SpawnerPopUpArgs& Args() const { return _args; }
    game::SpawnerType GetSpawnerType() const { return _args.SpawnerType; }

    virtual void Show(const SpawnerPopUpArgs& args);
    virtual void Hide();

    void Awake() override;

protected:
    virtual void SetView() = 0;
    void ScaleIn();
    // Scales out; `then` runs when the scale reaches 0.
    void ScaleOut(std::function<void()> then = {});
    void MarkFree();

    SpawnerPopUpArgs _args;
    AudioController* _audio = nullptr;

private:
    bool _isFree = true;
    bool _isHiding = false;
};

}  // namespace game
