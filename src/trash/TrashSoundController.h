#pragma once
// TrashSoundController: plays the piece's collect sound when a collection completes.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace game {

class AudioController;
class Trash;

class TrashSoundController final : public engine::Component {
public:
    static constexpr float SpatialBlend = 0.4f;
    static constexpr const char* MixerGroupName = "Effects";

    // Authored: the clip's name in the world's clip library.
    void SetClipName(std::string name) { _clipName = std::move(name); }
    // The mixer is the audio controller's, or the world's own when there is none.
    void Setup(AudioController* audioController, Trash& trash);

    engine::AudioSource* Source() const { return _source; }
    void OnDestroy() override { _stopped.Disconnect(); }

private:
    std::string _clipName = "collect";
    engine::AudioSource* _source = nullptr;
    engine::ScopedConnection _stopped;
};

}  // namespace game
