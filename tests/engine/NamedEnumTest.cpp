// The enumeration names the save, analytics and authored content rely on.
#include "engine/base/NamedEnum.h"

#include <gtest/gtest.h>

namespace {

enum class Place { NONE = 0, CANYON = 1, POLYGON = 2, PORT = 9 };
struct Owner {
    enum class Kind : int { CLICK = 0, OPEN_DIALOG = 1 };
};
enum class Far : int { LOW = 3, HIGH = 441 };

}  // namespace

// HIGH is 441, past the default range, so the limits are widened here. The specialisation has to
// come before the first use of Far with these templates.
template <>
struct engine::NamedEnumRange<Far> {
    static constexpr int Min = 0;
    static constexpr int Max = 450;
};

TEST(NamedEnum, NamesMembersAndOnlyMembers) {
    EXPECT_EQ(engine::EnumName(Place::NONE), "NONE");
    EXPECT_EQ(engine::EnumName(Place::PORT), "PORT");
    EXPECT_EQ(engine::EnumName(Owner::Kind::OPEN_DIALOG), "OPEN_DIALOG");  // nested in a class
    EXPECT_EQ(engine::EnumName(Far::HIGH), "HIGH");                        // beyond the default range
    // The enum's underlying type is int, so casting a number without a member is well defined; 3
    // and 8 lie in the hole between POLYGON and PORT.
    for (int gap : {3, 8, 10, 255, 256, -1, 100000}) EXPECT_TRUE(engine::EnumName(static_cast<Place>(gap)).empty()) << gap;
}

TEST(NamedEnum, ParsesExactNamesOnly) {
    EXPECT_EQ(engine::ParseEnum<Place>("CANYON"), Place::CANYON);
    EXPECT_EQ(engine::ParseEnum<Far>("HIGH"), Far::HIGH);
    for (const char* bad : {"", "canyon", "CANYON ", "Place::CANYON", "3"})
        EXPECT_FALSE(engine::ParseEnum<Place>(bad).has_value()) << '"' << bad << '"';
    for (Place p : engine::EnumMembers<Place>()) EXPECT_EQ(engine::ParseEnum<Place>(engine::EnumName(p)), p);
}

TEST(NamedEnum, ListsEveryMemberByValue) {
    // constexpr makes the compiler build the list. Members are placed by rank: PORT has value 9
    // but index 3.
    constexpr auto members = engine::EnumMembers<Place>();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0], Place::NONE);
    EXPECT_EQ(members[3], Place::PORT);
    EXPECT_EQ(engine::EnumMembers<Far>().size(), 2u);
}
