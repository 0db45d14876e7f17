/*
 * Converts sequence and step ids to their member names, and step names back to ids, through the
 * engine's named-enum helpers.
 */
#include "tutorial/TutorIds.h"

#include "engine/base/NamedEnum.h"

#include <optional>

namespace game {

std::string_view ToString(TutorSequenceId id) { return engine::EnumName(id); }

std::string_view ToString(TutorStepId id) { return engine::EnumName(id); }

bool TryParse(std::string_view name, TutorStepId& out) {
    std::optional<TutorStepId> id = engine::ParseEnum<TutorStepId>(name);
    // Left untouched on an unknown name, so the caller's earlier value survives.
    if (id) out = *id;
    return id.has_value();
}

}  // namespace game
