/*
 * Tells the component registry which look components a layout may name and how to fill them from
 * its fields. Each reader runs on a fresh component and hands its values to the setters or
 * settings that the component's own Start and per-frame steps use later. A field with a bad value
 * is reported through the reader.
 */
#include "world/LookComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "world/HitFeedback.h"
#include "world/PlaceLook.h"
#include "world/PostProcessingController.h"
#include "world/TruckClearance.h"

namespace game {

void RegisterLookComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    r.Register<TruckClearance>("TruckClearance");
    r.Register<HitFeedback>("HitFeedback");
    r.Register<PostProcessingController>("PostProcessingController", [](PostProcessingController& p, FieldReader& f) {
        p.SetBaseVignette(f.Float("baseVignette", 0.25f));
    });
    r.Register<PlaceAtmosphere>("PlaceAtmosphere", [](PlaceAtmosphere& p, FieldReader& f) {
        Atmosphere& s = p.Settings();
        s.skyTop = f.ColorValue("skyTop", s.skyTop);
        s.fogColor = f.ColorValue("fogColor", s.fogColor);
        s.fogStart = f.Float("fogStart", s.fogStart);
        s.fogEnd = f.Float("fogEnd", s.fogEnd);
        // Equal distances are reported too. Giving only fogStart = 300 also trips this, because
        // fogEnd then keeps its default of 300.
        if (s.fogEnd <= s.fogStart) f.Problem("fogEnd", "must be beyond fogStart");
        s.ambientSky = f.ColorValue("ambientSky", s.ambientSky);
        s.ambientGround = f.ColorValue("ambientGround", s.ambientGround);
        s.lightColor = f.ColorValue("lightColor", s.lightColor);
        s.lightIntensity = f.Float("lightIntensity", s.lightIntensity);
        s.shadowStrength = f.Float("shadowStrength", s.shadowStrength);
        p.SetHalfSize(f.Float("halfSize", 60.0f));
    });
    r.Register<AtmosphereController>("AtmosphereController");
    r.Register<GroundTexture>("GroundTexture", [](GroundTexture& g, FieldReader& f) {
        std::string kind = f.String("kind");
        // GroundTexture::Start checks the kind again and leaves the material alone when it is
        // unknown.
        if (!GroundTexture::IsKind(kind)) f.Problem("kind", "unknown ground kind '" + kind + "'");
        g.Setup(kind, f.Float("tile", 8.0f));
    });
    r.Register<WaterMotion>("WaterMotion", [](WaterMotion& w, FieldReader& f) {
        w.Setup(f.Vector2("flow", {0.02f, 0.01f}), f.Float("swell", 0.04f));
    });
}

}  // namespace game
