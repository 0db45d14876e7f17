#pragma once
// BonusesInstaller: the scene installer of bonuses and quests. Reads assets/bonuses/bonuses.json,
// lays the bonus spawn groups and the quest builders out in their locations, builds the speech
// panel, and binds the bonus pool, the speech view and the home quest builder.
#include "engine/scene/Installer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
class Transform;
class World;
}  // namespace engine

namespace game {

class AssetsService;
class BonusContent;
class BonusObjectsPool;
class BonusSpawnersController;
class CharacterSpeechView;
class IDataProvider;
class LocationController;
class QuestBuilder;
class TrashCatalog;

class BonusesInstaller final : public engine::Installer {
public:
    static constexpr const char* SpeechPanelFile = "bonuses/speech_panel.json";

    BonusesInstaller();
    ~BonusesInstaller() override;

    // Authored: the canvas the speech panel goes on (none: lines are only logged).
    void SetSpeechCanvas(engine::Transform* canvas) { _speechCanvas = canvas; }

    // Lays the content out (tests call it with their own services); problems are logged.
    void Build(engine::World& world, const engine::ComponentRegistry& registry, const std::filesystem::path& assetsDir,
               const TrashCatalog& catalog, LocationController* locations);
    // Gives the spawn points their services and starts the groups.
    void StartGroups(BonusObjectsPool& pool, IDataProvider& data);

    // The bonuses' injectors: the pieces, spawn points, quest givers and builders need the bonus
    // pool and the trash pool (and the spawn points the store); the speech view's translations,
    // the player, the dialogs and the navigation are optional.
    static void BindInjectors(engine::Container& container);
    void InstallBindings(engine::Container& container) override;
    void OnContainerStarted(engine::Container& container) override;

    const std::vector<BonusSpawnersController*>& Groups() const { return _groups; }
    const std::vector<QuestBuilder*>& QuestBuilders() const { return _builders; }
    // The home location's builder (the tutorial creates the prepared quests through it).
    QuestBuilder* HomeQuestBuilder() const;
    CharacterSpeechView* SpeechView() const { return _speechView; }
    BonusObjectsPool* Pool() const { return _pool.get(); }
    const std::vector<std::string>& Problems() const { return _problems; }
    int BonusesCompleted() const;
    int QuestsCompleted() const;

private:
    engine::Transform* _speechCanvas = nullptr;
    std::unique_ptr<TrashCatalog> _ownCatalog;
    std::unique_ptr<BonusContent> _content;
    std::unique_ptr<AssetsService> _assets;
    std::unique_ptr<BonusObjectsPool> _pool;
    std::vector<BonusSpawnersController*> _groups;
    std::vector<QuestBuilder*> _builders;
    CharacterSpeechView* _speechView = nullptr;
    std::vector<std::string> _problems;
    bool _built = false;
};

}  // namespace game
