/*
 * Writes a term's formatted text into the label, and repeats that whenever the term, the
 * localization, the enabled state or the language changes. The language subscription is held only
 * between enabling and disabling.
 */
#include "core/components/LocalizedText.h"

#include "core/utils/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void LocalizedText::SetTerm(std::string term, std::vector<std::string> args) {
    _term = std::move(term);
    _args = std::move(args);
    Refresh();
}

void LocalizedText::SetRawText(const std::string& text) {
    _term.clear();
    _args.clear();
    if (auto* label = gameObject().GetComponent<engine::Text>()) label->SetText(text);
}

void LocalizedText::Initialize(Localization* localization) {
    // Drops the connection to the previous localization before the pointer changes.
    _changed = {};
    _localization = localization;
    if (_localization && IsActiveAndEnabled()) _changed = _localization->LanguageChanged.Connect([this] { Refresh(); });
    Refresh();
}

void LocalizedText::OnEnable() {
    // The Connected check avoids a second subscription when Initialize has already connected.
    if (_localization && !_changed.Connected()) _changed = _localization->LanguageChanged.Connect([this] { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() { _changed = {}; }

void LocalizedText::Refresh() {
    // An empty term means raw text, which a language change must not overwrite.
    if (_term.empty()) return;
    auto* label = gameObject().GetComponent<engine::Text>();
    if (!label) return;
    label->SetText(_localization ? _localization->Format(_term, _args) : FormatPositional(_term, _args));
}

LocalizedText& LocalizedText::Of(engine::Text& text) {
    auto* l = text.gameObject().GetComponent<LocalizedText>();
    return l ? *l : text.gameObject().AddComponent<LocalizedText>();
}

}  // namespace game
