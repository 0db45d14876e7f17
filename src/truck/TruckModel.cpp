/*
 * Binds a truck model's moving parts to a movement core, paints it by skin, and takes it apart and
 * puts it together again. The builder registers renderers and skins first, because SetSkin works
 * from those two lists. AnimateDeath records poses and layers, then gives the visible parts rigid
 * bodies and pushes them outwards. RestoreWhole undoes this from the recorded poses, and the
 * _wrecked flag makes the two alternate, so a second call of either in a row does nothing.
 */
#include "truck/TruckModel.h"

#include "core/components/MoveYoYoAnimator.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "truck/DriftEffect.h"
#include "truck/ModelAnimator.h"
#include "truck/WheelsAnimator.h"

#include <stdexcept>

namespace game {

namespace {
constexpr const char* DebrisLayer = "Environment";

// Falls back to layer 0 when the name is unknown, so that a negative index never reaches SetLayer.
int LayerIndex(engine::World& world, const char* name) {
    int l = engine::PhysicsWorld::Of(world).Layers().NameToLayer(name);
    return l < 0 ? 0 : l;
}

// Walks depth first and adds a parent before its children; the starting transform itself is not
// added.
void CollectBelow(engine::Transform& t, std::vector<engine::GameObject*>& out) {
    for (engine::Transform* c : t.Children()) {
        out.push_back(&c->gameObject());
        CollectBelow(*c, out);
    }
}
}  // namespace

void TruckModel::Awake() {
    if (!_wheels) _wheels = gameObject().GetComponentInChildren<WheelsAnimator>(true);
    if (!_drift) _drift = gameObject().GetComponentInChildren<DriftEffect>(true);
}

void TruckModel::OnDestroy() {
    auto& tweens = engine::TweenManager::Of(GetWorld());
    // Tweens are found by the material's address. HasOwnMaterial is asked first, so GetMaterial is
    // not called here on a renderer without a material of its own.
    for (auto& p : _painted)
        if (p.renderer->HasOwnMaterial()) tweens.Kill(&p.renderer->GetMaterial());
}

// Without an agent the model is painted but not bound. Painting comes last, so if SetSkin throws,
// the wheels, drift and roll are already bound.
void TruckModel::Setup(MovementCoreAgent* agent, TruckSkinType skinType) {
    if (agent) {
        if (auto* roll = gameObject().GetComponent<ModelAnimator>()) roll->Setup(*agent);
        if (_wheels) _wheels->Initialize(*agent);
        if (_drift) _drift->Initialize(*agent);
    }
    SetSkin(skinType);
}

// The skin is looked up before anything is painted, so an unknown type throws with the colours and
// _currentSkin unchanged. If a type was added twice, the first entry wins.
void TruckModel::SetSkin(TruckSkinType type) {
    const Skin* skin = nullptr;
    for (const Skin& s : _skins)
        if (s.Type == type) {
            skin = &s;
            break;
        }
    if (!skin)
        throw std::invalid_argument("Truck model \"" + gameObject().Name() + "\" has no skin " +
                                    std::string(TruckSkinTypeName(type)));
    for (auto& p : _painted) {
        engine::Material& m = p.renderer->GetMaterial();
        engine::Color c = skin->Colors[static_cast<int>(p.slot)];
        // The material keeps its own alpha: one at 0.5 stays at 0.5 even if the skin's colour has
        // 1.
        c.a = m.Alpha();
        m.SetColor(c);
    }
    _currentSkin = type;
}

void TruckModel::RecordRestPoses() {
    _restPoses.clear();
    std::vector<engine::GameObject*> below;
    CollectBelow(transform(), below);
    _restPoses.push_back({&gameObject(), transform().LocalPosition(), transform().LocalRotation(), transform().LocalScale(),
                          gameObject().Layer()});
    for (engine::GameObject* o : below)
        _restPoses.push_back(
            {o, o->transform().LocalPosition(), o->transform().LocalRotation(), o->transform().LocalScale(), o->Layer()});
}

void TruckModel::AnimateDeath() {
    if (_wrecked) return;
    _wrecked = true;
    // Must run before the steps below, which switch objects off, change layers and let physics
    // move the parts; recorded later, the poses would be those of a wreck.
    RecordRestPoses();
    // The core drives the next truck from now on: the wreck's model no longer follows it.
    if (_drift) _drift->Unbind();
    if (auto* roll = gameObject().GetComponent<ModelAnimator>()) roll->Unbind();
    engine::World& world = GetWorld();
    const int debris = LayerIndex(world, DebrisLayer);
    // The physics object and the bobbing animators are switched off rather than destroyed, so
    // the model can be made whole again when the pool hands it out once more.
    if (_truckPhysics) _truckPhysics->SetActive(false);
    for (MoveYoYoAnimator* yoyo : gameObject().GetComponentsInChildren<MoveYoYoAnimator>(true)) {
        engine::DOKill(yoyo->transform());
        yoyo->SetEnabled(false);
    }
    const engine::Vec3 centre = transform().Position();
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::GameObject& part = r->gameObject();
        // The root lies at the centre itself and would get a zero push; it only changes layer, at
        // the end.
        if (&part == &gameObject()) continue;
        // Leaves out hidden parts, among them whatever lies under the physics object switched off
        // above.
        if (!part.ActiveInHierarchy()) continue;
        auto* body = part.GetComponent<engine::Rigidbody>();
        if (!body) body = &part.AddComponent<engine::Rigidbody>(1.0f);
        // Pushed away from the model's centre: the parts fly apart.
        body->AddForce(part.transform().Position() - centre, engine::ForceMode::Impulse);
        part.SetLayer(debris);
    }
    PlayAppearingEffect(centre);
    gameObject().SetLayer(debris);
}

// Puts back what AnimateDeath changed, except the drift and roll bindings, which the next Setup
// makes again.
void TruckModel::RestoreWhole() {
    if (!_wrecked) return;
    // The bodies go before the poses are written, so that physics does not move a part that has
    // just been put back.
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetEnabled(false);
        body->gameObject().DestroyComponent(*body);
    }
    for (const RestPose& p : _restPoses) {
        engine::DOKill(p.object->transform());
        // The root gets its layer back but not its pose, since whoever takes the model places it
        // under a new parent.
        if (p.object != &gameObject()) {
            p.object->transform().SetLocalPosition(p.position);
            p.object->transform().SetLocalRotation(p.rotation);
            p.object->transform().SetLocalScale(p.scale);
        }
        p.object->SetLayer(p.layer);
    }
    if (_truckPhysics) _truckPhysics->SetActive(true);
    for (MoveYoYoAnimator* yoyo : gameObject().GetComponentsInChildren<MoveYoYoAnimator>(true)) yoyo->SetEnabled(true);
    _wrecked = false;
}

void TruckModel::PlayAppearingEffect(const engine::Vec3& endPosition) {
    if (!_appearingEffect) return;
    engine::World& world = GetWorld();
    engine::GameObject& fx = world.Instantiate("AppearingEffect", _appearingEffect);
    fx.transform().SetPosition(endPosition);
    fx.transform().SetRotation(engine::Quat(1, 0, 0, 0));
    fx.SetActive(true);
}

}  // namespace game
