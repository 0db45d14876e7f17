/*
 * Puts a character's line on the speech panel and takes the panel down when its time is up. Show
 * fills the texts and sets the countdown in _remaining, which Update lowers by the frame time.
 */
#include "bonuses/CharacterSpeechView.h"

#include "core/utils/Localization.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace game {

const char* CharacterSpeechView::DisplayName(CharacterId id) {
    switch (id) {
        case CharacterId::OldMan:
            return "Old man";
        case CharacterId::ManWithBeard:
            return "Cowboy";
        case CharacterId::Prospector:
            return "Prospector";
        case CharacterId::BigFoot:
            return "Bigfoot";
        case CharacterId::Seller:
            return "Seller";
        case CharacterId::Surfer:
            return "Surfer";
        case CharacterId::Lumberman:
            return "Lumberman";
        case CharacterId::None:
            break;
    }
    // None and values outside the enum end here with an empty name.
    return "";
}

void CharacterSpeechView::Show(const CharacterDisplayRequest& request) {
    _last = request;
    // Overwrites the countdown: a 4 s line that arrives with 1 s left stays 4 s, not 5.
    _remaining = request.Duration;
    ++_linesShown;
    if (_name)
        _name->SetText(_localization ? _localization->Translate("CHARACTER_" + std::string(ToString(request.Id)))
                                     : std::string(DisplayName(request.Id)));
    if (_line) _line->SetText(_localization ? _localization->Translate(request.Text) : request.Text);
    if (_panel) _panel->SetActive(true);
}

void CharacterSpeechView::Update() {
    // Past zero nothing more is done, so the panel is switched off once, on the frame that crosses
    // zero.
    if (_remaining <= 0) return;
    _remaining -= GetWorld().GetTime().deltaTime;
    if (_remaining <= 0 && _panel) _panel->SetActive(false);
}

}  // namespace game
