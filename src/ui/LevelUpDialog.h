#pragma once
// LevelUpDialog: a short celebration of the new level: the number, a fanfare, a fade in, a pause
// and a fade out, then it closes itself (about 3.5 s in all).
#include "engine/tweens/TweenHandle.h"
#include "uikit/Dialog.h"

namespace engine {
class Text;
}

namespace game {

class AudioController;
class IExperienceService;

class LevelUpDialog final : public Dialog {
public:
    static constexpr float FadeInDuration = 1.0f, HoldDuration = 2.0f, FadeOutDuration = 0.5f;

    void SetLevelText(engine::Text* text) { _lvlValueText = text; }
    void Initialize(IExperienceService& experience, AudioController* audio);
    void Awake() override;
    void Start() override;
    void Close() override;
    void OnDestroy() override;
    int ShownLevel() const { return _level; }

private:
    engine::Text* _lvlValueText = nullptr;
    engine::CanvasGroup* _group = nullptr;
    AudioController* _audio = nullptr;
    int _level = 0;
    engine::TweenHandle _sequence;
};

}  // namespace game
