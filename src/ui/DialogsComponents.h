#pragma once
// DialogsComponents: registers the settings, rate-us, level-up, new-truck, get-boost and bonus
// reward dialogs, the premium shop with its cards and tab bar, and the debug panel.
namespace engine {
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace game {

class Dialog;

void RegisterDialogsComponents(engine::ComponentRegistry& registry);
// The parts every dialog authors: its close area and its body.
void ReadDialogParts(Dialog& dialog, engine::FieldReader& fields);

}  // namespace game
