// Readers of the render components for scene and prefab documents: mesh renderers over
// primitives or named meshes with their materials, composed models, the camera and the light.
#include "boot/BootComponents.h"
#include "core/components/ComposedModel.h"
#include "core/components/SceneLight.h"
#include "engine/render/Camera.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace game {

namespace {

constexpr const char* kPrimitiveNames[] = {"Box", "RoundedBox", "Sphere", "Cylinder", "Capsule", "Cone", "Plane"};

bool ParsePrimitive(const std::string& name, engine::PrimitiveType& out) {
    for (std::size_t i = 0; i < std::size(kPrimitiveNames); ++i)
        if (name == kPrimitiveNames[i]) {
            out = static_cast<engine::PrimitiveType>(i);
            return true;
        }
    return false;
}

std::string PrimitiveList() {
    std::string s;
    for (const char* n : kPrimitiveNames) s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
}

// Reads an optional enumeration field given by name; an unknown name is reported with the list.
template <typename E>
void ReadNamed(engine::FieldReader& f, const char* field, std::initializer_list<std::pair<const char*, E>> names, E& out) {
    if (!f.Has(field)) return;
    const std::string value = f.String(field);
    for (const auto& [name, member] : names)
        if (value == name) {
            out = member;
            return;
        }
    std::string expected;
    std::size_t i = 0;
    for (const auto& entry : names) {
        if (i > 0) expected += i + 1 == names.size() ? " or " : ", ";
        expected += entry.first;
        ++i;
    }
    f.Problem(field, "expected " + expected);
}

void ReadBlend(engine::FieldReader& f, engine::BlendMode& out) {
    ReadNamed<engine::BlendMode>(f, "blend",
                                 {{"Opaque", engine::BlendMode::Opaque},
                                  {"Transparent", engine::BlendMode::Transparent},
                                  {"Additive", engine::BlendMode::Additive}},
                                 out);
}

// The look fields shared by renderers and model materials.
void ReadMaterial(engine::Material& m, engine::FieldReader& f) {
    if (f.Has("color")) m.SetColor(f.ColorValue("color"));
    if (f.Has("emission")) m.SetEmission(f.ColorValue("emission"));
    if (f.Has("blend")) {
        engine::BlendMode b = m.Blend();
        ReadBlend(f, b);
        m.SetBlend(b);
    }
    if (f.Has("textureScale")) m.SetTextureScale(f.Vector2("textureScale"));
}

// A JSON colour [r, g, b] or [r, g, b, a] inside a nested record.
bool JsonColor(const nlohmann::json& v, engine::Color& out) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
    for (const auto& x : v)
        if (!x.is_number()) return false;
    out = engine::Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f);
    return true;
}

bool JsonVec3(const nlohmann::json& v, engine::Vec3& out) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// "materials": [{"name", "color", "emission"?}], "parts": [{"name", "primitive", "position"?,
// "rotation"?, "scale"?, "material"?, "parent"?}] — the first bad entry is reported by index.
engine::Model ReadModel(engine::FieldReader& f, const std::string& fallbackName) {
    engine::Model model;
    model.name = f.String("name", fallbackName);
    if (const auto* mats = f.Raw("materials")) {
        if (!mats->is_array())
            f.Problem("materials", "expected a list of {\"name\", \"color\", \"emission\"}");
        else
            for (std::size_t i = 0; i < mats->size(); ++i) {
                const auto& m = (*mats)[i];
                engine::Color color = engine::Color::White(), emission = engine::Color::Black();
                if (!m.is_object() || !m.contains("name") || !m["name"].is_string() ||
                    (m.contains("color") && !JsonColor(m["color"], color)) ||
                    (m.contains("emission") && !JsonColor(m["emission"], emission))) {
                    f.Problem("materials[" + std::to_string(i) + "]", "expected {\"name\", \"color\": [r, g, b], \"emission\"?}");
                    continue;
                }
                model.AddMaterial(m["name"].get<std::string>(), color, emission);
            }
    }
    if (const auto* parts = f.Raw("parts")) {
        if (!parts->is_array())
            f.Problem("parts", "expected a list of parts");
        else
            for (std::size_t i = 0; i < parts->size(); ++i) {
                const auto& p = (*parts)[i];
                const std::string where = "parts[" + std::to_string(i) + "]";
                engine::ModelPart part;
                if (!p.is_object()) {
                    f.Problem(where, "expected an object");
                    continue;
                }
                for (auto it = p.begin(); it != p.end(); ++it) {
                    const std::string& k = it.key();
                    bool ok = true;
                    if (k == "name")
                        ok = it->is_string() && (part.name = it->get<std::string>(), true);
                    else if (k == "primitive")
                        ok = it->is_string() && ParsePrimitive(it->get<std::string>(), part.primitive);
                    else if (k == "position")
                        ok = JsonVec3(*it, part.position);
                    else if (k == "rotation")
                        ok = JsonVec3(*it, part.euler);
                    else if (k == "scale")
                        ok = JsonVec3(*it, part.scale);
                    else if (k == "material")
                        ok = it->is_string() && (part.material = it->get<std::string>(), true);
                    else if (k == "parent")
                        ok = it->is_number_integer() && (part.parent = it->get<int>(), true);
                    else if (k == "_doc")
                        ok = true;
                    else {
                        f.Problem(where, "unknown key \"" + k + "\"");
                        continue;
                    }
                    if (!ok) f.Problem(where + "." + k, k == "primitive" ? "expected one of " + PrimitiveList() : "bad value");
                }
                model.parts.push_back(std::move(part));
            }
    }
    return model;
}

// [min, max] or one number for both.
engine::FloatRange ReadRange(engine::FieldReader& f, const std::string& name, engine::FloatRange fallback) {
    const auto* v = f.Raw(name);
    if (!v) return fallback;
    if (v->is_number()) return {v->get<float>(), v->get<float>()};
    if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
        return {(*v)[0].get<float>(), (*v)[1].get<float>()};
    f.Problem(name, "expected a number or [min, max]");
    return fallback;
}

void ReadParticles(engine::ParticleSystem& p, engine::FieldReader& f) {
    engine::ParticleSettings& s = p.Settings();
    s.duration = f.Float("duration", s.duration);
    s.looping = f.Bool("looping", s.looping);
    s.playOnAwake = f.Bool("playOnAwake", s.playOnAwake);
    s.useUnscaledTime = f.Bool("useUnscaledTime", s.useUnscaledTime);
    s.startLifetime = ReadRange(f, "startLifetime", s.startLifetime);
    s.startSpeed = ReadRange(f, "startSpeed", s.startSpeed);
    s.startSize = ReadRange(f, "startSize", s.startSize);
    s.startColor = f.ColorValue("startColor", s.startColor);
    s.endColor = f.ColorValue("endColor", s.endColor);
    s.endSizeFactor = f.Float("endSizeFactor", s.endSizeFactor);
    s.gravity = f.Vector3("gravity", s.gravity);
    s.drag = f.Float("drag", s.drag);
    s.rateOverTime = f.Float("rateOverTime", s.rateOverTime);
    if (const auto* bursts = f.Raw("bursts")) {
        s.bursts.clear();
        if (!bursts->is_array())
            f.Problem("bursts", "expected a list of {\"time\", \"count\"}");
        else
            for (const auto& b : *bursts) {
                if (!b.is_object() || !b.contains("time") || !b["time"].is_number() || !b.contains("count") ||
                    !b["count"].is_number_integer()) {
                    f.Problem("bursts", "expected a list of {\"time\", \"count\"}");
                    continue;
                }
                s.bursts.push_back({b["time"].get<float>(), b["count"].get<int>()});
            }
    }
    ReadNamed<engine::ParticleShape>(f, "shape",
                                     {{"Point", engine::ParticleShape::Point},
                                      {"Sphere", engine::ParticleShape::Sphere},
                                      {"Cone", engine::ParticleShape::Cone},
                                      {"Box", engine::ParticleShape::Box}},
                                     s.shape);
    s.shapeRadius = f.Float("shapeRadius", s.shapeRadius);
    s.coneAngle = f.Float("coneAngle", s.coneAngle);
    s.boxSize = f.Vector3("boxSize", s.boxSize);
    ReadNamed<engine::SimulationSpace>(
        f, "space", {{"Local", engine::SimulationSpace::Local}, {"World", engine::SimulationSpace::World}}, s.space);
    s.maxParticles = f.Int("maxParticles", s.maxParticles);
    ReadBlend(f, s.blend);
}

}  // namespace

void RegisterRenderComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    r.Register<engine::MeshRenderer>("MeshRenderer", [](engine::MeshRenderer& m, FieldReader& f) {
        engine::RenderScene& scene = engine::RenderScene::Of(m.GetWorld());
        if (f.Has("mesh")) {
            std::string name = f.String("mesh");
            if (const engine::Mesh* mesh = scene.FindMesh(name))
                m.SetMesh(mesh);
            else
                f.Problem("mesh", "no mesh \"" + name + "\" in the render scene");
        } else {
            engine::PrimitiveType type = engine::PrimitiveType::Box;
            std::string name = f.String("primitive", "Box");
            if (!ParsePrimitive(name, type)) f.Problem("primitive", "expected one of " + PrimitiveList());
            m.SetPrimitive(type);
        }
        // A named material is shared by every renderer naming it (its look fields set it for all);
        // without a name the look fields go to this renderer's own copy.
        if (f.Has("material")) {
            engine::Material& shared = scene.SharedMaterial(f.String("material"));
            m.SetSharedMaterial(&shared);
            ReadMaterial(shared, f);
        } else if (f.Has("color") || f.Has("emission") || f.Has("blend") || f.Has("textureScale")) {
            ReadMaterial(m.GetMaterial(), f);
        }
        m.SetCastShadows(f.Bool("castShadows", true));
        m.SetReceiveShadows(f.Bool("receiveShadows", true));
    });
    r.Register<ComposedModel>("ComposedModel", [](ComposedModel& c, FieldReader& f) {
        engine::Model model = ReadModel(f, c.gameObject().Name());
        try {
            c.Build(std::move(model));
        } catch (const std::exception& ex) {
            f.Problem("parts", ex.what());
        }
    });
    r.Register<engine::ParticleSystem>("ParticleSystem", ReadParticles);
    r.Register<engine::TrailRenderer>("TrailRenderer", [](engine::TrailRenderer& t, FieldReader& f) {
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
        c.SetFieldOfView(f.Float("fieldOfView", 60.0f));
        c.SetBackground(f.ColorValue("background", engine::Color(0.55f, 0.75f, 0.95f)));
        c.SetClipPlanes(f.Float("nearClip", c.NearClip()), f.Float("farClip", c.FarClip()));
    });
    r.Register<SceneLight>("SceneLight", [](SceneLight& l, FieldReader& f) {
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
