/*
 * Turns event values into text through a table built at compile time, so a lookup at run time is
 * an index and a length and allocates nothing. A value with no member has length 0 and comes back
 * as an empty view.
 */
#include "analytics/MetricsEvent.h"

#include "engine/base/NamedEnum.h"

#include <array>
#include <cstddef>

namespace game {

namespace {
// Longest member name; the service's names are the members lower-cased.
constexpr std::size_t MaxName = 40;

struct SentNames {
    std::array<std::array<char, MaxName>, 256> text{};
    std::array<std::size_t, 256> size{};
};

constexpr SentNames BuildSentNames() {
    SentNames names;
    for (int v = 0; v < 256; ++v) {
        std::string_view member = engine::EnumName(static_cast<MetricsEvent>(v));
        for (std::size_t i = 0; i < member.size() && i < MaxName; ++i) {
            char c = member[i];
            names.text[v][i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        // The full length is kept even when the copy stopped at MaxName, so the assertion below
        // can see a name that was cut.
        names.size[v] = member.size();
    }
    return names;
}

constexpr SentNames kSent = BuildSentNames();
static_assert(
    [] {
        for (std::size_t s : kSent.size)
            if (s > MaxName) return false;
        return true;
    }(),
    "a metrics event name is longer than MaxName");
}  // namespace

std::string_view ToString(MetricsEvent e) { return engine::EnumName(e); }

// NONE is a member and gives "none" here; MetricsHub filters it out itself.
std::string_view ToEventName(MetricsEvent e) {
    const int v = static_cast<int>(e);
    if (v < 0 || v >= 256 || kSent.size[v] == 0) return {};
    return {kSent.text[v].data(), kSent.size[v]};
}

}  // namespace game
