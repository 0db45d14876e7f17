#pragma once
// TrashModels: the trash models, built from their model files (assets/models/trash_*.json), each
// kind of its own outline and colours so a glance at the ground tells them apart.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class ModelLibrary;

// Adds the look of `modelRef` (one of TrashCatalog::KnownModels) under root; unknown: a grey box.
void BuildTrashModel(engine::GameObject& root, std::string_view modelRef);
// A model file for every kind the catalogue names.
void CheckTrashModels(const ModelLibrary& library, const std::vector<std::string_view>& modelRefs,
                      std::vector<std::string>& problems);

}  // namespace game
