#pragma once
// ITruckModel: what the model controller needs of a visible truck model (plain or sci-fi).
#include "engine/base/Math.h"
#include "truck/TruckSkinType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MovementCoreAgent;

class ITruckModel {
public:
    virtual ~ITruckModel() = default;
    virtual engine::Transform& ModelTransform() = 0;
    virtual engine::GameObject& ModelObject() = 0;
    virtual TruckSkinType CurrentSkinType() const = 0;
    // agent may be null (a truck object without a movement agent: nothing follows the core).
    virtual void Setup(MovementCoreAgent* agent, TruckSkinType skinType) = 0;
    virtual void SetSkin(TruckSkinType type) = 0;
    virtual void AnimateDeath() = 0;
    virtual void PlayAppearingEffect(const engine::Vec3& endPosition) = 0;
    // Undoes what a death changed (parts flown apart, physics added), so a pooled model is whole.
    virtual void RestoreWhole() = 0;
    virtual bool IsWrecked() const = 0;
};

}  // namespace game
