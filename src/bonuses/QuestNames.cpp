// Names of the quest and character enumerations (save-independent; analytics and content use them).
#include "bonuses/CharacterId.h"
#include "bonuses/NpcQuestId.h"

#include <array>
#include <utility>

namespace game {

namespace {
// One table serves both directions, so a name from ToString parses back to the same value. The
// count is written out and has to grow with each new entry.
constexpr std::array<std::pair<NpcQuestId, std::string_view>, 4> kQuests{{
    {NpcQuestId::None, "None"},
    {NpcQuestId::CowboyBoxQuest, "CowboyBoxQuest"},
    {NpcQuestId::ProspectorQuest, "ProspectorQuest"},
    {NpcQuestId::RandomQuest, "RandomQuest"},
}};
constexpr std::array<std::pair<CharacterId, std::string_view>, 8> kCharacters{{
    {CharacterId::None, "None"},
    {CharacterId::OldMan, "OldMan"},
    {CharacterId::ManWithBeard, "ManWithBeard"},
    {CharacterId::Prospector, "Prospector"},
    {CharacterId::BigFoot, "BigFoot"},
    {CharacterId::Seller, "Seller"},
    {CharacterId::Surfer, "Surfer"},
    {CharacterId::Lumberman, "Lumberman"},
}};
}  // namespace

std::string_view ToString(NpcQuestId id) {
    for (auto& [k, n] : kQuests)
        if (k == id) return n;
    // A value outside the table, such as one cast from 3, gives an empty name, not an error.
    return "";
}

std::optional<NpcQuestId> ParseNpcQuestId(std::string_view name) {
    for (auto& [k, n] : kQuests)
        if (n == name) return k;
    // Matching is exact, including case. "None" is a found name, so callers must tell
    // NpcQuestId::None from an empty optional.
    return std::nullopt;
}

std::string_view ToString(CharacterId id) {
    for (auto& [k, n] : kCharacters)
        if (k == id) return n;
    return "";
}

std::optional<CharacterId> ParseCharacterId(std::string_view name) {
    for (auto& [k, n] : kCharacters)
        if (n == name) return k;
    // "Bigfoot" ends here, since the table spells it "BigFoot".
    return std::nullopt;
}

}  // namespace game
