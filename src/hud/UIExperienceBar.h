#pragma once
// UIExperienceBar: the level badge and the experience gathered towards the next level; bounces
// when experience is granted with the bounce effect.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "hud/UIProgressBar.h"

#include <cstdint>

namespace game {

class IExperienceService;

class UIExperienceBar final : public UIProgressBar {
public:
    void SetLevelText(engine::Text* text) { _levelText = text; }
    void Initialize(IExperienceService& experience);

    std::int64_t MaxBarValue() const { return _maxBarValue; }
    std::int64_t PreviousBarValue() const { return _previousBarValue; }
    bool IsBounced() const { return _isBounced; }

    // Once handed its services (by its installer or a test), the installer leaves it be.
    bool IsInitialized() const { return _experience != nullptr; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateLevelView();
    void OnExperienceAppended(bool bounce);
    void OnLevelChanged();

    engine::Text* _levelText = nullptr;
    IExperienceService* _experience = nullptr;
    std::int64_t _maxBarValue = 0;
    std::int64_t _previousBarValue = 0;
    engine::Vec3 _defaultScale{1, 1, 1};
    bool _isBounced = false;
    engine::ScopedConnection _levelChanged, _viewsUpdate;
};

}  // namespace game
