/*
 * Stores the model description first, then builds from the stored one.
 */
#include "core/components/ComposedModel.h"

#include "engine/scene/GameObject.h"

namespace game {

void ComposedModel::Build(engine::Model model) {
    _model = std::move(model);
    _model.BuildInto(gameObject());
}

}  // namespace game
