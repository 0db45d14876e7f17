#pragma once
// Preferences: the device-settings store (typed key-value JSON file, written atomically).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Preferences {
public:
    // An empty path keeps values in memory only (tests, benchmarks).
    explicit Preferences(std::filesystem::path file = {});

    // Reads the file. A missing file gives no keys; a corrupt one is reported, moved aside
    // (".corrupt-<timestamp>") and the defaults are used.
    void Load();
    // Writes through a temporary file and rename, so a crash never leaves half a file.
    void Save() const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
    void SetInt(const std::string& key, std::int64_t value);
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, const std::string& value);

    // Saves when something changed since the last save (called on pause and quit).
    void SaveIfDirty();
    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    mutable bool _dirty = false;
};

}  // namespace engine
