/*
 * Keeps typed settings in a map and carries them to and from one JSON file. Load refills the map
 * from disk; the setters and deletes touch only the map and mark it dirty; Save writes the whole
 * map back and clears the mark once the write succeeds. A getter returns the caller's fallback
 * when the key is absent or holds a type it cannot convert. With an empty path, values live in
 * memory only.
 */
#include "engine/base/Preferences.h"

#include "engine/base/DataFile.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace engine {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {}

void Preferences::Load() {
    _values.clear();
    if (_file.empty()) return;
    std::error_code ec;
    // A handful of settings: anything near a megabyte is not ours.
    const DataFileRead read = ReadDataFile(_file, 1 << 20);
    // The one read failure that is not treated as damage; other failures throw below and end in
    // the handler that moves the file aside.
    if (read.status == DataFileRead::Status::Missing) return;
    try {
        if (!read.Ok()) throw std::runtime_error(read.error);
        auto doc = nlohmann::json::parse(read.bytes);
        if (!doc.is_object()) throw std::runtime_error("top level is not an object");
        for (auto& [key, v] : doc.items()) {
            // Integers are tested first because is_number() accepts them too: 3 loads as an
            // integer, 3.0 as a double. A boolean, null, array or object rejects the whole file.
            if (v.is_number_integer())
                _values[key] = v.get<std::int64_t>();
            else if (v.is_number())
                _values[key] = v.get<double>();
            else if (v.is_string())
                _values[key] = v.get<std::string>();
            else
                throw std::runtime_error("value of \"" + key + "\" is not a number or text");
        }
    } catch (const std::exception& e) {
        // Drops the keys stored before the failure, so a damaged file never leaves a partial mix
        // of settings.
        _values.clear();
        auto stamp =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        auto aside = _file;
        aside += ".corrupt-" + std::to_string(stamp);
        std::filesystem::rename(_file, aside, ec);
        Log::Error("[Preferences] {} is unreadable ({}); defaults are used and the file was kept as {}", _file.string(), e.what(),
                   aside.string());
    }
    _dirty = false;
}

void Preferences::Save() const {
    if (_file.empty()) {
        _dirty = false;
        return;
    }
    nlohmann::json doc = nlohmann::json::object();
    // Each variant alternative is written as its own JSON type, which lets Load restore the same
    // alternative.
    for (auto& entry : _values) std::visit([&](auto& x) { doc[entry.first] = x; }, entry.second);
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    std::string error;
    // A failed write leaves the dirty mark set, so the next SaveIfDirty tries again.
    if (!WriteDataFileAtomically(_file, doc.dump(2) + "\n", &error))
        Log::Error("[Preferences] cannot write {}: {}", _file.string(), error);
    else
        _dirty = false;
}

void Preferences::SaveIfDirty() {
    if (_dirty) Save();
}

bool Preferences::HasKey(const std::string& key) const { return _values.count(key) != 0; }
// Erasing an absent key causes no write, and |= keeps a mark set by an earlier change.
void Preferences::DeleteKey(const std::string& key) { _dirty |= _values.erase(key) != 0; }
void Preferences::DeleteAll() {
    _values.clear();
    _dirty = true;
}

std::int64_t Preferences::GetInt(const std::string& key, std::int64_t fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto p = std::get_if<std::int64_t>(&it->second)) return *p;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto d = std::get_if<double>(&it->second)) return static_cast<std::int64_t>(*d);
    return fallback;
}
void Preferences::SetInt(const std::string& key, std::int64_t value) {
    _values[key] = value;
    _dirty = true;
}
float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto d = std::get_if<double>(&it->second)) return static_cast<float>(*d);
    if (auto p = std::get_if<std::int64_t>(&it->second)) return static_cast<float>(*p);
    return fallback;
}
void Preferences::SetFloat(const std::string& key, float value) {
    // The variant has no float alternative; widening to double is exact, so GetFloat returns the
    // same value.
    _values[key] = static_cast<double>(value);
    _dirty = true;
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    _dirty = true;
}

}  // namespace engine
