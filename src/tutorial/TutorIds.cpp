/*
 * Translates between tutorial identifiers and their names by scanning two constant tables.
 * ToString goes from id to name, and TryParse goes back for steps alone, using the same table, so
 * a step name that was written out reads back as the same id. The returned views point at string
 * literals and stay valid for the whole run.
 */
#include "tutorial/TutorIds.h"

#include <array>
#include <utility>

namespace game {

namespace {
// The count in the type must grow with the rows: too small fails to compile, while too large pads
// the table with None entries that have empty names.
constexpr std::array<std::pair<TutorSequenceId, std::string_view>, 9> kSequences{{
    {TutorSequenceId::None, "None"},
    {TutorSequenceId::TutorControls, "TutorControls"},
    {TutorSequenceId::TutorSell, "TutorSell"},
    {TutorSequenceId::TutorReputation, "TutorReputation"},
    {TutorSequenceId::TutorUpgrades, "TutorUpgrades"},
    {TutorSequenceId::TutorFastUpgradeBtn, "TutorFastUpgradeBtn"},
    {TutorSequenceId::TutorBonusBox, "TutorBonusBox"},
    {TutorSequenceId::TutorProspectorBonus, "TutorProspectorBonus"},
    {TutorSequenceId::TutorTasksReward, "TutorTasksReward"},
}};
constexpr std::array<std::pair<TutorStepId, std::string_view>, 20> kSteps{{
    {TutorStepId::None, "None"},
    {TutorStepId::TutorControlsStep1, "TutorControlsStep1"},
    {TutorStepId::TutorSellStep1, "TutorSellStep1"},
    {TutorStepId::TutorSellStep2, "TutorSellStep2"},
    {TutorStepId::TutorSellStep3, "TutorSellStep3"},
    {TutorStepId::TutorSellStep4, "TutorSellStep4"},
    {TutorStepId::TutorReputationStep1, "TutorReputationStep1"},
    {TutorStepId::TutorReputationStep2, "TutorReputationStep2"},
    {TutorStepId::TutorUpgradesStep1, "TutorUpgradesStep1"},
    {TutorStepId::TutorUpgradesStep2, "TutorUpgradesStep2"},
    {TutorStepId::TutorUpgradesStep3, "TutorUpgradesStep3"},
    {TutorStepId::TutorFastUpgradeBtnStep1, "TutorFastUpgradeBtnStep1"},
    {TutorStepId::TutorFastUpgradeBtnStep2, "TutorFastUpgradeBtnStep2"},
    {TutorStepId::TutorFastUpgradeBtnStep3, "TutorFastUpgradeBtnStep3"},
    {TutorStepId::TutorCowboyQuestStep1, "TutorCowboyQuestStep1"},
    {TutorStepId::TutorCowboyQuestStep2, "TutorCowboyQuestStep2"},
    {TutorStepId::TutorProspectorQuestStep1, "TutorProspectorQuestStep1"},
    {TutorStepId::TutorProspectorQuestStep2, "TutorProspectorQuestStep2"},
    {TutorStepId::TutorTasksRewardStep1, "TutorTasksRewardStep1"},
    {TutorStepId::TutorTasksRewardStep2, "TutorTasksRewardStep2"},
}};
}  // namespace

// A value such as 2, which lies between TutorControls and TutorSell, matches no row and falls
// through to the empty view.
std::string_view ToString(TutorSequenceId id) {
    for (auto& [v, n] : kSequences)
        if (v == id) return n;
    return {};
}

std::string_view ToString(TutorStepId id) {
    for (auto& [v, n] : kSteps)
        if (v == id) return n;
    return {};
}

// The match is exact and case-sensitive, and out is left alone on failure. "None" counts as a
// match, so a caller that needs a real step must rule it out itself.
bool TryParse(std::string_view name, TutorStepId& out) {
    for (auto& [v, n] : kSteps)
        if (n == name) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace game
