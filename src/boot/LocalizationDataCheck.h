#pragma once
// LocalizationDataCheck: --check-data for the term tables: every table reads, every language
// has every term of the others, and every term the content uses (labels in the scenes and
// prefabs, the dialogs' code, task headers, tutorial hints, language names) is in every table.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace game {

bool CheckLocalizationData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);
// The terms the content uses, gathered as the check does (tests).
std::set<std::string> TermsUsedByContent(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
