/*
 * Checks the world by building its default layout in a scratch world and then walking the
 * resulting locations, gates and spawners. The trash catalogue and the level count are read first,
 * because the build and the level test use them. Problems are added to the caller's list, and the
 * result depends on whether that list grew.
 */
#include "boot/WorldDataCheck.h"

#include "boot/BootComponents.h"
#include "economy/ExperienceData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/CompositeSpawner.h"
#include "trash/TrashCatalog.h"
#include "trash/TrashSpawnerDisposable.h"
#include "world/DoorComponents.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"
#include "world/LocationGatesController.h"
#include "world/LocationInstaller.h"
#include "world/SpawnerConfigs.h"
#include "world/WorldComponents.h"

#include <fstream>
#include <map>
#include <set>

namespace game {

bool CheckWorldData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // The list may already hold problems from other checks, so only growth from this size counts.
    const std::size_t before = problems.size();
    const std::string file = LocationInstaller::DefaultLayout;
    auto problem = [&](const std::string& text) { problems.push_back(file + ": " + text); };

    TrashCatalog catalog;
    {
        ContentReader reader(assetsDir / TrashCatalog::FileName);
        catalog = TrashCatalog::Read(reader);
        if (!reader.Ok())
            problems.push_back(std::string(TrashCatalog::FileName) + ": not usable, so the spawner plans are not checked");
    }
    // Used when the experience table can't be loaded, so the opening levels are still tested,
    // against 1..9. A table of 12 entries gives 1..12.
    int maxLevel = 9;
    try {
        maxLevel = static_cast<int>(ExperienceData::Load(assetsDir / ExperienceData::FileName).NecessaryExpForLevel().size());
    } catch (const std::exception&) {
        // The economy check reports the table itself.
    }

    engine::ComponentRegistry registry;
    RegisterBootComponents(registry);
    RegisterWorldComponents(registry);
    RegisterDoorComponents(registry);
    engine::World world;
    // Silences the log during the build only; the installer's own problem list is copied out
    // afterwards.
    engine::Log::SetQuiet(true);
    auto& holder = world.CreateObject("WorldCheck");
    auto& installer = holder.AddComponent<LocationInstaller>();
    installer.BuildWorld(world, registry, assetsDir, &catalog);
    engine::Log::SetQuiet(false);
    problems.insert(problems.end(), installer.Problems().begin(), installer.Problems().end());

    LocationController* controller = installer.Locations();
    // The rules below all start from the controller's locations, so without one the check ends
    // here, and false is right because a problem was just added.
    if (!controller) {
        problem("no LocationController in the layout");
        return false;
    }
    std::map<LocationType, GameLocation*> byType;
    for (GameLocation* l : controller->Locations()) {
        std::string name(ToString(l->Type()));
        // Locations of type NONE are left out of every rule, including the one on duplicates.
        if (l->Type() == LocationType::NONE) continue;
        // Both copies go through the tests below, but the later one replaces the earlier in the
        // map and is the one the home area rules look at.
        if (byType.count(l->Type())) problem("location " + name + " is laid out twice");
        byType[l->Type()] = l;
        if (l->LevelForOpen() < 1 || l->LevelForOpen() > maxLevel)
            problem("location " + name + " opens at level " + std::to_string(l->LevelForOpen()) + ", outside 1.." +
                    std::to_string(maxLevel));
        if (!l->gameObject().GetComponent<engine::Collider>()) problem("location " + name + " has no trigger volume");
        // Compares addresses: a target that is the location's own transform counts as none.
        if (&l->PointerTarget() == &l->transform()) problem("location " + name + " has no pointer target");
        if (l->Spawners().empty()) problem("location " + name + " has no composite spawner");
    }
    // Goes by the numeric values 1 to 9 of LocationType, so a type numbered beyond 9 is not
    // required unless this bound grows.
    for (int t = 1; t <= 9; ++t) {
        auto type = static_cast<LocationType>(t);
        if (!byType.count(type)) problem("location " + std::string(ToString(type)) + " is missing");
    }
    if (auto it = byType.find(LocationType::POLYGON); it != byType.end()) {
        if (it->second->LevelForOpen() != 1) problem("the home area POLYGON must be open from level 1");
        if (it->second->GetInteractiveObjects<ExchangerInteractiveObject>().empty())
            problem("the home area POLYGON has no exchanger among its interactive objects");
    }

    std::set<LocationType> gated;
    for (auto* g : holder.GetComponentsInChildren<LocationGatesController>(true)) {
        if (!byType.count(g->LocationToOpen()))
            problem("gate " + g->gameObject().Name() + " leads to a location that is not laid out");
        // Several gates to one location count once. A gate to a location that isn't laid out goes
        // in too, without effect, since the loop below asks only about laid-out ones.
        gated.insert(g->LocationToOpen());
    }
    for (auto& [type, l] : byType)
        if (type != LocationType::POLYGON && !gated.count(type))
            problem("location " + std::string(ToString(type)) + " has no gate at its entrance");

    std::map<std::string, int> uses;
    // Counts by config name first, so three spawners sharing a name give one problem with n = 3
    // and not one for each copy.
    for (auto* s : installer.Spawners()) ++uses[s->ConfigName()];
    for (auto& [name, n] : uses)
        if (n > 1) problem("spawner " + name + " is laid out " + std::to_string(n) + " times (its save keys would clash)");

    // The truck upgrade dialog's layout (its components are registered with the world's).
    const std::string dialogFile = "ui/dialogs/truck_upgrade.json";
    std::ifstream in(assetsDir / dialogFile);
    // The false turns off parse exceptions; bad text comes back as a discarded value, tested below
    // together with a file that didn't open.
    nlohmann::json dialog = nlohmann::json::parse(in, nullptr, false);
    if (!in || dialog.is_discarded()) {
        problems.push_back(dialogFile + ": missing or not valid JSON");
    } else {
        engine::Log::SetQuiet(true);
        // Built only for the problems it appends. It comes after the location rules, so the
        // dialog's objects can't mix with the layout being checked.
        engine::SceneDocument::BuildPrefab(world, registry, dialog, dialogFile, nullptr, nullptr, problems);
        engine::Log::SetQuiet(false);
    }
    return problems.size() == before;
}

}  // namespace game
