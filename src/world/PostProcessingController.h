#pragma once
// PostProcessingController: flashes the screen edges red when the player's truck takes damage, by
// animating the vignette of the render scene's screen pass (up to full in 0.1 s, back in 0.1 s).
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class PlayerInstanceController;
struct HealthChangedEventArgs;

class PostProcessingController final : public engine::Component {
public:
    static constexpr float RiseSeconds = 0.1f;
    static constexpr float FallSeconds = 0.1f;
    static constexpr engine::Color FlashColor{0.86f, 0.06f, 0.04f, 1.0f};

    // The faint dark rim that frames the view when nothing flashes (0 = none).
    void SetBaseVignette(float strength) { _baseVignette = strength; }
    void Awake() override;
    void Initialize(PlayerInstanceController& player);
    bool IsInitialized() const { return _initialized; }
    // What a hit does; public for tests and the debug panel.
    void Flash();
    float Intensity() const;

    void Update() override;
    void OnDestroy() override;

private:
    void OnHealthChanged(const HealthChangedEventArgs& args);

    engine::ScopedConnection _healthChanged;
    bool _initialized = false;
    bool _running = false;
    float _elapsed = 0.0f;
    float _from = 0.0f;
    float _baseVignette = 0.25f;
};

}  // namespace game
