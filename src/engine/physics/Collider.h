#pragma once
// Collider: a physics shape on a scene object; registers with the world's physics while enabled.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class btCollisionShape;

namespace engine {

struct DebugLines;
struct PhysicsBody;
class PhysicsWorld;
class Rigidbody;

// How a static collider contributes to the navigation mesh bake.
enum class NavArea {
    Auto = 0,         // surfaces flat enough are walkable, the rest blocks
    NotWalkable = 1,  // blocks agents, never walked on
    Ignore = 2,       // not part of the navigation geometry
};

class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    // Switchable at run time; a trigger reports overlaps and never pushes.
    void SetTrigger(bool trigger);
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    NavArea GetNavArea() const { return _navArea; }
    void SetNavArea(NavArea area) { _navArea = area; }

    // The rigid body moving this collider (on the same object), if any.
    Rigidbody* AttachedRigidbody() const;
    // True while registered with the physics world (enabled and active).
    bool IsRegistered() const { return _body != nullptr; }

    // World-space triangles of the shape (navigation bake); appends to the buffers.
    virtual void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const = 0;
    // World-space wireframe.
    virtual void DrawWireframe(DebugLines& out, const Color& color) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Subclasses call this when their size changes.
    void ShapeChanged();
    // A fresh Bullet shape for the given world scale (owned by the caller).
    virtual btCollisionShape* CreateShape(const Vec3& scale) const = 0;
    // World pose of the shape's centre.
    Mat4 ShapeMatrix() const;

private:
    friend class PhysicsWorld;
    friend class CharacterBody;
    bool _isTrigger = false;
    Vec3 _center{0, 0, 0};
    NavArea _navArea = NavArea::Auto;
    PhysicsWorld* _physics = nullptr;
    PhysicsBody* _body = nullptr;
};

}  // namespace engine
