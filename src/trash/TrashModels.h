#pragma once
// TrashModels: the trash models, composed of primitives so each kind reads as different junk.
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// Adds the look of `modelRef` (one of TrashCatalog::KnownModels) under root; unknown: a grey box.
void BuildTrashModel(engine::GameObject& root, std::string_view modelRef);

}  // namespace game
