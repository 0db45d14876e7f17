/*
 * Turns a hit on the crate into flying planks and released trash. Awake records the planks' rest
 * poses and each Setup puts them back, so the same crate can be used again. Items are hidden and
 * locked as they spawn; the first hit with an impulse starts a routine that lets each one out once
 * its slot is filled. The smashed flag keeps a crate from bursting twice between setups.
 */
#include "bonuses/BoxBonus.h"

#include "core/utils/ColliderEventsHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "trash/Trash.h"

#include <glm/glm.hpp>

namespace game {

void BoxBonus::Awake() {
    for (engine::Rigidbody* part : _boxParts)
        _boxPartsTransformData[&part->transform()] = {part->transform().LocalPosition(), part->transform().LocalRotation()};
}

void BoxBonus::OnEnable() {
    // Enabling again while still connected must not replace the connection.
    if (_boxColliderHandler && !_collisionConnection.Connected())
        _collisionConnection =
            _boxColliderHandler->CollisionEntered.Connect([this](const engine::Collision& c) { OnBoxCollision(c); });
}

void BoxBonus::OnDisable() { _collisionConnection.Disconnect(); }

void BoxBonus::Setup(const TrashBonusConfig& config, const std::vector<const TrashModelPair*>* internalTrash,
                     bool needIssueReward) {
    DefaultBonus::Setup(config, internalTrash, needIssueReward);
    RestoreBox();
}

void BoxBonus::RestoreBox() {
    _smashed = false;
    for (engine::Rigidbody* part : _boxParts) {
        auto it = _boxPartsTransformData.find(&part->transform());
        if (it != _boxPartsTransformData.end()) {
            part->transform().SetLocalPosition(it->second.localPosition);
            part->transform().SetLocalRotation(it->second.localRotation);
        }
        part->SetVelocity({0, 0, 0});
        part->SetAngularVelocity({0, 0, 0});
        part->SetKinematic(true);
    }
    if (_boxColliderHandler && _boxColliderHandler->Collider()) _boxColliderHandler->Collider()->SetEnabled(true);
    if (_destroyingParticle) _destroyingParticle->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
}

void BoxBonus::OnTrashSpawned(Trash& item) {
    item.SetAvailabilityToCollect(false);
    // A tween still running on the item could overwrite the zero scale set next.
    engine::TweenManager::Of(GetWorld()).Kill(&item.Transform());
    item.Transform().SetLocalScale({0, 0, 0});
    // Hidden inside the crate; a crate hit before its pieces arrived lets them out once placed.
    if (_boxTransform) item.Transform().SetPosition(_boxTransform->Position());
}

void BoxBonus::OnBoxCollision(const engine::Collision& collision) {
    if (_smashed || glm::length(collision.impulse) <= 0.0f) return;
    // Without contact data the planks fly straight up: the normal (0, 1, 0) times 20 gives an
    // impulse of (0, 20, 0).
    engine::Vec3 normal = collision.contacts.empty() ? engine::Vec3(0, 1, 0) : collision.contacts.front().normal;
    Smash(normal);
}

void BoxBonus::Smash(engine::Vec3 normal) {
    _smashed = true;
    if (_boxColliderHandler && _boxColliderHandler->Collider()) _boxColliderHandler->Collider()->SetEnabled(false);
    if (_destroyingParticle) _destroyingParticle->Play();
    for (engine::Rigidbody* part : _boxParts) {
        // A kinematic body ignores forces, so this comes before the push.
        part->SetKinematic(false);
        part->AddForce(normal * PlankImpulse, engine::ForceMode::Impulse);
    }
    StartRoutine(ReleaseItems());
}

// Slots are taken in order: an empty one holds back those after it, but the jumps are not waited
// for, so slots already filled jump together.
engine::Routine BoxBonus::ReleaseItems() {
    for (std::size_t i = 0; i < InternalTrash.size(); ++i) {
        InternalTrashData* slot = &InternalTrash[i];
        engine::WaitUntil placed([slot] { return slot->Instance != nullptr; });
        co_await placed;
        Trash* item = slot->Instance;
        engine::Transform& t = item->Transform();
        engine::DOScale(t, 1.0f, JumpDuration);
        // The item may be collected only after the half-second jump has ended.
        engine::DOJump(t, slot->Position->Position(), JumpHeight, 1, JumpDuration).OnComplete([item] {
            item->SetAvailabilityToCollect(true);
            // Entering its waiting state again tells a collector already around it that it is ready.
            if (item->CurrentState() == TrashStateKind::AwaitingCollectTrashState)
                item->SwitchState(TrashStateKind::AwaitingCollectTrashState);
        });
    }
}

}  // namespace game
