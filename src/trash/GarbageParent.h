#pragma once
// GarbageParent: the landing area of a spawner unit's pieces; produces a position for each piece.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

class GarbageParent : public engine::Component {
public:
    engine::Transform& Transform() const { return transform(); }
    virtual engine::Vec3 GetSpawnPosition() = 0;
};

// A uniformly random sub-area of the group.
class GarbageParentGroup : public GarbageParent {
public:
    void AddParent(GarbageParent& parent) { _parents.push_back(&parent); }
    engine::Vec3 GetSpawnPosition() override;

private:
    std::vector<GarbageParent*> _parents;
};

// A point, a horizontal disc or a rectangle around the object.
class GarbageParentShape : public GarbageParent {
public:
    enum class Shape : std::int32_t { Circle = 0, Quad = 1, Point = 2 };

    GarbageParentShape() = default;
    GarbageParentShape(Shape shape, float radius, engine::Vec2 sideSize) : _shape(shape), _radius(radius), _sideSize(sideSize) {}

    void SetShape(Shape shape) { _shape = shape; }
    void SetRadius(float radius) { _radius = radius; }
    // Width along local X, depth along local Z.
    void SetSideSize(engine::Vec2 size) { _sideSize = size; }
    Shape GetShape() const { return _shape; }
    float Radius() const { return _radius; }
    engine::Vec2 SideSize() const { return _sideSize; }

    // Unknown shape values are refused with std::out_of_range.
    engine::Vec3 GetSpawnPosition() override;

private:
    Shape _shape = Shape::Point;
    float _radius = 1.0f;
    engine::Vec2 _sideSize{1.0f, 1.0f};
};

}  // namespace game
