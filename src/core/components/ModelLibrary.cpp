/*
 * Turns JSON model documents into checked looks and builds scene objects from them. Load goes
 * through the model folder, passes each model document to Read and keeps the ones that come back,
 * while the paint file fills the colour sets. Find and PaintSet answer from those maps, or from
 * the shared default library as long as Load has not run on this one. BuildModelParts then creates
 * an object for each part in document order, which works because Read accepts only earlier parts
 * as parents. Content mistakes are gathered as text, so one run can report many of them.
 */
#include "core/components/ModelLibrary.h"

#include "core/components/MoveYoYoAnimator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/ModelFields.h"
#include "engine/base/AssetsFolder.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)], every channel 0..1 (emission too: it adds to the lit colour).
std::optional<engine::Color> ReadModelColor(engine::FieldReader& f, const std::string& name) {
    if (!f.Has(name)) return std::nullopt;
    engine::Color c;
    const nlohmann::json* raw = f.Raw(name);
    if (raw->is_string()) {
        const std::string s = raw->get<std::string>();
        unsigned value = 0;
        int used = 0;
        // The count stored by %n must cover everything after the '#'. For "#12345g" the scan stops
        // after five digits, so used is 5 rather than 6 and the text is refused.
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         std::sscanf(s.c_str() + 1, "%x%n", &value, &used) == 1 && used == static_cast<int>(s.size()) - 1;
        if (!hex) {
            f.Problem(name, "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)], found \"" + s + "\"");
            return std::nullopt;
        }
        // Nine characters carry alpha in the lowest byte: "#ff800080" gives the colour ff8000
        // after the shift, and alpha 128 / 255, about 0.5.
        c = s.size() == 7 ? engine::Color::Hex(value) : engine::Color::Hex(value >> 8, static_cast<float>(value & 255) / 255.0f);
    } else {
        c = f.ColorValue(name, engine::Color(-1, -1, -1, -1));
        if (c.a < 0) return std::nullopt;  // reported by the reader
    }
    for (float v : {c.r, c.g, c.b, c.a})
        if (!(v >= 0.0f && v <= 1.0f)) {
            f.Problem(name, "every channel must lie in 0..1");
            return std::nullopt;
        }
    return c;
}

// The colour fields a model's materials take beside the part format's arrays.
void PrepareModelColors(nlohmann::json& record) {
    for (const char* key : {"color", "emission"}) {
        auto it = record.find(key);
        // The record is changed in place. A missing key or a colour already given as an array
        // stays as it is; its range is checked later in Read.
        if (it == record.end() || !it->is_string()) continue;
        const std::string s = it->get<std::string>();
        unsigned value = 0;
        int used = 0;
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' || std::sscanf(s.c_str() + 1, "%x%n", &value, &used) != 1 ||
            used != static_cast<int>(s.size()) - 1)
            continue;  // the part reader reports it
        const engine::Color c =
            s.size() == 7 ? engine::Color::Hex(value) : engine::Color::Hex(value >> 8, static_cast<float>(value & 255) / 255.0f);
        *it = nlohmann::json::array({c.r, c.g, c.b, c.a});
    }
}

// Reads a number and checks it against min..max. With `above` set the lower bound itself is
// refused: a trail's time of 0 is a problem, while its startWidth of 0 is accepted. After a
// problem the fallback is returned, so the reader can go on and report further fields.
float ReadModelNumber(engine::FieldReader& f, const std::string& name, float fallback, float min, float max, bool above = false) {
    const float v = f.Float(name, fallback);
    if (!(above ? v > min : v >= min) || !(v <= max)) {
        char range[96];
        std::snprintf(range, sizeof range, "%g is outside %s%g..%g", static_cast<double>(v), above ? "above " : "",
                      static_cast<double>(min), static_cast<double>(max));
        f.Problem(name, range);
        return fallback;
    }
    return v;
}

std::optional<engine::Vec3> ReadSparkleAt(engine::FieldReader& f) {
    if (!f.Has("sparkleAt")) return std::nullopt;
    return f.Vector3("sparkleAt");
}

}  // namespace

// Read refuses a role that is not in this list, so a new role has to be added here before a
// document can use it.
const std::vector<std::string_view>& ModelLibrary::KnownRoles() {
    static const std::vector<std::string_view> roles{
        "paintBody",   "paintTrim", "paintAccent",       // a truck's renderer in the skin's slot colour
        "frontWheel",  "rearWheel", "rearTurningWheel",  // a truck's wheel pivot; its first child spins
        "wheelTracks",                                   // a truck's object holding the wheel tracks
        "physics",                                       // where a truck's physics body is anchored
        "scanner",                                       // a hover truck's scanner emitter
        "hand",                                          // a boss's hand that hits what it touches
    };
    return roles;
}

// The indices come in ascending order and also fit the vector returned by BuildModelParts, which
// holds one object per part in the same order. The result is empty when no part has the role.
std::vector<std::size_t> ModelLook::PartsWithRole(std::string_view role) const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < model.parts.size(); ++i)
        if (model.parts[i].role == role) out.push_back(i);
    return out;
}

// The library is created on first request and owned by the world. One created this way is still
// unloaded, so its lookups go to Default until Load is called on it.
ModelLibrary& ModelLibrary::Of(engine::World& world) {
    if (ModelLibrary* m = world.GetSystem<ModelLibrary>()) return *m;
    return world.OwnSystem(std::make_unique<ModelLibrary>());
}

const ModelLibrary& ModelLibrary::Default() {
    // A world the game's boot did not fill (a test, a tool) builds from the source tree's models,
    // read once per process.
    static const ModelLibrary library = [] {
        ModelLibrary l;
        // Problems are only logged here; the models that did read correctly remain available.
        for (const std::string& p : l.Load(engine::FallbackAssetsFolder(JH_MODELS_ASSETS_DIR)))
            engine::Log::Error("[ModelLibrary] {}", p);
        return l;
    }();
    return library;
}

std::optional<ModelLook> ModelLibrary::Read(const nlohmann::json& source, const std::string& file,
                                            std::vector<std::string>& problems) {
    if (!source.is_object()) {
        problems.push_back(file + ": expected an object with \"name\", \"materials\" and \"parts\"");
        return std::nullopt;
    }
    // The list may already hold problems of earlier files, so the count on entry is what lets the
    // end of this method judge this document alone.
    const std::size_t before = problems.size();
    // A copy, because the colour strings are rewritten below and the caller's document is const.
    nlohmann::json doc = source;
    if (auto it = doc.find("materials"); it != doc.end() && it->is_array())
        for (nlohmann::json& m : *it)
            if (m.is_object()) PrepareModelColors(m);
    engine::FieldReader f(&doc, file, {}, problems);
    ModelLook look;
    if (!f.Has("name")) f.Problem("name", "missing field");
    if (!f.Has("parts")) f.Problem("parts", "missing field");
    std::vector<ModelPartExtras> extras;
    // The callback adds one entry to extras on every call, even when the part has problems. This
    // keeps extras[i] beside parts[i], a pairing BuildModelParts depends on.
    look.model = engine::ReadModel(f, "", [&](std::size_t index, engine::FieldReader& p) {
        ModelPartExtras e;
        if (!p.Has("name")) p.Problem("name", "missing field");
        if (!p.Has("primitive")) p.Problem("primitive", "missing field");
        if (p.Has("parent")) {
            const int parent = p.Int("parent", -1);
            // Part 3 may name 0, 1, 2 or -1. Allowing only earlier parts rules out cycles and
            // guarantees that the parent object exists when its child is built.
            if (parent < -1 || parent >= static_cast<int>(index))
                p.Problem("parent", std::to_string(parent) + " is not an earlier part (0.." + std::to_string(index) +
                                        " excluded, -1 for the model itself)");
        }
        if (p.Has("scale")) {
            const engine::Vec3 s = p.Vector3("scale");
            // Zero and negative scales are refused on each axis, so [1, 0, 1] is a problem, and so
            // is a NaN.
            if (!(s.x > 0 && s.y > 0 && s.z > 0 && s.x <= 100 && s.y <= 100 && s.z <= 100))
                p.Problem("scale", "every axis must lie above 0..100");
        }
        if (p.Has("rotation")) {
            const engine::Vec3 r = p.Vector3("rotation");
            if (!(std::abs(r.x) <= 360 && std::abs(r.y) <= 360 && std::abs(r.z) <= 360))
                p.Problem("rotation", "every angle must lie in -360..360 degrees");
        }
        if (p.Has("role")) {
            const std::string role = p.String("role");
            const auto& known = KnownRoles();
            if (std::find(known.begin(), known.end(), role) == known.end()) {
                std::string list;
                for (std::string_view r : known) list += (list.empty() ? "" : ", ") + std::string(r);
                p.Problem("role", "unknown role \"" + role + "\"; expected one of " + list);
            }
        }
        if (p.Has("trail")) {
            if (const nlohmann::json* raw = p.Raw("trail"); raw->is_object()) {
                // The nested reader extends the part's path with ".trail", so its messages point
                // at the inner field. Fields left out keep the defaults of ModelTrail.
                engine::FieldReader t(raw, p.Where() + ".trail", {}, problems);
                ModelTrail trail;
                trail.emitting = t.Bool("emitting", trail.emitting);
                trail.time = ReadModelNumber(t, "time", trail.time, 0, 60, true);
                trail.startWidth = ReadModelNumber(t, "startWidth", trail.startWidth, 0, 10);
                trail.endWidth = ReadModelNumber(t, "endWidth", trail.endWidth, 0, 10);
                // A missing colour and a bad one both keep the default here, but the bad one has
                // also added a problem, and that makes Read return nothing.
                trail.startColor = ReadModelColor(t, "startColor").value_or(trail.startColor);
                trail.endColor = ReadModelColor(t, "endColor").value_or(trail.endColor);
                trail.minVertexDistance = ReadModelNumber(t, "minVertexDistance", trail.minVertexDistance, 0, 10, true);
                trail.flatOnGround = t.Bool("flatOnGround", trail.flatOnGround);
                t.Finish();
                e.trail = trail;
            } else {
                p.Problem("trail", "expected an object");
            }
        }
        if (p.Has("bob")) {
            if (const nlohmann::json* raw = p.Raw("bob"); raw->is_object()) {
                engine::FieldReader b(raw, p.Where() + ".bob", {}, problems);
                ModelBob bob;
                bob.direction = b.Vector3("direction", bob.direction);
                bob.amplitude = ReadModelNumber(b, "amplitude", bob.amplitude, 0, 10);
                bob.frequency = ReadModelNumber(b, "frequency", bob.frequency, 0, 60, true);
                b.Finish();
                e.bob = bob;
            } else {
                p.Problem("bob", "expected an object");
            }
        }
        e.shine = ReadModelColor(p, "shine");
        extras.push_back(std::move(e));
    });
    look.extras = std::move(extras);
    if (f.Has("wheels")) {
        if (const nlohmann::json* raw = f.Raw("wheels"); raw->is_object()) {
            engine::FieldReader w(raw, file + ".wheels", {}, problems);
            ModelWheels wheels;
            // An absent radius is reported here because ReadModelNumber would accept the default
            // without a word. The other two wheel fields may be left out.
            if (!w.Has("radius")) w.Problem("radius", "missing field");
            wheels.radius = ReadModelNumber(w, "radius", wheels.radius, 0, 5, true);
            wheels.maxSteeringAngle = ReadModelNumber(w, "maxSteeringAngle", wheels.maxSteeringAngle, 0, 90);
            wheels.steeringSpeed = ReadModelNumber(w, "steeringSpeed", wheels.steeringSpeed, 0, 1000);
            w.Finish();
            look.wheels = wheels;
        } else {
            f.Problem("wheels", "expected an object");
        }
    }
    look.steadyGlow = ReadModelColor(f, "steadyGlow");
    look.sparkleAt = ReadSparkleAt(f);
    f.Finish();
    // Materials: every channel in range, and every part naming one the model has.
    const nlohmann::json* materials = doc.contains("materials") ? &doc["materials"] : nullptr;
    // PrepareModelColors has already turned well-formed colour strings into arrays, so this loop
    // covers both notations; anything that is not an array is passed over.
    for (std::size_t i = 0; materials && materials->is_array() && i < materials->size(); ++i) {
        const nlohmann::json& m = (*materials)[i];
        for (const char* key : {"color", "emission"}) {
            if (!m.is_object() || !m.contains(key) || !m[key].is_array()) continue;
            for (const auto& v : m[key])
                if (v.is_number() && !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0)) {
                    problems.push_back(file + ".materials[" + std::to_string(i) + "]." + key +
                                       ": every channel must lie in 0..1");
                    // One message per colour field is enough, even if several of its channels are
                    // out of range.
                    break;
                }
        }
    }
    for (std::size_t i = 0; i < look.model.parts.size(); ++i) {
        const engine::ModelPart& part = look.model.parts[i];
        const std::string where = file + ".parts[" + std::to_string(i) + "]";
        // A part without a mesh draws nothing and may omit the material, but a material it does
        // name must still exist in the model.
        if (part.mesh && part.material.empty())
            problems.push_back(where + ".material: missing field (a part with a mesh needs one of the model's materials)");
        if (!part.material.empty() && std::none_of(look.model.materials.begin(), look.model.materials.end(),
                                                   [&](const engine::Material& m) { return m.Name() == part.material; }))
            problems.push_back(where + ".material: no material \"" + part.material + "\" in this model");
    }
    // A model is accepted whole or not at all: one problem in an optional field is enough to drop
    // it. If the list held 3 entries on entry and still holds 3, the look is returned.
    if (problems.size() != before) return std::nullopt;
    return look;
}

// Reads the whole folder and returns the problems found; a bad file is skipped and the rest still
// load. Nothing is cleared first, so a second call replaces models of the same name and adds paint
// slots to the sets already there.
std::vector<std::string> ModelLibrary::Load(const std::filesystem::path& assetsDir) {
    // Set before any file is read, and even if all of them fail. Default depends on it: without
    // the flag its own Find would call Default again without end.
    _loaded = true;
    std::vector<std::string> problems;
    const std::vector<std::filesystem::path> files = engine::JsonFilesIn(assetsDir, std::string(Folder), problems);
    const std::filesystem::path paint = assetsDir / PaintFile;
    for (const auto& path : files) {
        const std::string file = std::string(Folder) + "/" + path.filename().string();
        engine::ContentReader reader(path);
        if (!reader.Ok()) {
            problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
            continue;
        }
        const nlohmann::json& doc = *reader.Root().Value();
        // The catalogue's prefabs may live here too (an object tree under "root"): not models.
        if (doc.is_object() && doc.contains("root")) continue;
        // Paths are compared by their text, not by the file they reach, so this match needs
        // JsonFilesIn to form its paths from assetsDir in the same way as `paint`.
        if (path == paint) {
            // {"<set>": {"<slot>": colour, ...}, ...}
            if (!doc.is_object()) {
                problems.push_back(file + ": expected an object of paint sets");
                continue;
            }
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                if (it.key() == "_doc") continue;
                if (!it.value().is_object()) {
                    problems.push_back(file + "." + it.key() + ": expected an object of slot colours");
                    continue;
                }
                engine::FieldReader set(&it.value(), file + "." + it.key(), {}, problems);
                auto& colors = _paint[it.key()];
                // A bad slot colour is reported and left out while the other slots of the set
                // stay, unlike a model, which is refused as a whole.
                for (auto slot = it.value().begin(); slot != it.value().end(); ++slot)
                    if (slot.key() != "_doc")
                        if (std::optional<engine::Color> c = ReadModelColor(set, slot.key())) colors[slot.key()] = *c;
            }
            continue;
        }
        std::optional<ModelLook> look = Read(doc, file, problems);
        if (!look) continue;
        // A file crate.json must carry the name "crate". Otherwise the model is dropped even
        // though Read accepted it, since Find goes by this name.
        if (look->model.name != path.stem().string()) {
            problems.push_back(file + ".name: \"" + look->model.name + "\" differs from the file's name");
            continue;
        }
        // The name is copied out first because the next line moves the look away.
        std::string name = look->model.name;
        _looks[name] = std::move(*look);
    }
    return problems;
}

// Returns null for an unknown name. The pointer leads into the library's own map, so it must not
// be used after the library is gone.
const ModelLook* ModelLibrary::Find(std::string_view name) const {
    if (!_loaded) return Default().Find(name);
    auto it = _looks.find(name);
    return it == _looks.end() ? nullptr : &it->second;
}

const std::map<std::string, engine::Color>* ModelLibrary::PaintSet(std::string_view name) const {
    if (!_loaded) return Default().PaintSet(name);
    auto it = _paint.find(name);
    return it == _paint.end() ? nullptr : &it->second;
}

// Creates the parts under `parent` and returns them in the order of look.model.parts, so an index
// into the model also finds the built object. The world creates the objects; the returned pointers
// do not own them.
std::vector<engine::GameObject*> BuildModelParts(const ModelLook& look, engine::Transform& parent,
                                                 engine::GameObject* visibilityTarget) {
    engine::World& world = parent.gameObject().GetWorld();
    const engine::Model& model = look.model;
    std::vector<engine::GameObject*> built;
    built.reserve(model.parts.size());
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const engine::ModelPart& p = model.parts[i];
        // A look filled in by code has not been through Read, so a negative, later or own index
        // falls back to the model's parent instead of reading past `built`.
        engine::Transform* under =
            p.parent < 0 || p.parent >= static_cast<int>(i) ? &parent : &built[static_cast<std::size_t>(p.parent)]->transform();
        engine::GameObject& go = world.CreateObject(p.name.empty() ? "Part" : p.name, under);
        go.transform().SetLocalPosition(p.position);
        go.transform().SetLocalEulerAngles(p.euler);
        go.transform().SetLocalScale(p.scale);
        built.push_back(&go);
        if (p.mesh) {
            auto& r = go.AddComponent<engine::MeshRenderer>(p.primitive);
            for (const engine::Material& m : model.materials)
                if (m.Name() == p.material) {
                    // The values are copied into the renderer's material, leaving the look
                    // unchanged for the next build. The first material with a matching name wins;
                    // without a match the renderer keeps the material it started with.
                    engine::Material& own = r.GetMaterial();
                    own.SetColor(m.GetColor());
                    own.SetEmission(m.Emission());
                    own.SetBlend(m.Blend());
                    break;
                }
            if (visibilityTarget) r.SetVisibilityTarget(visibilityTarget);
        }
        // Extras may be shorter than the parts list, in which case the remaining parts get neither
        // trail nor bob.
        if (i >= look.extras.size()) continue;
        const ModelPartExtras& e = look.extras[i];
        if (e.trail) {
            auto& trail = go.AddComponent<engine::TrailRenderer>();
            trail.SetFlatOnGround(e.trail->flatOnGround);
            trail.SetEmitting(e.trail->emitting);
            trail.SetTime(e.trail->time);
            trail.SetWidths(e.trail->startWidth, e.trail->endWidth);
            trail.SetColors(e.trail->startColor, e.trail->endColor);
            trail.SetMinVertexDistance(e.trail->minVertexDistance);
        }
        if (e.bob) {
            auto& bob = go.AddComponent<MoveYoYoAnimator>();
            bob.SetDirection(e.bob->direction);
            bob.SetAmplitude(e.bob->amplitude);
            bob.SetFrequency(e.bob->frequency);
        }
    }
    return built;
}

}  // namespace game
