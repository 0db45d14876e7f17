#pragma once
// NamedEnum: the names of an enumeration's members, as the compiler spells them, for every
// enumeration whose names reach the save, analytics or authored content. One helper instead of a
// hand-written table per enumeration: a member added to the enumeration has its name at once, and
// a name can never drift from its member.
//   engine::EnumName(LocationType::CANYON) == "CANYON"   (empty for a value that is no member)
//   engine::ParseEnum<LocationType>("CANYON")            (nullopt for a name that is no member)
//   engine::EnumMembers<LocationType>()                  (every member, by value)
// Members are looked for among the values NamedEnumRange<E> spans; specialise it for an
// enumeration with values outside 0..255.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <typename E>
struct NamedEnumRange {
    static constexpr int Min = 0;
    static constexpr int Max = 255;
};

namespace detail {

template <auto V>
constexpr std::string_view RawEnumName() {
    // GCC and Clang print the argument as "ns::E::NAME" for a member and as "(ns::E)7" otherwise.
    constexpr std::string_view f = __PRETTY_FUNCTION__;
    constexpr std::size_t key = f.find("V = ");
    if constexpr (key == std::string_view::npos) {
        return {};
    } else {
        constexpr std::size_t end = f.find_first_of(";]", key + 4);
        constexpr std::string_view text = f.substr(key + 4, end - (key + 4));
        // Clang spells an enumeration in an unnamed namespace "(anonymous namespace)::E::NAME".
        if constexpr (text.empty() || (text.front() == '(' && !text.starts_with("(anonymous namespace)")) ||
                      text.front() == '-' || (text.front() >= '0' && text.front() <= '9')) {
            return {};
        } else {
            constexpr std::size_t colons = text.rfind("::");
            return colons == std::string_view::npos ? text : text.substr(colons + 2);
        }
    }
}

template <typename E, int Min, int... I>
constexpr std::array<std::string_view, sizeof...(I)> BuildEnumNames(std::integer_sequence<int, I...>) {
    return {RawEnumName<static_cast<E>(Min + I)>()...};
}

template <typename E>
inline constexpr auto EnumNames = BuildEnumNames<E, NamedEnumRange<E>::Min>(
    std::make_integer_sequence<int, NamedEnumRange<E>::Max - NamedEnumRange<E>::Min + 1>{});

template <typename E>
constexpr std::size_t EnumMemberCount() {
    std::size_t n = 0;
    for (std::string_view name : EnumNames<E>)
        if (!name.empty()) ++n;
    return n;
}

}  // namespace detail

template <typename E>
constexpr std::string_view EnumName(E value) {
    static_assert(std::is_enum_v<E>);
    const long long index = static_cast<long long>(value) - NamedEnumRange<E>::Min;
    if (index < 0 || index >= static_cast<long long>(detail::EnumNames<E>.size())) return {};
    return detail::EnumNames<E>[static_cast<std::size_t>(index)];
}

template <typename E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    static_assert(std::is_enum_v<E>);
    if (name.empty()) return std::nullopt;
    const auto& names = detail::EnumNames<E>;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(NamedEnumRange<E>::Min + static_cast<int>(i));
    return std::nullopt;
}

// Every member in the order of its value.
template <typename E>
constexpr auto EnumMembers() {
    std::array<E, detail::EnumMemberCount<E>()> members{};
    std::size_t n = 0;
    const auto& names = detail::EnumNames<E>;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty()) members[n++] = static_cast<E>(NamedEnumRange<E>::Min + static_cast<int>(i));
    return members;
}

}  // namespace engine
