#pragma once
// UIHealthBar: the truck's health points with a heart icon, or a shield while damage resistance
// is used up to nothing (the truck takes no damage).
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "hud/UIProgressBar.h"

#include <string>

namespace game {

class HealthController;
class PlayerInstanceController;
struct HealthChangedEventArgs;

class UIHealthBar final : public UIProgressBar {
public:
    // Authored: the icon image, its two sprites and the fill colours for health and shield.
    void SetIcon(engine::Image* icon) { _currentHealthIcon = icon; }
    void SetLook(std::string heart, std::string shield, engine::Color healthFill, engine::Color shieldFill) {
        _hearthSprite = std::move(heart);
        _shieldSprite = std::move(shield);
        _healthFill = healthFill;
        _shieldFill = shieldFill;
    }
    void Initialize(PlayerInstanceController& player);
    bool ShowsShield() const { return _showsShield; }

    // Once handed its services (by its installer or a test), the installer leaves it be.
    bool IsInitialized() const { return _player != nullptr; }
    void Start() override;
    void OnDestroy() override;

private:
    void HealthChanged(const HealthChangedEventArgs& e);
    void UpdateHealth();

    engine::Image* _currentHealthIcon = nullptr;
    std::string _hearthSprite = "heart", _shieldSprite = "shield";
    engine::Color _healthFill{0.91f, 0.22f, 0.31f, 1}, _shieldFill{0.3f, 0.6f, 0.95f, 1};
    PlayerInstanceController* _player = nullptr;
    HealthController* _health = nullptr;
    bool _showsShield = false;
    engine::ScopedConnection _changed, _maxChanged;
};

}  // namespace game
