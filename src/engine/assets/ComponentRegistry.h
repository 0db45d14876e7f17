#pragma once
// ComponentRegistry: maps a component type name used in scene and prefab documents to a factory
// and a reader of its authored fields. FieldReader gives the reader typed, strict access to one
// component's "fields" object; every problem names the file, the object and the field.
#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Component;

// Finds objects of the document being built by path ("Root/Child/Grandchild").
using ObjectLookup = std::function<GameObject*(const std::string& path)>;

class FieldReader {
public:
    FieldReader(const nlohmann::json* fields, std::string where, ObjectLookup lookup, std::vector<std::string>& problems);

    bool Has(const std::string& name) const;
    float Float(const std::string& name, float fallback = 0.0f);
    double Double(const std::string& name, double fallback = 0.0);
    int Int(const std::string& name, int fallback = 0);
    bool Bool(const std::string& name, bool fallback = false);
    std::string String(const std::string& name, const std::string& fallback = {});
    Vec2 Vector2(const std::string& name, Vec2 fallback = {});
    Vec3 Vector3(const std::string& name, Vec3 fallback = {});
    Color ColorValue(const std::string& name, Color fallback = {});
    // {"ref": "Root/Child"}: another object of the same document (null when absent or unknown).
    GameObject* Object(const std::string& name);
    // [{"ref": …}, …]: objects of the same document, in order; `lookup` resolves the paths (this
    // document's lookup when empty). Entries that resolve to nothing are reported and left out.
    std::vector<GameObject*> Objects(const std::string& name, ObjectLookup lookup = {});
    // [{"ref": …}, …]: the component T of each referenced object, in order; an object without one is
    // reported and left out, as is an entry that resolves to nothing.
    template <typename T>
    std::vector<T*> ComponentRefs(const std::string& name, ObjectLookup lookup = {}) {
        std::vector<T*> out;
        for (GameObject* o : Objects(name, std::move(lookup))) {
            if (T* c = o->GetComponent<T>())
                out.push_back(c);
            else
                Problem(name, "the referenced object \"" + o->Name() + "\" has no such component");
        }
        return out;
    }
    template <typename T>
    T* ComponentRef(const std::string& name) {
        GameObject* o = Object(name);
        if (!o) return nullptr;
        T* c = o->GetComponent<T>();
        if (!c) Problem(name, "the referenced object \"" + o->Name() + "\" has no such component");
        return c;
    }
    // An enumeration member by its name; an unknown name is reported with the accepted ones.
    template <typename E>
    void Enum(const std::string& name, E& out) {
        if (!Has(name)) return;
        if (std::optional<E> member = ParseEnum<E>(String(name))) {
            out = *member;
            return;
        }
        constexpr auto members = EnumMembers<E>();
        std::string expected;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0) expected += i + 1 == members.size() ? " or " : ", ";
            expected += EnumName(members[i]);
        }
        Problem(name, "expected " + expected);
    }
    // A number for both ends or [min, max], as (min, max).
    Vec2 Range(const std::string& name, Vec2 fallback);
    // A list of records: one reader per entry ("<where>.<name>[i]"), reporting into the same
    // problems. A missing field gives none; anything but a list of objects is reported. Call
    // Finish() on each entry to report its unknown fields. `lookup` resolves the entries'
    // references (this document's lookup when empty).
    std::vector<FieldReader> Items(const std::string& name, ObjectLookup lookup = {});
    // The raw value (marks the field as read); lists and records read better through Items/Objects.
    const nlohmann::json* Raw(const std::string& name);

    void Problem(const std::string& field, const std::string& text);
    // Records every field that no read asked for as unknown.
    void Finish();
    const std::string& Where() const { return _where; }
    // The document's object lookup, for readers of nested records that hold references.
    const ObjectLookup& Lookup() const { return _lookup; }

private:
    const nlohmann::json* Get(const std::string& name);
    const nlohmann::json* _fields;
    std::string _where;
    ObjectLookup _lookup;
    std::vector<std::string>& _problems;
    std::vector<std::string> _read;
};

class ComponentRegistry {
public:
    using Factory = std::function<Component&(GameObject&)>;
    using Reader = std::function<void(Component&, FieldReader&)>;

    // Registers T under `typeName`; `read` (optional) reads its authored fields.
    template <typename T>
    void Register(const std::string& typeName, std::function<void(T&, FieldReader&)> read = {}) {
        Entry e;
        e.factory = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
        if (read) e.reader = [read](Component& c, FieldReader& f) { read(static_cast<T&>(c), f); };
        _entries[typeName] = std::move(e);
    }
    bool Has(const std::string& typeName) const { return _entries.count(typeName) != 0; }
    // Adds the component to the object; nullptr for an unknown type.
    Component* Create(const std::string& typeName, GameObject& object) const;
    // Runs the type's reader (nothing for types without authored fields).
    void Read(const std::string& typeName, Component& component, FieldReader& fields) const;
    std::vector<std::string> TypeNames() const;

private:
    struct Entry {
        Factory factory;
        Reader reader;
    };
    std::map<std::string, Entry> _entries;
};

}  // namespace engine
