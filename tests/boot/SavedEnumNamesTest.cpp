// The enumerations the save stores, by name (keys such as "PURCHASE_COUNT_<name>") or by number:
// every member's name reads back as that member through the game's own functions, and one member
// of each keeps the name and number that saves already hold.
#include "core/save/RecordType.h"
#include "economy/GameResourcesType.h"
#include "economy/TruckCharacteristicType.h"
#include "engine/base/NamedEnum.h"
#include "monetization/PurchaseId.h"
#include "tasks/GameTaskType.h"
#include "trash/SpawnerType.h"
#include "trash/TrashType.h"
#include "truck/TruckSkinType.h"
#include "tutorial/TutorIds.h"
#include "world/LocationType.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

// Describes one enumeration with its type erased: members are plain ints and the conversions sit
// behind std::function, so unrelated enums fit in one vector and go through the same checks.
struct SavedEnum {
    const char* name;
    std::vector<int> members;
    std::function<std::string(int)> toName;
    std::function<std::optional<int>(std::string_view)> fromName;
    int pinnedValue;
    // A literal kept apart from the enum's own name function, so a changed spelling there shows up
    // as a mismatch.
    const char* pinnedName;
};

// E is deduced from the pinned member, which also selects whose members are listed.
template <typename E, typename ToName, typename FromName>
SavedEnum Describe(const char* name, ToName toName, FromName fromName, E pinned, const char* pinnedName) {
    SavedEnum d{name, {}, {}, {}, static_cast<int>(pinned), pinnedName};
    for (E member : engine::EnumMembers<E>()) d.members.push_back(static_cast<int>(member));
    // Copies the text into a std::string, so name functions with different string return types fit
    // one signature.
    d.toName = [toName](int v) { return std::string(toName(static_cast<E>(v))); };
    d.fromName = [fromName](std::string_view text) -> std::optional<int> {
        std::optional<E> member = fromName(text);
        // A failed parse stays nullopt; turning it into a number such as 0 could pass for a real
        // member.
        return member ? std::optional<int>(static_cast<int>(*member)) : std::nullopt;
    };
    return d;
}

// Gives the engine's parser a single fixed signature, so that ParseOf<RecordType>, for example,
// can be handed to Describe as a value.
template <typename E>
std::optional<E> ParseOf(std::string_view text) {
    return engine::ParseEnum<E>(text);
}

TEST(SavedEnumNames, EveryMemberRoundTripsAndSavedNamesStay) {
    // ToString serves several enums, so its bare name can't be deduced as a template argument;
    // each lambda picks the right one by its parameter type.
    const std::vector<SavedEnum> saved = {
        Describe(
            "TrashType", [](TrashType t) { return ToString(t); }, ParseTrashType, TrashType::Port_S4_Gold, "Port_S4_Gold"),
        Describe(
            "GameTaskType", [](GameTaskType t) { return ToString(t); }, ParseGameTaskType,
            GameTaskType::TASK_TUTOR_COMPLETE_QUEST_2, "TASK_TUTOR_COMPLETE_QUEST_2"),
        Describe(
            "PurchaseId", [](PurchaseId t) { return ToString(t); }, PurchaseIdFromName, PurchaseId::LOCATION_BONUS_REWARD_X2,
            "LOCATION_BONUS_REWARD_X2"),
        Describe(
            "TruckCharacteristicType", [](TruckCharacteristicType t) { return ToString(t); }, ParseTruckCharacteristicType,
            TruckCharacteristicType::COLLECTING_TIME, "COLLECTING_TIME"),
        Describe(
            "GameResourcesType", [](GameResourcesType t) { return ToString(t); }, ParseOf<GameResourcesType>,
            GameResourcesType::EXP, "EXP"),
        Describe(
            "SpawnerType", [](SpawnerType t) { return ToString(t); }, ParseSpawnerType, SpawnerType::JUNGLE_3, "JUNGLE_3"),
        Describe(
            "LocationType", [](LocationType t) { return ToString(t); }, ParseLocationType, LocationType::PORT, "PORT"),
        Describe(
            "TutorSequenceId", [](TutorSequenceId t) { return ToString(t); }, ParseOf<TutorSequenceId>,
            TutorSequenceId::TutorTasksReward, "TutorTasksReward"),
        Describe("TruckSkinType", TruckSkinTypeName, ParseOf<TruckSkinType>, TruckSkinType::PINK, "PINK"),
        Describe("RecordType", RecordTypeName, ParseOf<RecordType>, RecordType::HashedFloat, "HashedFloat"),
    };
    for (const SavedEnum& e : saved) {
        SCOPED_TRACE(e.name);
        // With no members the loop below would check nothing and still pass.
        ASSERT_FALSE(e.members.empty());
        for (int value : e.members) {
            const std::string name = e.toName(value);
            EXPECT_FALSE(name.empty()) << value;
            // An empty optional never equals an int, so a name that fails to parse fails here too.
            // Two members sharing a name are also caught: if 3 and 5 both gave "A", parsing "A"
            // could return only one of them.
            EXPECT_EQ(e.fromName(name), value) << name;
        }
        EXPECT_EQ(e.toName(e.pinnedValue), e.pinnedName);
        EXPECT_EQ(e.fromName(e.pinnedName), e.pinnedValue);
        // Unknown text must give no member at all, not a default one, so callers can tell a
        // foreign name from a real one.
        EXPECT_EQ(e.fromName("NO_SUCH_MEMBER"), std::nullopt);
        EXPECT_EQ(e.fromName(""), std::nullopt);
    }
}

}  // namespace
}  // namespace game
