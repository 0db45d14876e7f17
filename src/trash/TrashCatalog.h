#pragma once
// TrashCatalog: the authored trash kinds and model pairs (assets/trash/trash.json), loaded strictly.
#include "core/utils/ContentReader.h"
#include "trash/TrashConfig.h"
#include "trash/TrashModelPair.h"

#include <deque>
#include <filesystem>
#include <string_view>
#include <vector>

namespace game {

class TrashCatalog {
public:
    static constexpr const char* FileName = "trash/trash.json";  // under the assets folder

    TrashCatalog() = default;
    TrashCatalog(const TrashCatalog&) = delete;
    TrashCatalog& operator=(const TrashCatalog&) = delete;
    TrashCatalog(TrashCatalog&&) = default;
    TrashCatalog& operator=(TrashCatalog&&) = default;

    // Records every problem on the reader; configs and pairs keep stable addresses.
    static TrashCatalog Read(ContentReader& reader);
    // Throws ContentError listing the problems.
    static TrashCatalog Load(const std::filesystem::path& file);

    // Adds a config (tests and tools); the returned reference stays valid.
    const TrashConfig& AddConfig(TrashConfig config);
    const TrashModelPair& AddPair(TrashModelPair pair);

    const TrashConfig* FindConfig(std::string_view name) const;
    const TrashConfig* FindConfigByType(TrashType type) const;
    const TrashModelPair* FindPair(std::string_view name) const;
    const TrashModelPair* FindPairByType(TrashType type) const;
    const std::deque<TrashConfig>& Configs() const { return _configs; }
    const std::deque<TrashModelPair>& Pairs() const { return _pairs; }

    // The trash model identifiers the game knows how to build.
    static const std::vector<std::string_view>& KnownModels();

private:
    std::deque<TrashConfig> _configs;
    std::deque<TrashModelPair> _pairs;
};

}  // namespace game
