#pragma once
// AdvertNotice: says on screen why a video the player asked for paid nothing ("No video
// available right now", a failed or an early-closed video), in the player's language, for a few
// seconds, on a canvas of its own above the dialogs (the shop and the boost offer stay open).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "monetization/IAdsService.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Localization;

class AdvertNotice final : public engine::Component {
public:
    static constexpr int SortOrder = 55;        // above the dialogs (50), below the reward flights (60)
    static constexpr double ShowSeconds = 3.0;  // real seconds on screen
    static constexpr float FadeSeconds = 0.3f;

    void Initialize(IAdsService& ads, Localization* texts);
    void Show(RewardedMiss miss);
    static const char* TermOf(RewardedMiss miss);
    bool IsShowing() const { return _left > 0; }
    const std::string& Shown() const { return _shown; }  // the words last shown

    void Update() override;
    void OnDestroy() override;

private:
    void Build();

    engine::GameObject* _canvas = nullptr;
    engine::CanvasGroup* _group = nullptr;
    engine::Text* _text = nullptr;
    Localization* _texts = nullptr;
    engine::ScopedConnection _missed;
    double _left = 0;
    std::string _shown;
};

}  // namespace game
