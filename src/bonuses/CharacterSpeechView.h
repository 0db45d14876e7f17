#pragma once
// CharacterSpeechView: a speech panel on the HUD that shows who speaks and what, for the line's
// duration; a newer line replaces the one on screen.
#include "bonuses/ICharactersView.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Localization;

class CharacterSpeechView final : public engine::Component, public ICharactersView {
public:
    // Authored: the panel shown while speaking, the speaker's name and the line.
    void SetParts(engine::GameObject* panel, engine::Text* name, engine::Text* line) {
        _panel = panel;
        _name = name;
        _line = line;
    }

    void Show(const CharacterDisplayRequest& request) override;
    void Update() override;

    bool IsShowing() const { return _remaining > 0; }
    const CharacterDisplayRequest& Last() const { return _last; }
    int LinesShown() const { return _linesShown; }
    // Lines and names are terms of the localisation ("QUEST_...", "CHARACTER_<id>"); without it the
    // authored line shows as written and the name in English.
    void SetLocalization(Localization* localization) { _localization = localization; }
    Localization* GetLocalization() const { return _localization; }
    // The name shown for a character ("Old man", "Bigfoot").
    static const char* DisplayName(CharacterId id);

private:
    engine::GameObject* _panel = nullptr;
    engine::Text* _name = nullptr;
    engine::Text* _line = nullptr;
    CharacterDisplayRequest _last;
    float _remaining = 0;  // seconds
    int _linesShown = 0;
    Localization* _localization = nullptr;
};

}  // namespace game
