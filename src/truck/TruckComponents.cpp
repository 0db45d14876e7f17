/*
 * Gives the component registry a name and a field reader for each component type listed here. A
 * reader receives the component and its authored fields and passes the values to the component's
 * setters. The camera readers offer the component's current value as the fallback, so a field left
 * out keeps what the component already has, while the sound readers fall back to names fixed in
 * code.
 */
#include "truck/TruckComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "trash/TrashSoundController.h"
#include "truck/PlayerReadout.h"
#include "truck/TruckSoundsController.h"

namespace game {

namespace {
// A missing field is normal and quietly gives the fallback. An unknown name is reported against
// the field and gives the fallback too, so the remaining fields are still read. The comparison is
// exact: "framing" does not match "Framing".
engine::CameraBody ReadBody(engine::FieldReader& f, engine::CameraBody fallback) {
    if (!f.Has("body")) return fallback;
    std::string name = f.String("body");
    // A new body needs a row here and its name in the problem text below.
    static const std::pair<const char*, engine::CameraBody> kBodies[] = {{"Fixed", engine::CameraBody::Fixed},
                                                                         {"FollowOffset", engine::CameraBody::FollowOffset},
                                                                         {"Framing", engine::CameraBody::Framing},
                                                                         {"ThirdPerson", engine::CameraBody::ThirdPerson}};
    for (auto& [n, b] : kBodies)
        if (name == n) return b;
    f.Problem("body", "expected Fixed, FollowOffset, Framing or ThirdPerson");
    return fallback;
}
}  // namespace

void RegisterTruckComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    // The engine's camera rig.
    r.Register<engine::VirtualCamera>("VirtualCamera", [](engine::VirtualCamera& c, FieldReader& f) {
        c.SetPriority(f.Int("priority", c.Priority()));
        c.SetBody(ReadBody(f, c.Body()));
        c.SetFollowOffset(f.Vector3("followOffset", c.FollowOffset()));
        c.SetCameraDistance(f.Float("cameraDistance", c.CameraDistance()));
        c.SetFramingEuler(f.Vector3("framingEuler", c.FramingEuler()));
        c.SetDamping(f.Float("damping", c.Damping()));
        c.SetFieldOfView(f.Float("fieldOfView", c.FieldOfView()));
    });
    r.Register<engine::CameraBrain>("CameraBrain", [](engine::CameraBrain& b, FieldReader& f) {
        b.SetDefaultBlend(f.Float("defaultBlend", b.DefaultBlend()));
    });
    r.Register<engine::CameraNoise>("CameraNoise", [](engine::CameraNoise& n, FieldReader& f) {
        // The profile is set as a whole, so each value left out is filled in from the current
        // profile. Data with only a frequency keeps both amplitudes.
        n.SetProfile(f.Float("positionAmplitude", n.PositionAmplitude()), f.Float("rotationAmplitude", n.RotationAmplitude()),
                     f.Float("frequency", n.Frequency()));
        n.SetAmplitudeGain(f.Float("amplitudeGain", n.AmplitudeGain()));
        n.SetFrequencyGain(f.Float("frequencyGain", n.FrequencyGain()));
    });

    // The player.
    r.Register<PlayerReadout>("PlayerReadout", [](PlayerReadout& p, FieldReader& f) {
        // These are links to Text components, not values, and no fallback is given for them.
        p.SetLabels(f.ComponentRef<engine::Text>("moneyText"), f.ComponentRef<engine::Text>("storageText"));
    });
    r.Register<TruckSoundsController>("TruckSoundsController", [](TruckSoundsController& t, FieldReader& f) {
        t.SetOutputGroupName(f.String("outputGroup", "Effects"));
        // Each clip falls back on its own: data that names only motorClip keeps the default drift
        // and explosion clips.
        t.SetClipNames(f.String("motorClip", TruckSoundsController::DefaultMotorClip),
                       f.String("driftClip", TruckSoundsController::DefaultDriftClip),
                       f.String("explosionClip", TruckSoundsController::DefaultExplosionClip));
    });
    r.Register<TrashSoundController>("TrashSoundController",
                                     [](TrashSoundController& t, FieldReader& f) { t.SetClipName(f.String("clip", "collect")); });
}

}  // namespace game
