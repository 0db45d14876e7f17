#pragma once
// HitFeedback: what the player sees when the truck takes damage, on top of the red screen rim: the
// truck's model flashes hot for a moment, the view shakes, and the points lost rise over the truck
// as a red number ("-4") that fades. Bound to the player's health by the scene container.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
class CanvasGroup;
class GameObject;
class Material;
class MeshRenderer;
class ScreenFollower;
}  // namespace engine

namespace game {

class ICameraShake;
class PlayerInstanceController;
struct HealthChangedEventArgs;

class HitFeedback final : public engine::Component {
public:
    static constexpr float FlashSeconds = 0.25f;
    static constexpr engine::Color FlashEmission{1.0f, 0.25f, 0.15f, 1.0f};
    static constexpr float ShakeAmplitude = 1.4f, ShakeFrequency = 2.5f, ShakeSeconds = 0.25f;
    static constexpr float NumberSeconds = 1.0f;  // the number rises this long, fading out
    static constexpr float NumberRise = 90.0f;    // pixels over that time

    // The camera shakes (optional); the numbers rise on `numbersCanvas` (optional: none shown).
    void Initialize(PlayerInstanceController& player, ICameraShake* camera, engine::Transform* numbersCanvas);
    bool IsInitialized() const { return _player != nullptr; }
    // What a hit of `points` does; public for tests and the debug panel.
    void Hit(std::int64_t points);

    // How hot the flash is now, 1 at the hit down to 0.
    float FlashLevel() const;
    std::size_t NumbersShown() const { return _numbers.size(); }

    void Update() override;
    void OnDestroy() override;

private:
    struct Flashed {
        engine::MeshRenderer* renderer;
        const engine::GameObject* owner;
        engine::Material* shared;  // restored (dropping the copy) when it had no own material
        bool hadOwn;
        engine::Color emission;
    };
    struct Number {
        engine::GameObject* object;
        engine::ScreenFollower* follower;
        engine::CanvasGroup* group;
        float age = 0;
    };
    void StartFlash();
    void EndFlash();
    void ShowNumber(std::int64_t points);

    PlayerInstanceController* _player = nullptr;
    ICameraShake* _camera = nullptr;
    engine::Transform* _numbersCanvas = nullptr;
    engine::ScopedConnection _healthChanged;
    std::vector<Flashed> _flashed;
    float _flashAge = -1;
    std::vector<Number> _numbers;
};

}  // namespace game
