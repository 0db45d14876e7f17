#pragma once
// ComposedModel: a low-poly model authored in a document (parts and materials) and built as
// children of its object; keeps the description so code can rebuild or inspect it.
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace game {

class ComposedModel : public engine::Component {
public:
    const engine::Model& GetModel() const { return _model; }
    // Builds the parts under this object (throws std::invalid_argument for a bad part).
    void Build(engine::Model model);

private:
    engine::Model _model;
};

}  // namespace game
