#pragma once
// CharacterRequest: one appearance of a tutorial character: who speaks, what, for how long, and
// which aids (pointer hand, blackout, cut-out) come with it. All but the runtime fields are
// authored per step in assets/tutorial/tutorial.json.
#include "bonuses/CharacterId.h"
#include "engine/base/Math.h"
#include "tutorial/TutorViewTypes.h"

#include <functional>
#include <string>

namespace game {

class CanvasCharacterView;

struct CharacterRequest {
    game::CharacterId CharacterId = game::CharacterId::None;
    std::string TextKey;  // localisation term
    bool CanShowAbovePopUps = true;
    bool NeedDisplayTimer = false;
    float DisplayTime = 0;  // seconds
    bool HideByClick = false;

    bool NeedToShowPointer = false;
    UiTutorTargetType PointerTargetType = UiTutorTargetType::None;
    engine::Vec2 PointerPositionOffset{0, 0};  // canvas units
    float PointerRotationZ = 0;                // degrees

    bool NeedShowBlackout = false;
    bool IsBlackoutRaycastTarget = true;
    bool HideByBlackoutClick = false;
    bool NeedShowBlackoutMask = false;
    UiTutorTargetType MaskTargetType = UiTutorTargetType::None;
    engine::Vec2 MaskSize{0, 0};  // canvas units
    game::MaskType MaskType = game::MaskType::None;

    // Runtime.
    CanvasCharacterView* DisplayedCharacterView = nullptr;
    std::function<void()> HiddenCallback;  // callers append; run once when the view finishes
};

// Runs `first` then `then` (either may be empty).
inline std::function<void()> AppendCallback(std::function<void()> first, std::function<void()> then) {
    if (!first) return then;
    if (!then) return first;
    return [first = std::move(first), then = std::move(then)] {
        first();
        then();
    };
}

}  // namespace game
