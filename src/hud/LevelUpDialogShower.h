#pragma once
// LevelUpDialogShower: opens the level-up dialog through the dialog system whenever the player's
// level changes (queued behind an open dialog; a second request while it loads or shows is
// refused by the dialog system, so one level-up shows one window).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class AudioController;
class IDialogController;
class IExperienceService;

class LevelUpDialogShower final : public engine::Component {
public:
    void Initialize(IExperienceService& experience, IDialogController& dialogs, AudioController* audio);
    void ShowDialogLevelUp();

    // Once handed its services (by its installer or a test), the installer leaves it be.
    bool IsInitialized() const { return _experience != nullptr; }
    void OnEnable() override;
    void OnDisable() override;

private:
    IExperienceService* _experience = nullptr;
    IDialogController* _dialogs = nullptr;
    AudioController* _audio = nullptr;
    bool _caller = false;
    engine::ScopedConnection _levelChanged;
};

}  // namespace game
