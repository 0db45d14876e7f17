#pragma once
// CanvasCharacterView: one tutorial character on screen: its portrait, its speech bubble, and
// the blackout and pointer hand its request asks for. Finishes once (timer, click or a forced
// hide), runs the request's hidden-callback and raises Showed.
#include "bonuses/CharacterId.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "tutorial/CharacterRequest.h"

#include <functional>

namespace engine {
class Button;
}

namespace game {

class BlackoutController;
class DialogBubbleView;
class Localization;
class TutorPointer;
class UiTutorTarget;

class CanvasCharacterView final : public engine::Component {
public:
    static constexpr float PointerDelay = 0.5f;    // seconds after the character appears
    static constexpr float RetryInterval = 0.25f;  // seconds between looks for a target not yet there
    static constexpr int MaxTargetRetries = 8;
    using TargetLookup = std::function<UiTutorTarget&(UiTutorTargetType)>;

    // Builds portrait and bubble under this object.
    void Build(CharacterId id, const Localization* localization, TargetLookup lookup);

    void Show(CharacterRequest& request, BlackoutController& blackout, TutorPointer& pointer);
    // Stops everything it started and reports Showed; the view stays until the controller hides it.
    void Finish();
    void Hide();

    // A click on the portrait or the bubble (the blackout's click goes through OnBlackoutClick).
    void OnCharacterClick();
    void OnBlackoutClick();

    CharacterId Id() const { return _characterId; }
    bool IsShowing() const { return _request != nullptr; }
    DialogBubbleView& Bubble() const { return *_dialogBubble; }
    engine::Button& CharacterButton() const { return *_characterButton; }

    void Update() override;

    engine::Event<> Showed;

private:
    void ShowPointer();
    void ShowMask();

    CharacterId _characterId = CharacterId::None;
    DialogBubbleView* _dialogBubble = nullptr;
    engine::Button* _characterButton = nullptr;
    const Localization* _localization = nullptr;
    TargetLookup _lookup;
    CharacterRequest* _request = nullptr;
    BlackoutController* _blackout = nullptr;
    TutorPointer* _pointer = nullptr;
    float _pointerClock = -1;  // seconds until the hand shows; -1 none
    float _timer = -1;         // seconds until the view finishes; -1 none
    int _pointerRetries = 0;
    engine::ScopedConnection _characterClicked, _bubbleClicked, _blackoutClicked;
};

}  // namespace game
