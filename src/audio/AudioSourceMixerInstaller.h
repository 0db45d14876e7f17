#pragma once
// AudioSourceMixerInstaller: routes the audio source beside it to the mixer's "Effects" group once
// the audio controller is known, then removes itself.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class AudioController;

class AudioSourceMixerInstaller : public engine::Component {
public:
    static constexpr const char* MixerGroupName = "Effects";

    // Authored, kept for the content's sake; the route is always "Effects".
    std::int32_t GroupType = 0;

    engine::Event<> Initialized;

    // Given by the composition root (also reached through Inject).
    void Initialize(AudioController& audioController);
    bool IsInitialized() const { return _audioController != nullptr; }

    void Inject(engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Route();

    AudioController* _audioController = nullptr;
    bool _started = false;
    bool _done = false;
};

}  // namespace game
