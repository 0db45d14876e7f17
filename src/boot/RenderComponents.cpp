// Readers of the render components for scene and prefab documents: mesh renderers over
// primitives or named meshes with their materials, composed models, the camera and the light.
#include "boot/BootComponents.h"
#include "core/components/ComposedModel.h"
#include "core/components/SceneLight.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModelFields.h"
#include "engine/assets/ParticleFields.h"
#include "engine/base/NamedEnum.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace game {

namespace {

// Writes out only for a known name, so the caller's default survives a misspelt one; the result
// tells the caller whether to report it.
bool ParsePrimitive(const std::string& name, engine::PrimitiveType& out) {
    std::optional<engine::PrimitiveType> type = engine::ParseEnum<engine::PrimitiveType>(name);
    if (type) out = *type;
    return type.has_value();
}

// Both callers pass in the current mode and store back whatever the variable then holds.
void ReadBlend(engine::FieldReader& f, engine::BlendMode& out) { f.Enum("blend", out); }

// The look fields shared by renderers and model materials.
void ReadMaterial(engine::Material& m, engine::FieldReader& f) {
    // Only the fields present are written. A shared material may already have its look from
    // another renderer, and defaults for absent fields would wipe that.
    if (f.Has("color")) m.SetColor(f.ColorValue("color"));
    if (f.Has("emission")) m.SetEmission(f.ColorValue("emission"));
    if (f.Has("blend")) {
        engine::BlendMode b = m.Blend();
        ReadBlend(f, b);
        m.SetBlend(b);
    }
    if (f.Has("textureScale")) m.SetTextureScale(f.Vector2("textureScale"));
}

}  // namespace

// Adds one reader per component name. The readers differ in what an absent field means: some fall
// back on the component's current value and leave it as it was, others on a fixed default that
// replaces it.
void RegisterRenderComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    r.Register<engine::MeshRenderer>("MeshRenderer", [](engine::MeshRenderer& m, FieldReader& f) {
        // Named meshes and shared materials are looked up in the render scene of the component's
        // own world, so the component must already belong to one.
        engine::RenderScene& scene = engine::RenderScene::Of(m.GetWorld());
        if (f.Has("mesh")) {
            std::string name = f.String("mesh");
            // An unknown name is reported and SetMesh is skipped, so the renderer keeps the mesh
            // it had. Once "mesh" is present, "primitive" is not read at all.
            if (const engine::Mesh* mesh = scene.FindMesh(name))
                m.SetMesh(mesh);
            else
                f.Problem("mesh", "no mesh \"" + name + "\" in the render scene");
        } else {
            // Box serves both as the default for an absent field and as the fallback for a bad
            // one: after a misspelt name the problem is reported and type still holds Box.
            engine::PrimitiveType type = engine::PrimitiveType::Box;
            std::string name = f.String("primitive", "Box");
            if (!ParsePrimitive(name, type)) f.Problem("primitive", "expected one of " + engine::PrimitiveNames());
            m.SetPrimitive(type);
        }
        // A named material is shared by every renderer naming it (its look fields set it for all);
        // without a name the look fields go to this renderer's own copy.
        if (f.Has("material")) {
            engine::Material& shared = scene.SharedMaterial(f.String("material"));
            m.SetSharedMaterial(&shared);
            // Fields add up in reading order: if one renderer gives the name a red color and a
            // later one only an emission, both end up red with that emission. If both give a
            // color, the later one wins.
            ReadMaterial(shared, f);
        } else if (f.Has("color") || f.Has("emission") || f.Has("blend") || f.Has("textureScale")) {
            // Reached only when there is a look field to write, so a renderer without one never
            // asks for its own material here.
            ReadMaterial(m.GetMaterial(), f);
        }
        // Both shadow flags are on unless the document turns them off, whatever the renderer had
        // before.
        m.SetCastShadows(f.Bool("castShadows", true));
        m.SetReceiveShadows(f.Bool("receiveShadows", true));
    });
    r.Register<ComposedModel>("ComposedModel", [](ComposedModel& c, FieldReader& f) {
        engine::Model model = engine::ReadModel(f, c.gameObject().Name());
        try {
            // Build may throw on a model it can't use. The catch turns that into a problem on
            // "parts", so one bad model doesn't end the reading of the document.
            c.Build(std::move(model));
        } catch (const std::exception& ex) {
            f.Problem("parts", ex.what());
        }
    });
    r.Register<engine::ParticleSystem>(
        "ParticleSystem", [](engine::ParticleSystem& p, FieldReader& f) { engine::ReadParticleSettings(p.Settings(), f); });
    r.Register<engine::TrailRenderer>("TrailRenderer", [](engine::TrailRenderer& t, FieldReader& f) {
        // Every fallback here is the trail's present value, so a document changes only what it
        // names. Widths and colors are set in pairs: with only startWidth given, SetWidths gets
        // the new start and the current end.
        t.SetEmitting(f.Bool("emitting", t.Emitting()));
        t.SetTime(f.Float("time", t.Time()));
        t.SetWidths(f.Float("startWidth", t.StartWidth()), f.Float("endWidth", t.EndWidth()));
        t.SetColors(f.ColorValue("startColor", t.StartColor()), f.ColorValue("endColor", t.EndColor()));
        t.SetMinVertexDistance(f.Float("minVertexDistance", t.MinVertexDistance()));
        t.SetFlatOnGround(f.Bool("flatOnGround", t.FlatOnGround()));
        if (f.Has("blend")) {
            engine::BlendMode b = t.Blend();
            ReadBlend(f, b);
            t.SetBlend(b);
        }
    });
    r.Register<engine::Camera>("Camera", [](engine::Camera& c, FieldReader& f) {
        // Field of view and background fall back on fixed values, while the clip planes keep the
        // camera's own. Reading a camera without fieldOfView therefore sets it to 60.
        c.SetFieldOfView(f.Float("fieldOfView", 60.0f));
        c.SetBackground(f.ColorValue("background", engine::Color(0.55f, 0.75f, 0.95f)));
        c.SetClipPlanes(f.Float("nearClip", c.NearClip()), f.Float("farClip", c.FarClip()));
    });
    r.Register<SceneLight>("SceneLight", [](SceneLight& l, FieldReader& f) {
        // A reference into the component, so the assignments below change the light directly; each
        // absent field is assigned its own old value.
        engine::Lighting& s = l.Settings();
        s.color = f.ColorValue("color", s.color);
        s.intensity = f.Float("intensity", s.intensity);
        s.ambientSky = f.ColorValue("ambientSky", s.ambientSky);
        s.ambientGround = f.ColorValue("ambientGround", s.ambientGround);
        s.fog = f.Bool("fog", s.fog);
        s.fogColor = f.ColorValue("fogColor", s.fogColor);
        s.fogStart = f.Float("fogStart", s.fogStart);
        s.fogEnd = f.Float("fogEnd", s.fogEnd);
        s.sky = f.Bool("sky", s.sky);
        s.skyTop = f.ColorValue("skyTop", s.skyTop);
        s.skyHorizon = f.ColorValue("skyHorizon", s.skyHorizon);
        s.shadows = f.Bool("shadows", s.shadows);
        s.shadowStrength = f.Float("shadowStrength", s.shadowStrength);
        s.shadowDistance = f.Float("shadowDistance", s.shadowDistance);
    });
}

}  // namespace game
