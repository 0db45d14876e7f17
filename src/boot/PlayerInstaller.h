#pragma once
// PlayerInstaller: the game scene's player installer: loads the trash catalogue and the movement
// tuning, builds the player's truck (and, when authored, the home-area test layout around it),
// makes the on-screen joystick, binds the player's services into the scene container and hooks
// the player's feedback sounds to the audio controller once the container has started.
#include "engine/base/Math.h"
#include "engine/scene/Installer.h"
#include "world/HomeArea.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
class Joystick;
}  // namespace engine

namespace game {

class ModelControllerConfig;

class AudioController;
class MobilePlayerInputService;
class TrashCatalog;
class TruckUpgradesData;
class MovementCoreConfigAbstract;

class PlayerInstaller final : public engine::Installer {
public:
    static constexpr float StorageFullVolume = 0.9f;
    static constexpr float LastCoinVolume = 1.0f;
    static constexpr float SaleVolume = 0.6f;
    static constexpr float LandingVolume = 0.25f;

    PlayerInstaller();
    ~PlayerInstaller() override;

    // ---- authored ----
    // The home-area layout under the assets folder; empty: the player only (the world's own
    // installer, listed before this one, supplies the ground, exchanger and spawn point).
    void SetHomeAreaFile(std::string file) { _homeAreaFile = std::move(file); }
    void SetSpawnPosition(engine::Vec3 p) { _spawnPosition = p; }
    void SetNotEnoughStorageMinInterval(float seconds) { _notEnoughStorageMinInterval = seconds; }
    // The canvas the floating joystick covers (none: keys and scripted input only).
    void SetJoystickCanvas(engine::Transform* canvas) { _joystickCanvas = canvas; }

    void InstallBindings(engine::Container& container) override;
    void OnContainerStarted(engine::Container& container) override;

    // ---- what the scene got (null until installed) ----
    PlayerInstanceController* Player() const { return _area.Player; }
    ExchangerInteractiveObject* Exchanger() const { return _area.Exchanger; }
    // Where selling happens: the home area's exchanger, else the world's; the spawn when none.
    engine::Vec3 ExchangerPosition() const;
    const HomeArea& Area() const { return _area; }
    engine::Joystick* GetJoystick() const { return _joystick; }

    void OnDestroy() override;

private:
    void EnsureWorldSystems(const std::filesystem::path& assets);
    void LoadContent(engine::Container& container, const std::filesystem::path& assets);
    // Through the sound player when the scene has an audio controller, else on a source of our own.
    void PlayFeedback(int soundType, const char* fallbackClip, float volume);
    void PlayClip(const char* clip, float volume);

    std::string _homeAreaFile = HomeAreaLayout::FileName;
    engine::Vec3 _spawnPosition{0, 0, -8};
    float _notEnoughStorageMinInterval = 3.0f;
    engine::Transform* _joystickCanvas = nullptr;

    // Owned when the application container does not provide them.
    std::unique_ptr<TrashCatalog> _catalog;
    std::unique_ptr<MovementCoreConfigAbstract> _movementCore;
    std::unique_ptr<ModelControllerConfig> _modelConfig;
    std::unique_ptr<TruckUpgradesData> _upgrades;
    std::unique_ptr<MobilePlayerInputService> _input;
    HomeArea _area;
    ExchangerInteractiveObject* _worldExchanger = nullptr;
    engine::Joystick* _joystick = nullptr;
    AudioController* _audio = nullptr;
    engine::AudioSource* _fallbackSource = nullptr;
    engine::ScopedConnection _storageFull, _lastCoin, _saleSound;
};

}  // namespace game
