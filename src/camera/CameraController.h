#pragma once
// CameraController: keeps the main virtual camera on the player's current truck, swings the
// additional camera to a spawner unit that has just unlocked, and shakes the view on request.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "truck/CameraShaker.h"
#include "world/ICameraShake.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class VirtualCamera;
}

namespace game {

class CompositeSpawnerUnit;
class OverlappingObjectsTransparencyAdjuster;
class GameLocation;
class IDialogController;
class IMovementCore;
class LocationController;
class PlayerInstanceController;
class Zorbel;

class CameraController final : public engine::Component, public ICameraShake {
public:
    enum class Mode : std::int32_t { Default = 0, ThirdPerson = 1 };
    static constexpr int DefaultMainCamPriority = 100;
    static constexpr float UnitShotDuration = 2.0f;  // seconds

    // Authored: the main and the additional virtual camera.
    void SetCameras(engine::VirtualCamera* mainCamera, engine::VirtualCamera* additionalCamera) {
        _mainCamera = mainCamera;
        _additionalCamera = additionalCamera;
    }

    // Framing while driving: at rest the truck sits at `truckScreenY` of the screen height from the
    // top (below the middle: the HUD's panels are at the top, the road around the truck stays
    // clear); the view leads the truck by `leadSeconds` of its speed (at most `maxLead` metres) so
    // the road ahead shows, only `upLeadShare` of it up the screen (there the truck already has
    // the most room ahead, and leading down would bring it to the bottom buttons), and pulls back to
    // `fastDistanceFactor` times its distance as the speed reaches `fastSpeed`, easing in and out
    // over `smoothing` seconds.
    struct Framing {
        float truckScreenY = 0.6f;
        float upLeadShare = 0.6f;
        float leadSeconds = 0.7f;
        float maxLead = 9.0f;
        float fastSpeed = 16.0f;
        float fastDistanceFactor = 1.22f;
        float smoothing = 0.6f;
    };
    void SetFraming(const Framing& f) { _framing = f; }
    const Framing& GetFraming() const { return _framing; }
    // How far ahead of the truck the view is centred now (world space), without the resting
    // offset that puts the truck below the middle.
    engine::Vec3 Lead() const { return _lead; }
    // The world offset on the ground that puts a point at `screenY` (0 top, 1 bottom) of the view
    // of `camera` when the view is centred that far from it.
    static engine::Vec3 RestingOffset(const engine::VirtualCamera& camera, float screenY);

    // By the world's installer; the location and dialog controllers and the see-through adjuster
    // (told which truck to keep clear) are optional.
    void Initialize(PlayerInstanceController& playerInstanceController, LocationController* locationController,
                    IDialogController* dialogController, OverlappingObjectsTransparencyAdjuster* adjuster = nullptr);

    void SetWatchedObject(Zorbel& truck);
    // The unlock shot; ignored (not queued) while another one runs.
    void ShowUnit(CompositeSpawnerUnit& unit);
    // The shot itself on any target; `ShowUnit` picks the unit's barrier or garbage parent.
    void ShowTarget(engine::Transform& target);
    void ShakeCamera(float amplitude, float frequency, float duration) override;
    // Debug panel only.
    void SwitchCameraMode(Mode mode);

    Mode CurrentMode() const { return _mode; }
    engine::VirtualCamera* GetCamera() const { return _mainCamera; }
    engine::VirtualCamera* AdditionalCamera() const { return _additionalCamera; }
    bool IsBusy() const { return _busy; }
    CameraShaker* Shaker() const { return _shaker.get(); }

    // The scene container gives the player (and, when bound, the locations and dialogs).
    bool IsInitialized() const { return _player != nullptr; }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateFocus(float dt, bool snap);

    void StartShot(engine::Transform& target);
    engine::Routine ShotRoutine();

    engine::VirtualCamera* _mainCamera = nullptr;
    engine::VirtualCamera* _additionalCamera = nullptr;
    PlayerInstanceController* _player = nullptr;
    IMovementCore* _movementCore = nullptr;
    IDialogController* _dialogController = nullptr;
    OverlappingObjectsTransparencyAdjuster* _adjuster = nullptr;
    std::unique_ptr<CameraShaker> _shaker;
    engine::ScopedConnection _instanceChanged;
    std::vector<engine::ScopedConnection> _locationConnections;
    engine::ScopedConnection _dialogClosed;
    engine::GameObject* _pendingTarget = nullptr;
    bool _busy = false;
    Mode _mode = Mode::Default;
    Framing _framing;
    engine::Transform* _truck = nullptr;
    const engine::GameObject* _truckObject = nullptr;
    engine::Vec3 _lead{0, 0, 0};
    float _baseDistance = -1.0f;
    float _distanceScale = 1.0f;
};

}  // namespace game
