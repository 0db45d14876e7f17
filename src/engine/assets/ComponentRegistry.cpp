/*
 * Turns the JSON fields of a component into typed values, and creates components by registered
 * type name. Each typed read goes through Get, which notes the name as asked for, then checks the
 * JSON type; a mismatch adds a line to the caller's problem list and yields the fallback, so one
 * pass can gather many problems. Finish compares the document's keys with the noted names, so it
 * has to come after the last read. In the registry, Create runs the stored factory and Read then
 * hands the new component and a FieldReader to the type's reader.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/assets/ContentReader.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Positions, sizes and directions in documents stay within this many metres of the origin on every
// axis (as scene transforms do): the world is a few hundred metres across, so beyond is a typo.
constexpr float MaxCoordinate = 10000.0f;

// The strict reader's wording: what was expected and what the document holds.
std::string Found(const std::string& expected, const nlohmann::json& value) {
    return expected + ", found " + ContentNode::Describe(value);
}
}  // namespace

FieldReader::FieldReader(const nlohmann::json* fields, std::string where, ObjectLookup lookup, std::vector<std::string>& problems)
    : _fields(fields), _where(std::move(where)), _lookup(std::move(lookup)), _problems(problems) {
    // A null pointer is accepted silently and makes every read return its fallback. A value that
    // isn't an object is reported once here and then treated the same way, so later reads and
    // Finish add no follow-up problems.
    if (_fields && !_fields->is_object()) {
        _problems.push_back(_where + ": \"fields\": expected an object, found " + ContentNode::Describe(*_fields));
        _fields = nullptr;
    }
}

// Doesn't mark the name as read: a field that is only tested with Has still counts as unknown in
// Finish.
bool FieldReader::Has(const std::string& name) const { return _fields && _fields->contains(name); }

const nlohmann::json* FieldReader::Get(const std::string& name) {
    // Noted before the lookup and before any type check, so a field with a wrong value is reported
    // for its type only and not again as unknown.
    _read.push_back(name);
    if (!_fields) return nullptr;
    auto it = _fields->find(name);
    return it == _fields->end() ? nullptr : &*it;
}

void FieldReader::Problem(const std::string& field, const std::string& text) {
    _problems.push_back(_where + "." + field + ": " + text);
}

float FieldReader::Float(const std::string& name, float fallback) { return static_cast<float>(Double(name, fallback)); }

double FieldReader::Double(const std::string& name, double fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    if (!v->is_number()) {
        Problem(name, Found("expected a number", *v));
        return fallback;
    }
    return v->get<double>();
}

int FieldReader::Int(const std::string& name, int fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    // The parser stores 3.0 as a floating-point number, so 3 passes and 3.0 is reported.
    if (!v->is_number_integer()) {
        Problem(name, Found("expected a whole number", *v));
        return fallback;
    }
    return v->get<int>();
}

bool FieldReader::Bool(const std::string& name, bool fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Problem(name, Found("expected true or false", *v));
        return fallback;
    }
    return v->get<bool>();
}

std::string FieldReader::String(const std::string& name, const std::string& fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    if (!v->is_string()) {
        Problem(name, Found("expected a text", *v));
        return fallback;
    }
    return v->get<std::string>();
}

namespace {
// Needs exactly n numbers. On failure out may be partly overwritten, so callers must drop it and
// use their fallback.
bool Numbers(const nlohmann::json& v, std::size_t n, float* out) {
    if (!v.is_array() || v.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

Vec2 FieldReader::Vector2(const std::string& name, Vec2 fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    float f[2];
    if (!Numbers(*v, 2, f)) {
        Problem(name, Found("expected [x, y]", *v));
        return fallback;
    }
    return {f[0], f[1]};
}

Vec3 FieldReader::Vector3(const std::string& name, Vec3 fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    float f[3];
    if (!Numbers(*v, 3, f)) {
        Problem(name, Found("expected [x, y, z]", *v));
        return fallback;
    }
    // The finite test is needed beside the range test because a comparison with NaN is false and
    // would let it through. 10000 is accepted, 10001 is reported, and one bad axis rejects the
    // whole vector.
    for (float c : f)
        if (!std::isfinite(c) || std::abs(c) > MaxCoordinate) {
            Problem(name, v->dump() + " is outside -10000..10000 on some axis");
            return fallback;
        }
    return {f[0], f[1], f[2]};
}

Color FieldReader::ColorValue(const std::string& name, Color fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    // Alpha starts at 1 for the three-number form: with [0.2, 0.4, 0.6] the four-number attempt
    // fails on size before writing anything, and the second attempt fills only the first three
    // slots.
    float f[4] = {0, 0, 0, 1};
    if (!Numbers(*v, 4, f) && !Numbers(*v, 3, f)) {
        Problem(name, Found("expected [r, g, b] or [r, g, b, a]", *v));
        return fallback;
    }
    return Color{f[0], f[1], f[2], f[3]};
}

GameObject* FieldReader::Object(const std::string& name) {
    const auto* v = Get(name);
    // An explicit null means "no reference" and is not a problem, unlike in the lists read by
    // Objects, where a null entry is reported.
    if (!v || v->is_null()) return nullptr;
    // Exactly one key: anything beside "ref" is a typo or a field put in the wrong place.
    if (!v->is_object() || v->size() != 1 || !v->contains("ref") || !(*v)["ref"].is_string()) {
        Problem(name, Found("expected {\"ref\": \"<object path>\"}", *v));
        return nullptr;
    }
    std::string path = (*v)["ref"].get<std::string>();
    // Calling an empty std::function throws, so a reader without a lookup resolves nothing and
    // reports the path instead.
    GameObject* o = _lookup ? _lookup(path) : nullptr;
    if (!o) Problem(name, "no object at \"" + path + "\" in this document");
    return o;
}

std::vector<GameObject*> FieldReader::Objects(const std::string& name, ObjectLookup lookup) {
    std::vector<GameObject*> out;
    const auto* v = Get(name);
    if (!v) return out;
    if (!v->is_array()) {
        Problem(name, Found("expected a list of {\"ref\": \"<object path>\"}", *v));
        return out;
    }
    const ObjectLookup& find = lookup ? lookup : _lookup;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const auto& item = (*v)[i];
        // Gives problems the entry's position, such as "targets[2]". Bad entries are skipped, so
        // positions in the result can differ from those in the document.
        const std::string where = name + "[" + std::to_string(i) + "]";
        if (!item.is_object() || item.size() != 1 || !item.contains("ref") || !item["ref"].is_string()) {
            Problem(where, Found("expected {\"ref\": \"<object path>\"}", item));
            continue;
        }
        const std::string path = item["ref"].get<std::string>();
        if (GameObject* o = find ? find(path) : nullptr)
            out.push_back(o);
        else
            Problem(where, "no object at \"" + path + "\" in this document");
    }
    return out;
}

Vec2 FieldReader::Range(const std::string& name, Vec2 fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    // A single number such as 3 becomes (3, 3).
    if (v->is_number()) return {v->get<float>(), v->get<float>()};
    float f[2];
    if (!Numbers(*v, 2, f)) {
        Problem(name, Found("expected a number or [min, max]", *v));
        return fallback;
    }
    return {f[0], f[1]};
}

std::vector<FieldReader> FieldReader::Items(const std::string& name, ObjectLookup lookup) {
    std::vector<FieldReader> items;
    const auto* v = Get(name);
    if (!v) return items;
    if (!v->is_array()) {
        Problem(name, Found("expected a list", *v));
        return items;
    }
    for (std::size_t i = 0; i < v->size(); ++i) {
        const std::string where = name + "[" + std::to_string(i) + "]";
        if (!(*v)[i].is_object()) {
            Problem(where, Found("expected an object", (*v)[i]));
            continue;
        }
        // Each entry's reader points into this document and shares the problem list, so both must
        // outlive it. It keeps its own list of read names, which is why this reader's Finish
        // doesn't check the keys inside entries.
        items.emplace_back(&(*v)[i], _where + "." + where, lookup ? lookup : _lookup, _problems);
    }
    return items;
}

const nlohmann::json* FieldReader::Raw(const std::string& name) { return Get(name); }

void FieldReader::Finish() {
    if (!_fields) return;
    for (auto it = _fields->begin(); it != _fields->end(); ++it) {
        // "_doc" is accepted in any fields object without being read.
        if (it.key() == "_doc") continue;
        if (std::find(_read.begin(), _read.end(), it.key()) == _read.end())
            _problems.push_back(_where + ": unknown key \"" + it.key() + "\"");
    }
}

Component* ComponentRegistry::Create(const std::string& typeName, GameObject& object) const {
    auto it = _entries.find(typeName);
    // An unknown type leaves the object unchanged.
    return it == _entries.end() ? nullptr : &it->second.factory(object);
}

// The component must have been created under the same typeName: the stored reader casts it to the
// registered type without a check. Unknown types and types registered without a reader are passed
// over silently.
void ComponentRegistry::Read(const std::string& typeName, Component& component, FieldReader& fields) const {
    auto it = _entries.find(typeName);
    if (it != _entries.end() && it->second.reader) it->second.reader(component, fields);
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> out;
    // The map is ordered by key, so the names come out sorted.
    for (const auto& [k, v] : _entries) out.push_back(k);
    return out;
}

}  // namespace engine
