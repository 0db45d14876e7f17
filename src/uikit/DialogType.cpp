/*
 * Turns dialog types into text and back through the engine's enum helpers, leaving the caller's
 * output value unchanged when a name does not parse.
 */
#include "uikit/DialogType.h"

#include "engine/base/NamedEnum.h"

namespace game {

std::string DialogTypeName(DialogType type) {
    std::string_view name = engine::EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

bool TryParseDialogType(const std::string& name, DialogType& out) {
    std::optional<DialogType> type = engine::ParseEnum<DialogType>(name);
    if (type) out = *type;
    return type.has_value();
}

}  // namespace game
