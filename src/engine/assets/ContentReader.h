#pragma once
// ContentReader: strict reading of one authored JSON file. Every problem names the file, the
// path inside the document and what is wrong; reading goes on so one pass reports them all.
// The component field reader of scene and prefab documents words its problems the same way.
#include "engine/base/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Thrown when an authored file has problems; what() lists them one a line.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> problems);
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::vector<std::string> _problems;
};

class ContentReader;

// A value at a path inside an authored document. Accessors on a missing or mistyped value
// record a problem and return a neutral fallback, so callers read straight through.
class ContentNode {
public:
    ContentNode(ContentReader& reader, const nlohmann::json* value, std::string path);

    bool IsValid() const { return _value != nullptr; }
    // The value itself (null when missing), for a reader that hands it on whole.
    const nlohmann::json* Value() const { return _value; }
    const std::string& Path() const { return _path; }

    // Objects. Keys named "_doc" hold documentation and are ignored (string or list of strings).
    bool IsObject() const;
    bool Has(std::string_view key) const;
    ContentNode Field(std::string_view key) const;  // missing: "missing field"
    // The keys of an object (without "_doc"), in file order; none for any other value.
    std::vector<std::string> Keys() const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;  // others: "unknown key"

    // Arrays.
    std::vector<ContentNode> Items(std::size_t minCount = 0) const;

    // Scalars, with inclusive ranges.
    std::int64_t AsInt64(std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                         std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    double AsDouble(double min = -std::numeric_limits<double>::max(), double max = std::numeric_limits<double>::max()) const;
    float AsFloat(float min = -std::numeric_limits<float>::max(), float max = std::numeric_limits<float>::max()) const;
    bool AsBool() const;
    std::string AsString(bool allowEmpty = true) const;
    // [x, y, z], each within [min, max]; anything else is "expected [x, y, z]" and (0, 0, 0).
    Vec3 AsVec3(float min = -std::numeric_limits<float>::max(), float max = std::numeric_limits<float>::max()) const;
    // [r, g, b] or [r, g, b, a], each 0..1 (alpha 1 when left out); anything else is a problem and white.
    Color AsColor() const;

    void Problem(std::string_view text) const;

    // A value as a problem quotes it: its JSON text, shortened.
    static std::string Describe(const nlohmann::json& v);

private:
    ContentReader* _reader;
    const nlohmann::json* _value;
    std::string _path;
};

class ContentReader {
public:
    // Reads and parses the file; a missing or malformed file is recorded as a problem.
    explicit ContentReader(const std::filesystem::path& file);
    // Parses text given directly (tests); name stands for the file in messages.
    static ContentReader FromText(std::string_view text, std::string name);

    ContentNode Root();
    void Problem(const std::string& path, std::string_view text);

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& Problems() const { return _problems; }
    bool Ok() const { return _problems.empty(); }
    void ThrowIfProblems() const;

private:
    ContentReader() = default;
    void Parse(std::string_view text);

    std::string _name;
    nlohmann::json _doc;
    bool _parsed = false;
    std::vector<std::string> _problems;
};

}  // namespace engine
