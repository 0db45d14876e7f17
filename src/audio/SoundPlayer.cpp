/*
 * Turns a sound type or a clip into playback on a pool of audio sources that grows on demand.
 * Playing by type finds the record and then joins the path of playing a clip directly: take an
 * idle source or add one, set clip and volume, play. Names are resolved on first use and kept
 * until the authored data changes, so a sound may be asked for before the component wakes.
 */
#include "audio/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/NamedEnum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace game {

std::string SoundPlayer::SoundTypeName(SoundType type) {
    std::string_view name = engine::EnumName(type);
    // When the enum has no name for the value, its number is used.
    return name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name);
}

bool SoundPlayer::TryParseSoundType(const std::string& name, SoundType& out) {
    std::optional<SoundType> type = engine::ParseEnum<SoundType>(name);
    if (type) out = *type;
    return type.has_value();
}

void SoundPlayer::Awake() { ResolveClips(); }

// Clips and the group come from the world's audio system; a missing clip is reported once and its
// sound stays silent, the game goes on.
void SoundPlayer::ResolveClips() {
    if (_resolved) return;
    // Set before the lookups, so a missing clip or group is not reported again at each sound; both
    // setters clear it.
    _resolved = true;
    auto& audio = engine::AudioSystem::Of(GetWorld());
    auto groups = audio.Mixer().FindMatchingGroups(_outputGroupName);
    _outputGroup = groups.empty() ? nullptr : groups.front();
    if (!_outputGroup)
        engine::Log::Warning("[SoundPlayer] No mixer group \"{}\"; sounds go to the master group", _outputGroupName);
    for (Sound& s : _sounds) {
        s.AudioClip = audio.Clip(s.ClipName);
        if (!s.AudioClip)
            engine::Log::Warning("[SoundPlayer] No clip \"{}\" for {}; it plays silent", s.ClipName, SoundTypeName(s.Type));
    }
}

void SoundPlayer::PlaySoundByType(SoundType type, float volume) {
    ResolveClips();
    for (const Sound& s : _sounds)
        if (s.Type == type) {
            PlaySound(s.AudioClip, volume);
            return;
        }
    throw std::out_of_range("There is no sound of type " + SoundTypeName(type));
}

void SoundPlayer::PlaySound(const engine::AudioClip* clip, float volume) {
    ResolveClips();
    engine::AudioSource* source = nullptr;
    for (engine::AudioSource* s : _sources)
        if (!s->IsPlaying()) {
            source = s;
            break;
        }
    if (!source) source = &AddSource();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
}

engine::AudioSource& SoundPlayer::AddSource() {
    auto& s = gameObject().AddComponent<engine::AudioSource>();
    // PlaySound resolves the names before it adds a source, so the group has been looked up by
    // now.
    s.SetOutputAudioMixerGroup(_outputGroup);
    s.SetPlayOnAwake(false);
    s.SetLoop(false);
    s.SetSpatialBlend(0);
    _sources.push_back(&s);
    return s;
}

}  // namespace game
