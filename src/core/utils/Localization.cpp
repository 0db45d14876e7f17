/*
 * Holds one term table per language and answers lookups from the table whose code equals _current.
 * Load builds the tables from the index and the language files, then Initialize picks the language
 * to start in, so it has to run after the tables are in place. SetLanguage switches later, stores
 * the choice and raises LanguageChanged. The current language is kept as a code rather than a
 * pointer, so it survives the table vector being replaced.
 */
#include "core/utils/Localization.h"

#include "core/utils/ContentReader.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace game {

Localization::Localization(std::vector<Table> tables, std::string fallbackCode)
    : _tables(std::move(tables)), _fallback(std::move(fallbackCode)) {
    // Nothing has been chosen yet, so the first table is the starting point, and the fallback then
    // replaces it if a table carries that code. An unknown fallback leaves the first table
    // current, and no tables at all leave the code empty.
    _current = Current() ? _current : (_tables.empty() ? std::string() : _tables.front().Code);
    for (const auto& t : _tables)
        if (t.Code == _fallback) _current = _fallback;
}

// Collects the new tables locally and swaps them in at the end, so lookups never see a half-read
// set. It does not raise LanguageChanged or consult the preferences.
void Localization::Load(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    const auto dir = assetsDir / Folder;
    std::vector<std::string> codes;
    std::string fallback;
    {
        ContentReader reader(dir / IndexFile);
        ContentNode root = reader.Root();
        root.AllowOnly({"Default", "Languages"});
        fallback = root.Field("Default").AsString(false);
        for (auto& item : root.Field("Languages").Items(1)) {
            std::string code = item.AsString(false);
            // A repeated code is reported and kept once, which stops the same file being loaded as
            // two tables.
            if (std::find(codes.begin(), codes.end(), code) != codes.end())
                item.Problem("language listed twice");
            else if (!code.empty())
                codes.push_back(code);
        }
        if (!fallback.empty() && std::find(codes.begin(), codes.end(), fallback) == codes.end())
            root.Field("Default").Problem("the default language is not listed");
        // Problems are copied out before the reader leaves scope.
        problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    }
    std::vector<Table> tables;
    for (const auto& code : codes) {
        ContentReader reader(dir / (code + ".json"));
        ContentNode root = reader.Root();
        root.AllowOnly({"Code", "Terms"});
        Table table;
        table.Code = root.Field("Code").AsString(false);
        if (table.Code != code) root.Field("Code").Problem("is not \"" + code + "\", the file's name");
        ContentNode terms = root.Field("Terms");
        if (terms.IsObject())
            for (const auto& term : terms.Keys()) table.Terms[term] = terms.Field(term).AsString(false);
        else
            terms.Problem("is not an object of term -> text");
        problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
        // Skipping comes after the copy above, so a table that is left out still has its problems
        // reported.
        if (!reader.Ok()) continue;
        tables.push_back(std::move(table));
    }
    _tables = std::move(tables);
    _fallback = fallback;
    // A reload keeps the current language if its table is still there. Otherwise the first table
    // is a provisional choice until Initialize applies the full order.
    if (!Current()) _current = _tables.empty() ? std::string() : _tables.front().Code;
}

// Each step runs only if the one before gave no known code. With tables "en" and "de", nothing
// stored and locale "de_AT", the result is "de". The choice is not written back, and the
// preferences pointer is kept for SetLanguage, so it must stay valid while this object uses it.
void Localization::Initialize(engine::Preferences* preferences, const std::string& systemLocale) {
    _preferences = preferences;
    auto known = [this](const std::string& code) {
        return std::any_of(_tables.begin(), _tables.end(), [&](const Table& t) { return t.Code == code; });
    };
    std::string chosen;
    if (preferences) chosen = preferences->GetString(LanguageKey);
    if (!known(chosen)) chosen = LanguageOfLocale(systemLocale);
    if (!known(chosen)) chosen = _fallback;
    if (!known(chosen)) chosen = _tables.empty() ? std::string() : _tables.front().Code;
    _current = chosen;
    engine::Log::Info("[Localization] Language {}", _current.empty() ? "(none)" : _current);
}

std::string Localization::LanguageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // The cast is needed because isalpha is undefined for negative char values. Stopping at
        // the first non-letter turns "C.UTF-8" into "c", which the check below maps to empty.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "c" || code == "posix") return {};
    return code;
}

std::string Localization::SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

const Localization::Table* Localization::Current() const {
    for (const auto& t : _tables)
        if (t.Code == _current) return &t;
    return nullptr;
}

// Returns a reference into the table or, for a missing term, to the caller's own argument. Copy it
// if it must outlive that argument or a later Load.
const std::string& Localization::Translate(const std::string& term) const {
    if (const Table* t = Current()) {
        auto it = t->Terms.find(term);
        if (it != t->Terms.end()) return it->second;
    }
    // insert reports true only for a new entry, which limits the warning to once per language and
    // term.
    if (_reported.insert(_current + "/" + term).second)
        engine::Log::Warning("[Localization] No term \"{}\" in language \"{}\"", term, _current);
    return term;
}

std::string Localization::Format(const std::string& term, const std::vector<std::string>& args) const {
    return FormatPositional(Translate(term), args);
}

bool Localization::Has(const std::string& term) const { return HasIn(_current, term); }

bool Localization::HasIn(const std::string& code, const std::string& term) const {
    for (const auto& t : _tables)
        if (t.Code == code) return t.Terms.count(term) != 0;
    return false;
}

std::vector<std::string> Localization::LanguageCodes() const {
    std::vector<std::string> codes;
    for (const auto& t : _tables) codes.push_back(t.Code);
    return codes;
}

bool Localization::SetLanguage(const std::string& code) {
    auto it = std::find_if(_tables.begin(), _tables.end(), [&](const Table& t) { return t.Code == code; });
    if (it == _tables.end()) return false;
    // Stored even when the language is already current, so a language that came from the locale
    // becomes an explicit choice.
    if (_preferences) _preferences->SetString(LanguageKey, code);
    if (code == _current) return true;
    _current = code;
    engine::Log::Info("[Localization] Language {}", _current);
    // Raised after _current is set, so handlers that call Translate get the new language.
    LanguageChanged.Invoke();
    return true;
}

std::vector<std::string> Localization::MissingTerms(const std::set<std::string>& used) const {
    std::vector<std::string> missing;
    for (const auto& t : _tables)
        for (const auto& term : used)
            if (!t.Terms.count(term)) missing.push_back(t.Code + ": no term \"" + term + "\"");
    return missing;
}

std::string FormatPositional(std::string pattern, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text; otherwise an argument containing its own
        // placeholder would be replaced forever. Placeholders without an argument stay as they
        // are.
        for (auto pos = pattern.find(key); pos != std::string::npos; pos = pattern.find(key, pos + args[i].size()))
            pattern.replace(pos, key.size(), args[i]);
    }
    return pattern;
}

}  // namespace game
