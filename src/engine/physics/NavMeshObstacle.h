#pragma once
// NavMeshObstacle: a body moved by other means (the player's truck) that crowd agents steer around.
#include "engine/scene/Component.h"

namespace engine {

class NavMesh;

class NavMeshObstacle : public Component {
public:
    explicit NavMeshObstacle(float radius = 1.0f) : _radius(radius) {}
    float Radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;
    NavMesh* _nav = nullptr;
    int _index = -1;
    float _radius;
};

}  // namespace engine
