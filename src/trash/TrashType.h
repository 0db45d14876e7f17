#pragma once
// TrashType: the kinds of trash; both the names (spawn-time keys) and the numbers (lifetime
// counters) reach the save, so neither ever changes.
#include <array>
#include <optional>
#include <string_view>

namespace game {

// clang-format off
#define JH_TRASH_TYPES(X)                                                                              \
    X(NONE, 0)                                                                                         \
    X(Polygon_S1_1, 111) X(Polygon_S1_Gold, 110) X(Polygon_S2_1, 121) X(Polygon_S2_2, 122)             \
    X(Polygon_S2_Gold, 120) X(Polygon_S3_1, 131) X(Polygon_S3_2, 132) X(Polygon_S3_Gold, 130)          \
    X(Polygon_S4_1, 141) X(Polygon_S4_2, 142) X(Polygon_S4_Gold, 140)                                  \
    X(Beach_S1_1, 211) X(Beach_S1_Gold, 210) X(Beach_S2_1, 221) X(Beach_S2_2, 222)                     \
    X(Beach_S2_Gold, 220) X(Beach_S3_1, 231) X(Beach_S3_2, 232) X(Beach_S3_Gold, 230)                  \
    X(Beach_S4_1, 241) X(Beach_S4_2, 242) X(Beach_S4_Gold, 240)                                        \
    X(Forest_S1_1, 311) X(Forest_S1_2, 312) X(Forest_S1_Gold, 310) X(Forest_S2_1, 321)                 \
    X(Forest_S2_2, 322) X(Forest_S2_Gold, 320) X(Forest_S3_1, 331) X(Forest_S3_2, 332)                 \
    X(Forest_S3_Gold, 330) X(Forest_S4_1, 341) X(Forest_S4_2, 342) X(Forest_S4_Gold, 340)              \
    X(Port_S1_1, 411) X(Port_S1_Gold, 410) X(Port_S2_1, 421) X(Port_S2_Gold, 420)                      \
    X(Port_S3_1, 431) X(Port_S3_Gold, 430) X(Port_S4_1, 441) X(Port_S4_Gold, 440)                      \
    X(POLYGON_TRASH_1, 1) X(POLYGON_TRASH_3, 3) X(POLYGON_TRASH_4, 4) X(POLYGON_TRASH_5, 5)            \
    X(POLYGON_TRASH_6, 7) X(CANYON_TRASH_1, 6) X(CANYON_TRASH_2, 2)                                    \
    X(BEACH_TRASH_1, 10) X(BEACH_TRASH_2, 11) X(BEACH_TRASH_3, 12) X(BEACH_TRASH_4, 13)                \
    X(BEACH_TRASH_5, 14)                                                                               \
    X(VOLCANO_TRASH_1, 20) X(VOLCANO_TRASH_2, 21) X(VOLCANO_TRASH_3, 22) X(VOLCANO_TRASH_4, 23)        \
    X(GLACIER_TRASH_1, 30) X(GLACIER_TRASH_2, 31) X(GLACIER_TRASH_3, 32) X(GLACIER_TRASH_4, 33)        \
    X(GLACIER_TRASH_5, 34)                                                                             \
    X(CITY_TRASH_1, 40) X(CITY_TRASH_2, 41) X(CITY_TRASH_3, 42) X(CITY_TRASH_4, 43) X(CITY_TRASH_5, 44) \
    X(JUNGLE_TRASH_1, 50) X(JUNGLE_TRASH_2, 51) X(JUNGLE_TRASH_3, 52) X(JUNGLE_TRASH_4, 53)            \
    X(JUNGLE_TRASH_5, 54) X(JUNGLE_TRASH_6, 55)                                                        \
    X(SCI_FI_TRASH_1, 80) X(TUTOR_FIRST_TRASH, 100)
// clang-format on

enum class TrashType : int {
#define JH_TRASH_ENUM(name, value) name = value,
    JH_TRASH_TYPES(JH_TRASH_ENUM)
#undef JH_TRASH_ENUM
};

// Every member in declaration order.
inline constexpr auto AllTrashTypes = std::to_array<TrashType>({
#define JH_TRASH_LIST(name, value) TrashType::name,
    JH_TRASH_TYPES(JH_TRASH_LIST)
#undef JH_TRASH_LIST
});

inline std::string_view ToString(TrashType t) {
    switch (t) {
#define JH_TRASH_NAME(name, value) \
    case TrashType::name:          \
        return #name;
        JH_TRASH_TYPES(JH_TRASH_NAME)
#undef JH_TRASH_NAME
    }
    return "";
}

inline std::optional<TrashType> ParseTrashType(std::string_view name) {
    for (auto t : AllTrashTypes)
        if (ToString(t) == name) return t;
    return std::nullopt;
}

}  // namespace game
