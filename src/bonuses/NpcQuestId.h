#pragma once
// NpcQuestId: the quests; RandomQuest asks the builder for any random one. Names reach analytics.
#include <optional>
#include <string_view>

namespace game {

enum class NpcQuestId : int {
    None = 0,
    CowboyBoxQuest = 1,
    ProspectorQuest = 2,
    RandomQuest = 50,
};

std::string_view ToString(NpcQuestId id);
std::optional<NpcQuestId> ParseNpcQuestId(std::string_view name);

}  // namespace game
