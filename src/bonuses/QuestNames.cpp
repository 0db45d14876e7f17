// Names of the quest and character enumerations (save-independent; analytics and content use them).
#include "bonuses/CharacterId.h"
#include "bonuses/NpcQuestId.h"
#include "engine/base/NamedEnum.h"

namespace game {

std::string_view ToString(NpcQuestId id) { return engine::EnumName(id); }

std::optional<NpcQuestId> ParseNpcQuestId(std::string_view name) { return engine::ParseEnum<NpcQuestId>(name); }

std::string_view ToString(CharacterId id) { return engine::EnumName(id); }

std::optional<CharacterId> ParseCharacterId(std::string_view name) { return engine::ParseEnum<CharacterId>(name); }

}  // namespace game
