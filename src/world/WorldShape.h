#pragma once
// WorldShape: authored decor made of one primitive: adds the mesh renderer with its colour and,
// when solid, a box collider around it (static: it blocks trucks and the navigation bake).
#include "engine/base/Math.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace game {

class WorldShape final : public engine::Component {
public:
    // Builds the renderer (and the collider when solid) on this object.
    void Build(engine::PrimitiveType primitive, engine::Color color, engine::Color emission, bool solid);

    engine::PrimitiveType Primitive() const { return _primitive; }
    bool IsSolid() const { return _solid; }

    static std::optional<engine::PrimitiveType> ParsePrimitive(std::string_view name);

private:
    engine::PrimitiveType _primitive = engine::PrimitiveType::Box;
    bool _solid = false;
};

// WorldVolume: an authored box collider (size and centre in local units), a trigger or solid.
class WorldVolume final : public engine::Component {
public:
    void Build(engine::Vec3 size, engine::Vec3 center, bool trigger);
};

}  // namespace game
