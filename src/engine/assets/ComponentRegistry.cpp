#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

namespace engine {

FieldReader::FieldReader(const nlohmann::json* fields, std::string where, ObjectLookup lookup,
                         std::vector<std::string>& problems)
    : _fields(fields), _where(std::move(where)), _lookup(std::move(lookup)), _problems(problems) {
    if (_fields && !_fields->is_object()) {
        _problems.push_back(_where + ": \"fields\" must be an object");
        _fields = nullptr;
    }
}

bool FieldReader::Has(const std::string& name) const { return _fields && _fields->contains(name); }

const nlohmann::json* FieldReader::Get(const std::string& name) {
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
        Problem(name, "expected a number");
        return fallback;
    }
    return v->get<double>();
}

int FieldReader::Int(const std::string& name, int fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    if (!v->is_number_integer()) {
        Problem(name, "expected a whole number");
        return fallback;
    }
    return v->get<int>();
}

bool FieldReader::Bool(const std::string& name, bool fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Problem(name, "expected true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string FieldReader::String(const std::string& name, const std::string& fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    if (!v->is_string()) {
        Problem(name, "expected a text");
        return fallback;
    }
    return v->get<std::string>();
}

namespace {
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
        Problem(name, "expected [x, y]");
        return fallback;
    }
    return {f[0], f[1]};
}

Vec3 FieldReader::Vector3(const std::string& name, Vec3 fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    float f[3];
    if (!Numbers(*v, 3, f)) {
        Problem(name, "expected [x, y, z]");
        return fallback;
    }
    return {f[0], f[1], f[2]};
}

Color FieldReader::ColorValue(const std::string& name, Color fallback) {
    const auto* v = Get(name);
    if (!v) return fallback;
    float f[4] = {0, 0, 0, 1};
    if (!Numbers(*v, 4, f) && !Numbers(*v, 3, f)) {
        Problem(name, "expected [r, g, b] or [r, g, b, a]");
        return fallback;
    }
    return Color{f[0], f[1], f[2], f[3]};
}

GameObject* FieldReader::Object(const std::string& name) {
    const auto* v = Get(name);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_object() || !v->contains("ref") || !(*v)["ref"].is_string()) {
        Problem(name, "expected {\"ref\": \"<object path>\"}");
        return nullptr;
    }
    std::string path = (*v)["ref"].get<std::string>();
    GameObject* o = _lookup ? _lookup(path) : nullptr;
    if (!o) Problem(name, "no object at \"" + path + "\" in this document");
    return o;
}

const nlohmann::json* FieldReader::Raw(const std::string& name) { return Get(name); }

void FieldReader::Finish() {
    if (!_fields) return;
    for (auto it = _fields->begin(); it != _fields->end(); ++it) {
        if (it.key() == "_doc") continue;
        if (std::find(_read.begin(), _read.end(), it.key()) == _read.end()) Problem(it.key(), "unknown field");
    }
}

Component* ComponentRegistry::Create(const std::string& typeName, GameObject& object) const {
    auto it = _entries.find(typeName);
    return it == _entries.end() ? nullptr : &it->second.factory(object);
}

void ComponentRegistry::Read(const std::string& typeName, Component& component, FieldReader& fields) const {
    auto it = _entries.find(typeName);
    if (it != _entries.end() && it->second.reader) it->second.reader(component, fields);
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : _entries) out.push_back(k);
    return out;
}

}  // namespace engine
