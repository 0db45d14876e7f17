#pragma once
// BotsInstaller: the game scene's installer of rivals and enemies: loads the bots' balance table,
// bakes the navigation mesh the truck bots drive on (its touched tiles again whenever a gate opens), and once the
// world and the player exist creates the bot spawner and the trash bots and the boss at their
// places. Binds the spawner and the frozen-bots hooks into the scene container.
#include "bots/BotsConfig.h"
#include "engine/scene/Installer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BotSpawner;
class EnemiesPlacement;
class LocationGatesController;

class BotsInstaller final : public engine::Installer {
public:
    BotsInstaller();
    ~BotsInstaller() override;

    // Authored: the balance table under the assets folder.
    void SetConfigFile(std::string file) { _configFile = std::move(file); }

    void InstallBindings(engine::Container& container) override;
    void OnContainerStarted(engine::Container& container) override;
    void Update() override;

    BotSpawner* Spawner() const { return _spawner; }
    EnemiesPlacement* Enemies() const { return _enemies; }
    const BotsConfig& Config() const { return *_config; }

private:
    void BakeNavigation();
    int OpenGates() const;

    std::string _configFile = BotsConfig::FileName;
    std::filesystem::path _assets;
    std::unique_ptr<BotsConfig> _config;
    BotSpawner* _spawner = nullptr;
    EnemiesPlacement* _enemies = nullptr;
    std::vector<LocationGatesController*> _gates;
    int _openGates = -1;
    double _nextGateCheck = 0;
    bool _baked = false;
};

}  // namespace game
