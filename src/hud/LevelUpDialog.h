#pragma once
// LevelUpDialog: the window that celebrates a new level: the level reached and an OK button.
#include "engine/base/Event.h"
#include "uikit/Dialog.h"

namespace engine {
class Text;
}

namespace game {

class AudioController;
class IExperienceService;

class LevelUpDialog final : public Dialog {
public:
    void SetParts(engine::Text* level, engine::Button* ok) {
        _levelText = level;
        _okButton = ok;
    }
    void Inject(engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* _levelText = nullptr;
    engine::Button* _okButton = nullptr;
    IExperienceService* _experience = nullptr;
    AudioController* _audio = nullptr;
    engine::EventToken _okToken = 0;
};

}  // namespace game
