#pragma once
// EnvironmentSoundController: crossfades the ambient sound of the location the player's truck is
// in; looping sources are added on demand so overlapping fades never cut each other off.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

class GameLocation;
class PlayerInstanceController;

class EnvironmentSoundController final : public engine::Component {
public:
    static constexpr float SourceFadeDuration = 1.5f;  // seconds

    void Initialize(PlayerInstanceController& playerInstanceController);

    // The crossfade to the location's ambient clip (none: silence; the previous one still fades).
    void OnLocationChanged(GameLocation& location);

    const std::vector<engine::AudioSource*>& Sources() const { return _audioSources; }

    void OnDestroy() override;

private:
    engine::AudioSource& FreeSource();

    PlayerInstanceController* _playerInstanceController = nullptr;
    std::vector<engine::AudioSource*> _audioSources;
    engine::ScopedConnection _locationConnection;
};

}  // namespace game
