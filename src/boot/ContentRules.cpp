#include "boot/ContentRules.h"

#include "world/LocationType.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <string_view>

namespace game {

namespace {

// Beyond any authored number, short of the magnitudes where sums and timers stop meaning anything.
constexpr double Magnitude = 1e9;

bool NameHas(std::string_view key, std::initializer_list<std::string_view> words) {
    std::string lower(key);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

struct Range {
    double min;
    double max;
    bool openMin;  // min itself is refused
};

// The range of a number by the name of its field. Rates ("rateOverTime") are counts per second,
// not times, and may be none.
Range RangeOf(std::string_view key) {
    if (NameHas(key, {"rate"})) return {0, Magnitude, false};
    if (NameHas(key, {"frequency", "interval", "period", "cooldown", "lifetime", "duration"})) return {0, Magnitude, true};
    if (NameHas(key, {"time", "delay", "seconds"})) return {0, Magnitude, false};
    return {-Magnitude, Magnitude, false};
}

void Walk(const nlohmann::json& node, const std::string& key, const std::string& path, const std::string& file,
          std::vector<std::string>& problems) {
    if (node.is_object()) {
        // A reference to an object of the document is {"ref": path} and nothing else, however its
        // reader takes it apart: anything beside is a typo or a field put in the wrong place.
        if (node.contains("ref") && node["ref"].is_string())
            for (auto it = node.begin(); it != node.end(); ++it)
                if (it.key() != "ref")
                    problems.push_back(fmt::format("{}: {}: unknown key \"{}\" beside \"ref\"", file, path, it.key()));
        for (auto it = node.begin(); it != node.end(); ++it)
            if (it.key() != "_doc") Walk(it.value(), it.key(), path + "." + it.key(), file, problems);
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) Walk(node[i], key, fmt::format("{}[{}]", path, i), file, problems);
    } else if (node.is_number()) {
        const double v = node.get<double>();
        const Range r = RangeOf(key);
        if (!(v >= r.min && v <= r.max) || (r.openMin && v == r.min))
            problems.push_back(fmt::format("{}: {}: {} is outside {}..{}{}", file, path, node.dump(), r.min, r.max,
                                           r.openMin ? " (and not 0)" : ""));
    }
}

nlohmann::json ReadDocument(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

void CheckContentRanges(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator it(assetsDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const nlohmann::json doc = ReadDocument(f);
        if (doc.is_discarded()) continue;  // reported by the file's own reader
        Walk(doc, {}, "$", f.lexically_relative(assetsDir).generic_string(), problems);
    }
}

void CheckContentReferences(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    const nlohmann::json boosts = ReadDocument(assetsDir / "monetization" / "world_boosts.json");
    if (boosts.is_object() && boosts.contains("SpawnPositions") && boosts["SpawnPositions"].is_array()) {
        const auto& spots = boosts["SpawnPositions"];
        for (std::size_t i = 0; i < spots.size(); ++i) {
            if (!spots[i].is_object() || !spots[i].contains("Location") || !spots[i]["Location"].is_string()) continue;
            const std::string name = spots[i]["Location"].get<std::string>();
            if (!ParseLocationType(name))
                problems.push_back(
                    fmt::format("monetization/world_boosts.json: $.SpawnPositions[{}].Location: no location \"{}\"", i, name));
        }
    }
    const nlohmann::json bonuses = ReadDocument(assetsDir / "bonuses" / "bonuses.json");
    if (bonuses.is_object() && bonuses.contains("Bonuses") && bonuses["Bonuses"].is_array()) {
        // Two one-time bonuses under one SaveId would share their completion: collecting one
        // would remove the other for good.
        std::map<std::string, std::size_t> owners;
        const auto& list = bonuses["Bonuses"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& b = list[i];
            if (!b.is_object() || !b.value("OneTime", false) || !b.contains("SaveId") || !b["SaveId"].is_string()) continue;
            const std::string id = b["SaveId"].get<std::string>();
            if (auto [it, added] = owners.emplace(id, i); !added)
                problems.push_back(fmt::format(
                    "bonuses/bonuses.json: $.Bonuses[{}].SaveId: \"{}\" is also the SaveId of $.Bonuses[{}]", i, id, it->second));
        }
    }
}

}  // namespace game
