/*
 * Feeds the truck's health into a progress bar and picks its icon and fill colour. Damage and
 * healing pass the changed amount on, while Start and a new maximum redraw the bar with no change
 * and also choose between heart and shield.
 */
#include "hud/UIHealthBar.h"

#include "engine/ui/Image.h"
#include "truck/HealthController.h"
#include "truck/PlayerInstanceController.h"

#include <algorithm>

namespace game {

void UIHealthBar::Initialize(PlayerInstanceController& player) {
    _player = &player;
    _health = &player.GetHealthController();
    _changed = _health->HealthChanged.Connect([this](const HealthChangedEventArgs& e) { HealthChanged(e); });
    _maxChanged = _health->MaxHealthChanged.Connect([this] { UpdateHealth(); });
}

void UIHealthBar::Start() {
    if (_health) UpdateHealth();
}

void UIHealthBar::HealthChanged(const HealthChangedEventArgs& e) {
    SetProgressBar(static_cast<float>(e.ChangedValue), static_cast<float>(e.RemainingHealth), static_cast<float>(e.MaxHealth),
                   0.2f);
}

void UIHealthBar::UpdateHealth() {
    SetProgressBar(0, static_cast<float>(_health->CurrentHealth()), static_cast<float>(_health->MaxHealth()), 0);
    const float resistance = _player->TruckCharacteristicManager().GetValue(TruckCharacteristicType::DAMAGE_RESISTANCE, true);
    // Negative resistance is raised to 0 and fractions are cut off, so -2 and 0.7 both show the
    // shield, while 1 shows the heart.
    _showsShield = static_cast<int>(std::max(resistance, 0.0f)) == 0;
    if (_currentHealthIcon) _currentHealthIcon->SetSprite(_showsShield ? _shieldSprite : _hearthSprite);
    if (_filling) _filling->SetColor(_showsShield ? _shieldFill : _healthFill);
}

void UIHealthBar::OnDestroy() {
    // The handlers capture this component, so they must not outlive it.
    _changed.Disconnect();
    _maxChanged.Disconnect();
}

}  // namespace game
