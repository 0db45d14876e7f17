#pragma once
// UiTerms: the terms the dialogs and shop cards translate in code (the layouts name theirs in
// their LocalizedText fields); --check-data makes sure every table has them.
#include <set>
#include <string>

namespace game {

std::set<std::string> UiTerms();

}  // namespace game
