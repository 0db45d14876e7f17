#pragma once
// The tutorial's sequence and step identifiers. Sequence names are part of the save format
// ("Tutor.IS_SEQUENCE_COMPLETED_<name>"); step names double as the text keys of their hints.
#include <string_view>

namespace game {

enum class TutorSequenceId : int {
    None = 0,
    TutorControls = 1,
    TutorSell = 3,
    TutorReputation = 4,  // reserved: no sequence
    TutorUpgrades = 5,
    TutorFastUpgradeBtn = 6,
    TutorBonusBox = 7,
    TutorProspectorBonus = 8,
    TutorTasksReward = 9,
};

enum class TutorStepId : int {
    None = 0,
    TutorControlsStep1 = 1,
    TutorSellStep1 = 10,
    TutorSellStep2 = 11,
    TutorSellStep3 = 12,
    TutorSellStep4 = 13,
    TutorReputationStep1 = 16,
    TutorReputationStep2 = 17,
    TutorUpgradesStep1 = 21,
    TutorUpgradesStep2 = 22,
    TutorUpgradesStep3 = 23,
    TutorFastUpgradeBtnStep1 = 26,
    TutorFastUpgradeBtnStep2 = 27,
    TutorFastUpgradeBtnStep3 = 28,
    TutorCowboyQuestStep1 = 31,
    TutorCowboyQuestStep2 = 32,
    TutorProspectorQuestStep1 = 36,
    TutorProspectorQuestStep2 = 37,
    TutorTasksRewardStep1 = 40,
    TutorTasksRewardStep2 = 41,
};

// The member's name as written above; empty for a value that is no member.
std::string_view ToString(TutorSequenceId id);
std::string_view ToString(TutorStepId id);
// False when `name` names no member.
bool TryParse(std::string_view name, TutorStepId& out);

}  // namespace game
