/*
 * Checks the bots' balance table against the other assets it depends on. The table is read first,
 * and problems there end the check, because later steps compare its values. Next come the truck
 * model name, the positions against the world layout, the enemies' trash against the catalogue,
 * and the two animator graphs. Catalogue and graph loads each have their own try block, so a
 * failure in one becomes a problem line and the rest still run.
 */
#include "bots/BotsDataCheck.h"

#include "bots/BotsConfig.h"
#include "bots/EnemiesPlacement.h"
#include "engine/animation/AnimatorController.h"
#include "trash/TrashCatalog.h"
#include "truck/TruckModels.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>

namespace game {

namespace {
// Must agree with the spacing of the world grid: a wrong half size would accept points in a
// neighbouring cell or reject good ones.
constexpr float CellHalf = 60.0f;  // metres: half a location cell of the world grid

// The centre of each location of the world layout, by type name.
std::map<std::string, engine::Vec3> LocationCentres(const std::filesystem::path& file) {
    // An unreadable file or one without a root gives an empty map, and each position checked later
    // is then reported as having no location.
    std::map<std::string, engine::Vec3> out;
    std::ifstream in(file);
    // The last argument turns parse exceptions off; a syntax error yields a discarded value,
    // tested on the next line.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("root")) return out;
    for (const auto& child : doc["root"].value("children", nlohmann::json::array())) {
        if (child.value("name", "") != "Locations") continue;
        for (const auto& location : child.value("children", nlohmann::json::array())) {
            // A location without a position counts as standing at the origin, while one whose list
            // has another length than three is left out.
            auto p = location.value("position", std::vector<float>{0, 0, 0});
            if (p.size() == 3) out[location.value("name", "")] = {p[0], p[1], p[2]};
        }
    }
    return out;
}

// Compares x and z and ignores height. The border itself is outside: with a centre at x = 120, a
// point at 179 passes and one at 180 fails.
bool Inside(engine::Vec3 centre, engine::Vec3 point) {
    return std::abs(point.x - centre.x) < CellHalf && std::abs(point.z - centre.z) < CellHalf;
}

// Name and type must both match, so a trigger with the right name does not satisfy a check for a
// bool.
bool HasParameter(const engine::AnimatorController& graph, const std::string& name, engine::AnimatorParameterType type) {
    for (const auto& p : graph.parameters)
        if (p.name == name && p.type == type) return true;
    return false;
}
}  // namespace

bool CheckBotsData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // The list may already hold problems from other checks, so success is judged by whether it has
    // grown.
    std::size_t before = problems.size();
    const std::string file = (assetsDir / BotsConfig::FileName).string();
    auto problem = [&](const std::string& where, const std::string& text) {
        problems.push_back(file + ": " + where + ": " + text);
    };

    ContentReader reader(assetsDir / BotsConfig::FileName);
    // Read is used in place of Load so that every problem is copied to the list as its own line,
    // with no exception to unpack.
    BotsConfig config = BotsConfig::Read(reader);
    for (const auto& p : reader.Problems()) problems.push_back(p);
    if (!reader.Ok()) return false;

    if (!IsKnownTruckModel(config.TruckBot.Model))
        problem("TruckBot.Model", "unknown truck model \"" + config.TruckBot.Model + "\"");

    auto centres = LocationCentres(assetsDir / "world/world.json");
    // The type's text form is the key into the map, so the location names in the world file must
    // match ToString exactly.
    auto within = [&](LocationType type, engine::Vec3 point, const std::string& where) {
        auto it = centres.find(std::string(ToString(type)));
        if (it == centres.end())
            problem(where, "the world has no location " + std::string(ToString(type)));
        else if (!Inside(it->second, point))
            problem(where, "the point lies outside its location");
    };
    // The spawner settings carry no location of their own; the spawn point is held to POLYGON.
    within(LocationType::POLYGON, config.Spawner.DefaultPosition, "BotSpawner.DefaultPosition");
    for (std::size_t i = 0; i < config.TrashBots.Placements.size(); ++i) {
        const auto& placement = config.TrashBots.Placements[i];
        for (std::size_t j = 0; j < placement.Points.size(); ++j)
            within(placement.Location, placement.Points[j],
                   "TrashBots.Placements[" + std::to_string(i) + "].Points[" + std::to_string(j) + "]");
    }
    within(config.Boss.Location, config.Boss.Position, "Boss.Position");

    // A load holding an enemy's piece is saved by the piece's name and restored from the trash
    // catalogue: the enemy's collectable side must stand there under that name, with the same worth.
    try {
        TrashCatalog catalog = TrashCatalog::Load(assetsDir / TrashCatalog::FileName);
        // The floating-point fields are compared exactly, so both files must give the same number,
        // not merely a close one.
        auto listed = [&](const TrashConfig& own, const std::string& where) {
            const TrashConfig* entry = catalog.FindConfig(own.Name);
            if (!entry)
                problem(where, "\"" + own.Name + "\" is not in " + TrashCatalog::FileName);
            else if (entry->Type != own.Type || entry->Experience != own.Experience || entry->BaseCost != own.BaseCost ||
                     entry->CollectionResistance != own.CollectionResistance ||
                     entry->OccupiedVolumeOfStorage != own.OccupiedVolumeOfStorage)
                problem(where, "differs from \"" + own.Name + "\" in " + TrashCatalog::FileName);
        };
        listed(config.TrashBots.Trash, "TrashBots.Trash");
        listed(config.Boss.Trash, "Boss.Trash");
    } catch (const std::exception& ex) {
        problems.push_back(ex.what());
    }

    // The graph checks mirror the names the trash bot needs: four bool parameters, plus clips for
    // the attack and the death.
    try {
        auto graph = engine::AnimatorController::LoadFile(assetsDir / EnemiesPlacement::TrashBotGraph);
        for (const char* name : {"Idle", "Run", "Attack", "Death"})
            if (!HasParameter(graph, name, engine::AnimatorParameterType::Bool))
                problems.push_back(std::string(EnemiesPlacement::TrashBotGraph) + ": needs the bool parameter \"" + name + "\"");
        for (const char* clip : {"Attack", "Death"})
            if (!graph.FindClip(clip))
                problems.push_back(std::string(EnemiesPlacement::TrashBotGraph) + ": needs the clip \"" + clip + "\"");
    } catch (const std::exception& ex) {
        problems.push_back(ex.what());
    }
    try {
        auto graph = engine::AnimatorController::LoadFile(assetsDir / EnemiesPlacement::BossGraph);
        const std::string g = EnemiesPlacement::BossGraph;
        if (!HasParameter(graph, "IsAlertState", engine::AnimatorParameterType::Bool))
            problems.push_back(g + ": needs the bool parameter \"IsAlertState\"");
        if (!HasParameter(graph, "IsDie", engine::AnimatorParameterType::Trigger))
            problems.push_back(g + ": needs the trigger \"IsDie\"");
        for (const char* state : {"Idle", "Alert"})
            if (!graph.FindState(state)) problems.push_back(g + ": needs the state \"" + state + "\"");
        // Each attack name must exist twice in the boss graph, as a trigger and as a state. One
        // that has the trigger but no state gives a single problem.
        for (std::size_t i = 0; i < config.Boss.Attacks.size(); ++i) {
            const std::string& name = config.Boss.Attacks[i].AttackTriggerName;
            std::string where = "Boss.Attacks[" + std::to_string(i) + "]";
            if (!HasParameter(graph, name, engine::AnimatorParameterType::Trigger))
                problem(where, "the boss graph has no trigger \"" + name + "\"");
            if (!graph.FindState(name)) problem(where, "the boss graph has no attack state \"" + name + "\"");
        }
    } catch (const std::exception& ex) {
        problems.push_back(ex.what());
    }
    return problems.size() == before;
}

}  // namespace game
