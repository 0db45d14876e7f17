#pragma once
// SoundPlayer: plays the game's one-shot interface and feedback sounds by type through a small
// pool of 2-D audio sources on its object (one more source per sound playing at the same time).
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace game {

class SoundPlayer : public engine::Component {
public:
    enum class SoundType : std::int32_t {
        CLICK = 0,
        OPEN_DIALOG = 1,
        CASH_REGISTER = 2,
        COIN_LAST = 3,
        ON_SHOW_POP_UP = 4,
        ON_STORAGE_FULL = 5,
        ON_CAR_MODEL_CHANGED = 6,
        SHORT_FANFARE = 7
    };
    static constexpr SoundType AllSoundTypes[] = {
        SoundType::CLICK,          SoundType::OPEN_DIALOG,     SoundType::CASH_REGISTER,        SoundType::COIN_LAST,
        SoundType::ON_SHOW_POP_UP, SoundType::ON_STORAGE_FULL, SoundType::ON_CAR_MODEL_CHANGED, SoundType::SHORT_FANFARE};

    // One authored record: which clip (by its name in the clip library) answers for a type.
    struct Sound {
        SoundType Type = SoundType::CLICK;
        std::string ClipName;
        const engine::AudioClip* AudioClip = nullptr;  // looked up when the player wakes
    };

    static std::string SoundTypeName(SoundType type);
    static bool TryParseSoundType(const std::string& name, SoundType& out);

    // Authored: the output group (by name, e.g. "UI") and the sound records.
    void SetOutputGroupName(std::string name) {
        _outputGroupName = std::move(name);
        _resolved = false;
    }
    const std::string& OutputGroupName() const { return _outputGroupName; }
    void SetSounds(std::vector<Sound> sounds) {
        _sounds = std::move(sounds);
        _resolved = false;
    }
    const std::vector<Sound>& Sounds() const { return _sounds; }

    // The clip of the first record of `type`, then PlaySound. Throws std::out_of_range when no
    // record has that type.
    void PlaySoundByType(SoundType type, float volume);
    // Plays on the first idle source; when every source is busy a new one joins the pool.
    void PlaySound(const engine::AudioClip* clip, float volume);

    const std::vector<engine::AudioSource*>& Sources() const { return _sources; }

    void Awake() override;

private:
    void ResolveClips();
    engine::AudioSource& AddSource();

    std::string _outputGroupName = "UI";
    std::vector<Sound> _sounds;
    std::vector<engine::AudioSource*> _sources;
    engine::AudioMixerGroup* _outputGroup = nullptr;
    bool _resolved = false;
};

}  // namespace game
