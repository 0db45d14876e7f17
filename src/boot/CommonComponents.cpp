// Readers of the reusable scene components (rotators, scalers, bobbing, billboards, safe area,
// canvas fitting, texture scrolling, atlas sprites, switch toggles, scroll views), the sound
// components and the dialog callers.
#include "audio/AudioSourceMixerInstaller.h"
#include "audio/SoundPlayer.h"
#include "boot/AudioInstaller.h"
#include "boot/BootComponents.h"
#include "core/components/AtlasImageSetter.h"
#include "core/components/CanvasResizer.h"
#include "core/components/CustomScrollRect.h"
#include "core/components/CustomToggleExtension.h"
#include "core/components/ForwardToCameraRotator.h"
#include "core/components/LocalizedText.h"
#include "core/components/MoveYoYoAnimator.h"
#include "core/components/OffsetMaterialAnimator.h"
#include "core/components/Rotator.h"
#include "core/components/SaveArea.h"
#include "core/components/ScaleAppearing.h"
#include "core/components/Scaler.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "uikit/DialogCaller.h"

namespace game {

namespace {

// Matches the exact word. On an unknown one it returns false and leaves `out` untouched, so a
// default the caller put there survives.
bool ParseLoopType(const std::string& s, engine::LoopType& out) {
    if (s == "Restart")
        out = engine::LoopType::Restart;
    else if (s == "Yoyo")
        out = engine::LoopType::Yoyo;
    else if (s == "Incremental")
        out = engine::LoopType::Incremental;
    else
        return false;
    return true;
}

// Resolves an object reference to its RectTransform. The result is null when there is no object or
// when the object lacks that component; the second case is reported here, so callers just pass the
// pointer on.
engine::RectTransform* RectOf(engine::FieldReader& f, const std::string& name) {
    engine::GameObject* o = f.Object(name);
    if (!o) return nullptr;
    auto* r = o->GetComponent<engine::RectTransform>();
    if (!r) f.Problem(name, "the referenced object \"" + o->Name() + "\" has no RectTransform");
    return r;
}

// One reader for both scroll view types, which therefore must offer the same setters. A field
// added here becomes available to ScrollRect and CustomScrollRect alike.
template <typename T>
void RegisterScrollView(engine::ComponentRegistry& r, const std::string& name) {
    r.Register<T>(name, [](T& s, engine::FieldReader& f) {
        // The content is read and set unconditionally, possibly to null, while the viewport is
        // touched only when the document writes it.
        s.SetContent(RectOf(f, "content"));
        if (f.Has("viewport")) s.SetViewport(RectOf(f, "viewport"));
        // From here on the scroll view's present settings are the defaults, so an omitted field
        // changes nothing, even where the two types start from different values.
        s.SetHorizontal(f.Bool("horizontal", s.Horizontal()));
        s.SetVertical(f.Bool("vertical", s.Vertical()));
        // An unknown word is reported and the movement type stays as it was.
        if (f.Has("movementType")) {
            std::string m = f.String("movementType");
            if (m == "Unrestricted")
                s.SetMovementType(engine::ScrollMovementType::Unrestricted);
            else if (m == "Elastic")
                s.SetMovementType(engine::ScrollMovementType::Elastic);
            else if (m == "Clamped")
                s.SetMovementType(engine::ScrollMovementType::Clamped);
            else
                f.Problem("movementType", "expected Unrestricted, Elastic or Clamped");
        }
        s.SetElasticity(f.Float("elasticity", s.Elasticity()));
        s.SetInertia(f.Bool("inertia", s.Inertia()));
        s.SetDecelerationRate(f.Float("decelerationRate", s.DecelerationRate()));
        s.SetScrollSensitivity(f.Float("scrollSensitivity", s.ScrollSensitivity()));
    });
}

}  // namespace

void RegisterCommonComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    r.Register<Rotator>("Rotator", [](Rotator& c, FieldReader& f) {
        // By default a rotator turns about the y axis, in its own space, at speed 90.
        c.SetAxis(f.Vector3("axis", {0, 1, 0}));
        // "Self" is accepted without a call, which relies on the component already being in that
        // space. An unknown word is reported and likewise sets nothing.
        std::string space = f.String("space", "Self");
        if (space == "World")
            c.SetSpace(engine::Space::World);
        else if (space != "Self")
            f.Problem("space", "expected Self or World");
        c.SetSpeed(f.Float("speed", 90.0f));
        c.IsActive = f.Bool("isActive", true);
    });
    r.Register<Scaler>("Scaler", [](Scaler& c, FieldReader& f) {
        c.SetEndValue(f.Float("endValue", 1.1f));
        c.SetSpeed(f.Float("speed", 1.0f));
        // Starts as Yoyo, so the loop type is set in each case: an absent field gives Yoyo,
        // "Restart" gives Restart, and a misspelt word is reported and still gives Yoyo.
        engine::LoopType loop = engine::LoopType::Yoyo;
        if (f.Has("loopType") && !ParseLoopType(f.String("loopType"), loop))
            f.Problem("loopType", "expected Restart, Yoyo or Incremental");
        c.SetLoopType(loop);
        c.IsActive = f.Bool("isActive", true);
    });
    r.Register<ScaleAppearing>("ScaleAppearing", [](ScaleAppearing& c, FieldReader& f) {
        c.SetDelay(f.Float("delay", 0.0f));
        c.SetDuration(f.Float("duration", 0.3f));
    });
    r.Register<MoveYoYoAnimator>("MoveYoYoAnimator", [](MoveYoYoAnimator& c, FieldReader& f) {
        c.SetDirection(f.Vector3("direction", {0, 1, 0}));
        c.SetAmplitude(f.Float("amplitude", 0.5f));
        c.SetFrequency(f.Float("frequency", 1.0f));
        // The ease is handed on only after it parsed, since `e` has no value of its own before
        // that. Otherwise the component keeps its current ease.
        if (f.Has("easeType")) {
            engine::Ease e;
            if (engine::ParseEase(f.String("easeType"), e))
                c.SetEaseType(e);
            else
                f.Problem("easeType", "unknown ease");
        }
        // Animation out of view has to be asked for in the document; the same default is used for
        // OffsetMaterialAnimator below.
        c.SetAnimateWhenInvisible(f.Bool("animateWhenInvisible", false));
        c.SetRestartAnimatingWithStartPosition(f.Bool("restartAnimatingWithStartPosition", false));
    });
    r.Register<ForwardToCameraRotator>("ForwardToCameraRotator");
    // Written straight to a public field, with 35 when the document is silent.
    r.Register<SaveArea>("SaveArea", [](SaveArea& c, FieldReader& f) { c.yOffset = f.Float("yOffset", 35.0f); });
    r.Register<CanvasResizer>("CanvasResizer");
    r.Register<OffsetMaterialAnimator>("OffsetMaterialAnimator", [](OffsetMaterialAnimator& c, FieldReader& f) {
        c.SetSpeed(f.Float("speed", 1.0f));
        c.SetDirection(f.Vector2("direction", {1, 0}));
        c.SetAnimateWhenInvisible(f.Bool("animateWhenInvisible", false));
    });
    r.Register<AtlasImageSetter>("AtlasImageSetter", [](AtlasImageSetter& c, FieldReader& f) {
        c.SetAtlasReference(f.String("atlasReference"));
        // Tests the stored value rather than the field's presence, so a field written as an empty
        // text is reported just like an absent one.
        if (c.AtlasReference().empty()) f.Problem("atlasReference", "an atlas identifier is required");
    });
    r.Register<engine::Toggle>("Toggle", [](engine::Toggle& t, FieldReader& f) {
        // Guarded by Has, so a toggle without this field keeps its checkmark and no reference is
        // looked for.
        if (f.Has("checkmark")) t.SetCheckmark(f.ComponentRef<engine::Graphic>("checkmark"));
        // The starting state is set without a notification, so building a scene does not look like
        // a user switching the toggle.
        t.SetIsOnWithoutNotify(f.Bool("isOn", false));
        t.SetInteractable(f.Bool("interactable", true));
    });
    r.Register<LocalizedText>("LocalizedText", [](LocalizedText& l, FieldReader& f) { l.SetTerm(f.String("term")); });
    r.Register<CustomToggleExtension>("CustomToggleExtension", [](CustomToggleExtension& c, FieldReader& f) {
        // Both parts go over in one call, and either may be null if its reference does not
        // resolve.
        c.SetParts(f.ComponentRef<engine::Image>("fillingImage"), RectOf(f, "handle"));
        c.SetSwitchDuration(f.Float("switchDuration", 0.2f));
        c.SetInverse(f.Bool("inverse", false));
        c.SetAdditionalXAxisOffset(f.Float("additionalXAxisOffset", 0.0f));
    });
    RegisterScrollView<engine::ScrollRect>(r, "ScrollRect");
    RegisterScrollView<CustomScrollRect>(r, "CustomScrollRect");

    r.Register<DialogCaller>("DialogCaller", [](DialogCaller& c, FieldReader& f) {
        // Gives the variable a defined value before parsing, because SetType below is called
        // whether or not the name was recognised.
        DialogType type = DialogType::NONE;
        std::string name = f.String("type");
        if (!TryParseDialogType(name, type)) f.Problem("type", "unknown dialog type \"" + name + "\"");
        c.SetType(type);
    });
}

void RegisterAudioComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    // Clips are named by their recipe (assets/audio/<name>.json) and looked up when the player wakes.
    r.Register<SoundPlayer>("SoundPlayer", [](SoundPlayer& p, FieldReader& f) {
        // Stored as a name, whereas the AudioSource reader below resolves its group at once.
        p.SetOutputGroupName(f.String("outputGroup", "UI"));
        std::vector<SoundPlayer::Sound> sounds;
        for (FieldReader& item : f.Items("sounds")) {
            // Reports an entry that lacks either field. The entry is left out further down, and
            // the loop goes on with the next sound.
            if (!item.Has("Type") || !item.Has("AudioClip"))
                item.Problem("AudioClip", "a sound needs its \"Type\" and \"AudioClip\"");
            const std::string type = item.String("Type");
            SoundPlayer::Sound sound;
            sound.ClipName = item.String("AudioClip");
            // Finished ahead of both `continue` statements, so skipped entries are finished too.
            item.Finish();
            // Nothing can be played without both a type and a clip name, so such an entry never
            // reaches the player.
            if (type.empty() || sound.ClipName.empty()) continue;
            // An unknown type costs just this one entry: with sounds of types A, B and C where B
            // is not known, A and C are still added.
            if (!SoundPlayer::TryParseSoundType(type, sound.Type)) {
                item.Problem("Type", "unknown sound type \"" + type + "\"");
                continue;
            }
            sounds.push_back(std::move(sound));
        }
        // Called even when no entry survived, so the player's list is what the document gives,
        // possibly empty.
        p.SetSounds(std::move(sounds));
    });
    r.Register<engine::AudioSource>("AudioSource", [](engine::AudioSource& s, FieldReader& f) {
        if (f.Has("clip")) {
            std::string name = f.String("clip");
            // The clip is looked up while the document is being read, through the audio system of
            // the world the source lives in, so the source must already belong to that world.
            const engine::AudioClip* clip = engine::AudioSystem::Of(s.GetWorld()).Clip(name);
            // No recipe of that name: reported, and the source stays silent.
            if (!clip) f.Problem("clip", "no sound recipe \"" + name + "\" in audio/");
            s.SetClip(clip);
        }
        // Defaults describe a plain one-shot: full volume, normal pitch, no looping, and no start
        // until something plays it.
        s.SetVolume(f.Float("volume", 1.0f));
        s.SetPitch(f.Float("pitch", 1.0f));
        s.SetLoop(f.Bool("loop", false));
        s.SetSpatialBlend(f.Float("spatialBlend", 0.0f));
        s.SetPlayOnAwake(f.Bool("playOnAwake", false));
        if (f.Has("outputGroup")) {
            // A name may match several groups, and the first match is used. With no match the
            // problem is reported and the source's output is left unchanged, which also keeps
            // front() from being called on an empty list.
            auto groups = engine::AudioSystem::Of(s.GetWorld()).Mixer().FindMatchingGroups(f.String("outputGroup"));
            if (groups.empty())
                f.Problem("outputGroup", "no such mixer group");
            else
                s.SetOutputAudioMixerGroup(groups.front());
        }
    });
    // The group is given as a number and stored as written, with 0 when the field is absent.
    r.Register<AudioSourceMixerInstaller>(
        "AudioSourceMixerInstaller", [](AudioSourceMixerInstaller& c, FieldReader& f) { c.GroupType = f.Int("groupType", 0); });
    r.Register<AudioInstaller>("AudioInstaller", [](AudioInstaller& c, FieldReader& f) {
        // May pass null when no player is referenced; the installer then adds a SoundPlayer to its
        // own object the first time it needs one. The mixer is not an authored field here.
        c.SetSoundPlayer(f.ComponentRef<SoundPlayer>("soundPlayer"));
    });
}

}  // namespace game
