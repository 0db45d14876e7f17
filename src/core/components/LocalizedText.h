#pragma once
// LocalizedText: keeps the label on its object showing the current language's text of its term,
// and re-translates it when the player switches language.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class Localization;

class LocalizedText final : public engine::Component {
public:
    const std::string& Term() const { return _term; }
    // A new term (or new arguments for "{0}"...) shows at once.
    void SetTerm(std::string term, std::vector<std::string> args = {});
    // Text written as is (no term): numbers, names. Clears the term.
    void SetRawText(const std::string& text);
    void Initialize(Localization* localization);

    void OnEnable() override;
    void OnDisable() override;

    // The label under `text`'s object, created when missing.
    static LocalizedText& Of(engine::Text& text);

private:
    void Refresh();

    std::string _term;
    std::vector<std::string> _args;
    Localization* _localization = nullptr;
    engine::ScopedConnection _changed;
};

}  // namespace game
