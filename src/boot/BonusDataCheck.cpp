/*
 * Checks the bonus content by building what it refers to, not just by reading it. The trash
 * catalogue is read first because the content reader needs it; then a scratch world, registry and
 * asset store are set up and shared through PrefabChecker. Each referenced prefab is built in that
 * world and inspected for the components the game relies on. Findings go into the caller's list,
 * and the result tells whether that list grew.
 */
#include "boot/BonusDataCheck.h"

#include "bonuses/BonusContent.h"
#include "bonuses/BonusesInstaller.h"
#include "bonuses/Character.h"
#include "bonuses/CharacterSpeechView.h"
#include "bonuses/DefaultBonus.h"
#include "bonuses/NpcQuest.h"
#include "boot/BootComponents.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/TrashCatalog.h"
#include "ui/CollectingBonusDialog.h"
#include "uikit/DialogConfig.h"

#include <fstream>
#include <set>

namespace game {

namespace {
// Holds references to the locals of CheckBonusData and to the caller's problem list, so it must
// not outlive that call. `what` describes the role of the prefab in the problem line, such as
// "quest template".
struct PrefabChecker {
    engine::World& world;
    engine::ComponentRegistry& registry;
    engine::AssetStore& store;
    std::vector<std::string>& problems;

    // Builds the catalogue's prefab `id` and returns its root (null, with a problem, when it fails).
    engine::GameObject* Build(const std::string& id, const std::string& what) {
        // An id that is unknown or names another kind of asset is blamed on the bonus content
        // file, since the wrong reference is there. A prefab that cannot be read is blamed on its
        // own file below.
        const engine::CatalogEntry* entry = store.Find(id);
        if (!entry || entry->kind != engine::AssetKind::Prefab) {
            problems.push_back(std::string(BonusContent::FileName) + ": " + what + " '" + id +
                               "' is not a prefab of the catalogue");
            return nullptr;
        }
        nlohmann::json doc;
        std::string error;
        if (!store.ReadAsset(*entry, doc, error)) {
            problems.push_back(entry->file.string() + ": " + error);
            return nullptr;
        }
        // The builder gets the same problem list, so faults inside the prefab count against this
        // check too.
        return engine::SceneDocument::BuildPrefab(world, registry, doc, entry->file.string(), nullptr, nullptr, problems);
    }
    // T is the component looked for, while `type` is just its name for the message. A null root is
    // passed over, so a failed build does not also give a missing-component line.
    template <typename T>
    void Expect(const std::string& id, const std::string& what, const std::string& type) {
        engine::GameObject* root = Build(id, what);
        if (root && !root->GetComponent<T>())
            problems.push_back(std::string(BonusContent::FileName) + ": " + what + " '" + id + "' has no " + type +
                               " on its root");
    }
};
}  // namespace

bool CheckBonusData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // The list may already hold findings of other checks, so success means no growth: 3 entries
    // before and 3 after gives true, 3 before and 4 after gives false.
    const std::size_t before = problems.size();
    const std::string file = BonusContent::FileName;
    TrashCatalog catalog;
    {
        // The block ends this reader before the content reader of the same name is made.
        ContentReader reader(assetsDir / TrashCatalog::FileName);
        catalog = TrashCatalog::Read(reader);
    }
    ContentReader reader(assetsDir / file);
    BonusContent content = BonusContent::Read(reader, catalog);
    problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());

    engine::ComponentRegistry registry;
    RegisterBootComponents(registry);
    engine::World world;
    engine::AssetStore store(assetsDir);
    // Keeps the log quiet while prefabs are built; findings travel through the problem list
    // instead. The setting is switched back before the return.
    engine::Log::SetQuiet(true);
    store.LoadCatalog();
    PrefabChecker check{world, registry, store, problems};
    for (const TrashBonusConfig& b : content.Bonuses())
        check.Expect<DefaultBonus>(b.BonusTemplate.AssetGUID, "bonus template of '" + b.Name + "'", "bonus component");
    // A set, so that quests sharing a character count it once.
    std::set<CharacterId> characters;
    for (const NpcQuestConfig& q : content.Quests()) {
        engine::GameObject* root = check.Build(q.CharacterReference.AssetGUID, "character of a quest");
        // Stays null when the build failed or the component is absent, and each later check on the
        // character tests it first.
        Character* c = root ? root->GetComponent<Character>() : nullptr;
        if (root && !c) problems.push_back(file + ": the character '" + q.CharacterReference.AssetGUID + "' has no Character");
        // The quest's configuration and the character prefab each carry an id, and the two must
        // agree or the line would be credited to the wrong speaker.
        if (c && c->Id() != q.GetCharacterId())
            problems.push_back(file + ": a " + std::string(ToString(q.QuestId)) + " quest's line is said by " +
                               std::string(ToString(q.GetCharacterId())) + " but its character is " +
                               std::string(ToString(c->Id())));
        if (c && !c->ColliderHandler())
            problems.push_back(file + ": character " + std::string(ToString(c->Id())) + " has no trigger");
        if (c) characters.insert(c->Id());
        if (q.TrashInsideBonus.empty()) problems.push_back(file + ": a quest without trash kinds for its bonus");
    }
    // Counts different ids, not quests: five quests told by three characters give a size of 3 and
    // a problem.
    if (characters.size() < 4) problems.push_back(file + ": fewer than four different quest characters");
    const QuestBuilderContent* home = content.QuestBuilderOf(LocationType::POLYGON);
    if (!home)
        problems.push_back(file + ": no quest builder in POLYGON");
    else {
        check.Expect<NpcQuest>(home->QuestTemplate, "quest template", "NpcQuest");
        for (NpcQuestId id : {NpcQuestId::CowboyBoxQuest, NpcQuestId::ProspectorQuest}) {
            bool found = false;
            // Once true, `found` stays true through the remaining entries. Entries without a quest
            // are stepped over.
            for (const auto& p : home->PreparedQuests) found = found || (p.Quest && p.Quest->QuestId == id);
            if (!found) problems.push_back(file + ": the POLYGON builder lacks the prepared quest " + std::string(ToString(id)));
        }
        if (home->NpcPositions.empty() || home->BonusPositions.empty() || home->RandomQuests.empty())
            problems.push_back(file + ": the POLYGON builder needs NPC spots, bonus spots and random quests");
    }
    // Positions are measured from zero on x and z, with the limit itself allowed: x = 58 passes, x
    // = -58.5 is reported. Height is not looked at.
    for (const auto& g : content.Groups())
        for (const auto& p : g.Points)
            if (std::abs(p.Position.x) > 58 || std::abs(p.Position.z) > 58)
                problems.push_back(file + ": a point of group " + g.Name + " lies outside its location");

    // The reward dialog in the dialog table, and the speech panel.
    try {
        // The order of the handlers matters: std::out_of_range derives from std::exception, so the
        // general handler placed first would swallow the missing-dialog report.
        DialogConfig dialogs = DialogConfig::Load(assetsDir / DialogConfig::FileName);
        check.Expect<CollectingBonusDialog>(dialogs[DialogType::COLLECTING_BONUS_REWARD_DIALOG].AssetGUID, "reward dialog",
                                            "CollectingBonusDialog");
    } catch (const std::out_of_range&) {
        problems.push_back(std::string(DialogConfig::FileName) + ": no COLLECTING_BONUS_REWARD_DIALOG");
    } catch (const std::exception&) {
        // The boot's check reports the dialog table itself.
    }
    {
        std::ifstream in(assetsDir / BonusesInstaller::SpeechPanelFile);
        // With exceptions turned off, invalid text gives a discarded value. A file that cannot be
        // opened yields no text and ends in the same problem line.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (!in || doc.is_discarded())
            problems.push_back(std::string(BonusesInstaller::SpeechPanelFile) + ": missing or not valid JSON");
        else if (engine::GameObject* panel = engine::SceneDocument::BuildPrefab(
                     world, registry, doc, BonusesInstaller::SpeechPanelFile, nullptr, nullptr, problems);
                 panel && !panel->GetComponentInChildren<CharacterSpeechView>(true))
            problems.push_back(std::string(BonusesInstaller::SpeechPanelFile) + ": no CharacterSpeechView");
    }
    engine::Log::SetQuiet(false);
    return problems.size() == before;
}

}  // namespace game
