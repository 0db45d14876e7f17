#pragma once
// Localization: translates a term into the player's language. Each language is one authored
// table (assets/localization/<code>.json); the choice is kept in the preferences and defaults to
// the system locale. A term missing from the current table shows as the term itself and is
// logged once, so a gap is visible on screen without flooding the log.
#include "engine/base/Event.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Preferences;
}

namespace game {

class Localization {
public:
    static constexpr const char* LanguageKey = "LANGUAGE_CODE";  // preference: the chosen code
    static constexpr const char* Folder = "localization";        // under the assets folder
    static constexpr const char* IndexFile = "languages.json";   // codes in order and the default

    struct Table {
        std::string Code;
        std::map<std::string, std::string> Terms;
    };

    // Raised after the current language changed (labels re-translate).
    engine::Event<> LanguageChanged;

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;
    // Tables in the order given; `fallbackCode` is used when neither the preference nor the
    // system locale names a known language.
    Localization(std::vector<Table> tables, std::string fallbackCode);

    // Reads the index and every table it names in place of the current tables; problems are
    // appended (a broken table is left out, the rest still load). Throws nothing.
    void Load(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

    // Picks the stored language, else the system locale's, else the fallback; keeps the store.
    void Initialize(engine::Preferences* preferences, const std::string& systemLocale);
    // The language part of a POSIX locale ("de_DE.UTF-8" -> "de"); empty for "C"/"POSIX".
    static std::string LanguageOfLocale(const std::string& locale);
    // LC_ALL, then LC_MESSAGES, then LANG.
    static std::string SystemLocale();

    // The text of `term` in the current language; the term itself when the table lacks it.
    const std::string& Translate(const std::string& term) const;
    // Translate, then "{0}", "{1}"... replaced by the arguments in order.
    std::string Format(const std::string& term, const std::vector<std::string>& args) const;
    bool Has(const std::string& term) const;
    bool HasIn(const std::string& code, const std::string& term) const;

    const std::string& CurrentLanguage() const { return _current; }
    std::vector<std::string> LanguageCodes() const;
    // Unknown codes are ignored (returns false); the choice is stored.
    bool SetLanguage(const std::string& code);

    // Terms the tables lack, one line per language and term.
    std::vector<std::string> MissingTerms(const std::set<std::string>& used) const;
    const std::vector<Table>& Tables() const { return _tables; }

private:
    const Table* Current() const;

    std::vector<Table> _tables;
    std::string _fallback;
    std::string _current;
    engine::Preferences* _preferences = nullptr;
    mutable std::set<std::string> _reported;  // "code/term" already logged as missing
};

// Replaces "{0}", "{1}"... in `pattern` with the arguments.
std::string FormatPositional(std::string pattern, const std::vector<std::string>& args);

}  // namespace game
