/*
 * Builds GameObject trees from JSON in two passes. TreeBuilder::Fill() walks the descriptions,
 * creates objects and components, records each object's path and queues each component's fields.
 * ReadFields() then works through the queue, when all paths are known, so a field may refer to an
 * object described later. BuildScene() and BuildPrefab() run both passes inside the callback they
 * give to World::Instantiate(). Mistakes go to the caller's list, and building carries on wherever
 * a usable name exists. The queue points into the document, which must stay unchanged until
 * ReadFields() is done.
 */
#include "engine/assets/SceneDocument.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <cmath>
#include <map>

namespace engine {

namespace {

// Transforms stay within this many metres (or degrees, or times) of zero on every axis: the world
// is a few hundred metres across, so anything beyond is a typo.
constexpr double MaxDocumentCoordinate = 10000.0;

// Use one builder per document: call Fill() for each root, then ReadFields() once. The path table
// and the queue are shared by all roots, which is what lets one root refer to another.
class TreeBuilder {
public:
    // World, registry and problem list are kept by reference and must outlive the builder; the
    // file name is the builder's own.
    TreeBuilder(World& world, const ComponentRegistry& registry, std::string file, std::vector<std::string>& problems)
        : _world(world), _registry(registry), _file(std::move(file)), _problems(problems) {}

    // Fills `object` from its description; `path` is its document path.
    void Fill(GameObject& object, const nlohmann::json& d, const std::string& path, bool isRoot) {
        std::string where = _file + ": " + path;
        // emplace() keeps the first entry, so of two siblings with the same name only the first
        // can be found by path. The second is still built.
        _paths.emplace(path, &object);
        for (auto it = d.begin(); it != d.end(); ++it) {
            const std::string& k = it.key();
            // Unknown keys are reported without stopping the object. "surviveSceneChange" is
            // accepted only on scene roots; BuildPrefab() passes false for its root, so there it
            // counts as unknown.
            bool known = k == "name" || k == "tag" || k == "layer" || k == "active" || k == "position" || k == "rotation" ||
                         k == "scale" || k == "components" || k == "children" || k == "_doc" ||
                         (isRoot && k == "surviveSceneChange");
            if (!known) Problem(where + ": unknown key \"" + k + "\"");
        }
        if (d.contains("tag")) {
            if (d["tag"].is_string())
                object.SetTag(d["tag"].get<std::string>());
            else
                Problem(where + ".tag: expected a text");
        }
        if (d.contains("layer")) {
            if (d["layer"].is_number_integer() && d["layer"].get<int>() >= 0 && d["layer"].get<int>() < 32)
                object.SetLayer(d["layer"].get<int>());
            else
                Problem(where + ".layer: expected a whole number 0..31");
        }
        // Shared by the three reads below, since ReadVec3() writes it only when it returns true. A
        // missing or bad entry leaves that part of the transform as it was created.
        Vec3 v;
        if (ReadVec3(d, "position", where, v)) object.transform().SetLocalPosition(v);
        if (ReadVec3(d, "rotation", where, v)) object.transform().SetLocalEulerAngles(v);
        if (ReadVec3(d, "scale", where, v)) object.transform().SetLocalScale(v);
        // Components are queued before the children are walked, so a parent's fields are read
        // before those of its descendants.
        if (d.contains("components")) {
            if (!d["components"].is_array())
                Problem(where + ".components: expected a list");
            else
                for (const auto& c : d["components"]) AddComponent(object, c, where);
        }
        if (d.contains("children")) {
            if (!d["children"].is_array())
                Problem(where + ".children: expected a list");
            else
                for (const auto& c : d["children"]) {
                    std::string name = NameOf(c, where);
                    // NameOf() has already reported the reason. The child's whole subtree is
                    // skipped with it.
                    if (name.empty()) continue;
                    GameObject& child = _world.CreateObject(name, &object.transform());
                    // Paths grow from the root's name: child "Wheel" of root "Truck" is stored as
                    // `Truck/Wheel`.
                    Fill(child, c, path + "/" + name, false);
                }
        }
        if (d.contains("active")) {
            if (d["active"].is_boolean())
                object.SetActive(d["active"].get<bool>());
            else
                Problem(where + ".active: expected true or false");
        }
    }

    // Reads the authored fields of every component made so far.
    void ReadFields() {
        // Only an exact full path matches, beginning with the root's own name; anything else gives
        // nullptr.
        auto lookup = [this](const std::string& p) -> GameObject* {
            auto it = _paths.find(p);
            return it == _paths.end() ? nullptr : it->second;
        };
        for (auto& p : _pending) {
            FieldReader reader(p.fields, p.where, lookup, _problems);
            // An exception from one component becomes a problem text, so that reader is still
            // finished and the remaining components are still read.
            try {
                _registry.Read(p.type, *p.component, reader);
            } catch (const std::exception& ex) {
                Problem(p.where + ": " + ex.what());
            }
            reader.Finish();
        }
        // Drops the pointers into the document and keeps a second call from reading the same
        // fields again.
        _pending.clear();
    }

    // An empty result means the problem is already on the list, so callers just skip the object.
    std::string NameOf(const nlohmann::json& d, const std::string& where) {
        if (!d.is_object()) {
            Problem(where + ": an object description must be a JSON object");
            return {};
        }
        // The order of the tests matters: operator[] on a const object requires the key to exist,
        // and get<std::string>() throws on any other type.
        if (!d.contains("name") || !d["name"].is_string() || d["name"].get<std::string>().empty()) {
            Problem(where + ": an object needs a non-empty \"name\"");
            return {};
        }
        return d["name"].get<std::string>();
    }

    void Problem(std::string text) { _problems.push_back(std::move(text)); }

private:
    // Returns false silently for an absent key and with a problem for a bad one; `out` is
    // untouched in both cases. One bad axis rejects the whole vector: [0, 20000, 0] sets nothing,
    // while [0, 10000, 0] passes because the limit itself is allowed.
    bool ReadVec3(const nlohmann::json& d, const char* key, const std::string& where, Vec3& out) {
        if (!d.contains(key)) return false;
        const auto& v = d[key];
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            Problem(where + "." + key + ": expected [x, y, z]");
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            const double c = v[i].get<double>();
            if (!std::isfinite(c) || std::abs(c) > MaxDocumentCoordinate) {
                Problem(where + "." + key + ": " + v.dump() + " is outside -10000..10000 on some axis");
                return false;
            }
        }
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        return true;
    }

    // Creates the component at once but leaves its fields to ReadFields(). Stray keys are reported
    // before creation, so they show up even when the type is unknown.
    void AddComponent(GameObject& object, const nlohmann::json& c, const std::string& where) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Problem(where + ": a component needs a \"type\" text");
            return;
        }
        std::string type = c["type"].get<std::string>();
        std::string cwhere = where + ": " + type;
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "type" && it.key() != "fields" && it.key() != "_doc")
                Problem(cwhere + ": unknown key \"" + it.key() + "\"");
        Component* comp = _registry.Create(type, object);
        if (!comp) {
            Problem(cwhere + ": unknown component type");
            return;
        }
        // The fields are kept as a pointer into the document, or nullptr when the description has
        // none.
        _pending.push_back({comp, type, c.contains("fields") ? &c["fields"] : nullptr, cwhere});
    }

    // A component waiting for its fields. The type name is kept because the registry needs it
    // again to read them, and `where` is the prefix for its problem texts.
    struct Pending {
        Component* component;
        std::string type;
        const nlohmann::json* fields;
        std::string where;
    };
    World& _world;
    const ComponentRegistry& _registry;
    std::string _file;
    std::vector<std::string>& _problems;
    // Full document path to object; the pointers do not own anything.
    std::map<std::string, GameObject*> _paths;
    std::vector<Pending> _pending;
};

}  // namespace

std::vector<GameObject*> SceneDocument::BuildScene(World& world, const ComponentRegistry& registry, const nlohmann::json& doc,
                                                   const std::string& file, Scene& scene, std::vector<std::string>& problems) {
    std::vector<GameObject*> roots;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        problems.push_back(file + ": a scene document is an object with an \"objects\" list");
        return roots;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "_doc") problems.push_back(file + ": unknown key \"" + it.key() + "\"");
    TreeBuilder builder(world, registry, file, problems);
    // Runs parallel to `roots`: both grow only for named objects, so index i means the same object
    // in each.
    std::vector<bool> survive;
    // The whole scene is built under one temporary holder, so every object is awoken and enabled
    // only after all of them exist and all references are resolved; the roots are then freed.
    GameObject& holder = world.Instantiate(
        "<scene>",
        [&](GameObject& h) {
            for (const auto& d : doc["objects"]) {
                std::string name = builder.NameOf(d, file + ": objects");
                if (name.empty()) continue;
                GameObject& root = world.CreateObject(name, &h.transform());
                builder.Fill(root, d, name, true);
                roots.push_back(&root);
                bool s = d.contains("surviveSceneChange") && d["surviveSceneChange"].is_boolean() &&
                         d["surviveSceneChange"].get<bool>();
                survive.push_back(s);
            }
            // Called once after the loop, not per root, so that references from the first root to
            // the last one resolve.
            builder.ReadFields();
        },
        nullptr, nullptr, &scene);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // Detaching comes before the holder is destroyed below, so that the roots are no longer
        // part of its tree.
        roots[i]->transform().SetParent(nullptr, true);
        if (survive[i]) world.DontDestroyOnLoad(*roots[i]);
    }
    world.DestroyImmediate(holder);
    return roots;
}

GameObject* SceneDocument::BuildPrefab(World& world, const ComponentRegistry& registry, const nlohmann::json& doc,
                                       const std::string& file, Transform* parent, Container* container,
                                       std::vector<std::string>& problems) {
    if (!doc.is_object() || !doc.contains("root")) {
        problems.push_back(file + ": a prefab document is an object with a \"root\" object");
        return nullptr;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "root" && it.key() != "_doc") problems.push_back(file + ": unknown key \"" + it.key() + "\"");
    TreeBuilder builder(world, registry, file, problems);
    std::string name = builder.NameOf(doc["root"], file + ": root");
    // The name is needed before anything is created, so a root without one leaves the world
    // untouched.
    if (name.empty()) return nullptr;
    return &world.Instantiate(
        name,
        [&](GameObject& root) {
            builder.Fill(root, doc["root"], name, false);
            // Field problems do not change the result: the object is returned, and callers must
            // look at `problems` to learn of them.
            builder.ReadFields();
        },
        parent, container);
}

}  // namespace engine
