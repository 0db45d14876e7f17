/*
 * Mirrors the colliders, rigid bodies and characters of a scene into a Bullet world and turns
 * Bullet's contacts into enter and exit calls on components. Register and Attach create a
 * PhysicsBody, and Rebuild makes the Bullet object for it from the current state of the
 * components. Each Step pushes moved transforms into Bullet, simulates, writes dynamic poses back
 * and compares the touching pairs with the stored ones, which queues events. DeliverEvents later
 * hands these to the listeners, while Unregister delivers at once the exits still owed to a
 * leaving collider. Listeners may destroy or disable anything, so the delivery code checks its
 * pointers again before each call. Overlap and ray queries read the same Bullet world and answer
 * with colliders.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Solid contacts within this distance count as touching (Bullet keeps points a little apart).
constexpr float kContactSlop = 0.01f;

// Starts at the object itself and climbs, so the nearest body wins. Plain scenery gives null,
// which ShouldPair must not treat as a shared root.
GameObject* FindBodyRoot(GameObject& o) {
    for (Transform* t = &o.transform(); t; t = t->Parent()) {
        GameObject& g = t->gameObject();
        if (g.GetComponent<Rigidbody>() || g.GetComponent<CharacterBody>()) return &g;
    }
    return nullptr;
}

// Static and kinematic bodies count as standing still here, even when their transform is being
// moved.
Vec3 BodyVelocity(const PhysicsBody& b) {
    if (b.rb && b.kind == BodyKind::Dynamic) return FromBt(b.rb->getLinearVelocity());
    if (b.character) return b.character->Velocity();
    return {0, 0, 0};
}

// Compares addresses before reading through c, so c may point to a component that was already
// freed.
bool Attached(const GameObject& o, const Component* c) {
    for (auto& u : o.Components())
        if (u.get() == c) return !c->IsDestroyed();
    return false;
}
}  // namespace

// Needs collider to be set, whereas rigidbody() below answers null without one.
GameObject& Collision::gameObject() const { return collider->gameObject(); }
Rigidbody* Collision::rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

bool PhysicsWorld::Impl::ShouldPair(const PhysicsBody& a, const PhysicsBody& b, const PhysicsLayers& layers) {
    if (a.kind == BodyKind::Static && b.kind == BodyKind::Static) return false;
    // Also covers several colliders on one object that has no body root.
    if (a.object == b.object) return false;
    if (a.bodyRoot && a.bodyRoot == b.bodyRoot) return false;
    // A character's solid contacts with anything but dynamic bodies come from its own sweeps: such a
    // pair would only compute manifolds nobody reads.
    if (!a.trigger && !b.trigger &&
        ((a.character && b.kind != BodyKind::Dynamic) || (b.character && a.kind != BodyKind::Dynamic)))
        return false;
    return layers.Collides(a.layer, b.layer);
}

// With this callback installed Bullet no longer compares its own group and mask bits, so the 1 and
// -1 that Rebuild passes do not decide which pairs form. ShouldPair does.
bool PhysicsWorld::Impl::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* a = BodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* b = BodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    return ShouldPair(*a, *b, *layers);
}

PhysicsWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // The dispatcher looks algorithms up by the ordered pair of shape types, so both orders are
    // registered.
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &sphereBox);
    // Step keeps the bounds of everything it moves; Bullet refreshes only the active bodies.
    world.setForceUpdateAllAabbs(false);
}

// Members are destroyed in reverse order, so the bodies go before the Bullet world. They are taken
// out first, or the world would be torn down holding pointers to freed objects.
PhysicsWorld::Impl::~Impl() {
    for (auto& b : bodies)
        if (b->inWorld) world.removeCollisionObject(b->co.get());
}

// Expects a and b to be perpendicular unit vectors. With 24 segments each line spans 15 degrees,
// and the last one ends at a full turn, which closes the circle.
void DrawCircle(DebugLines& out, const Vec3& center, const Vec3& a, const Vec3& b, float radius, const Color& color,
                int segments) {
    Vec3 prev = center + a * radius;
    for (int i = 1; i <= segments; ++i) {
        float t = 2 * kPi * float(i) / float(segments);
        Vec3 p = center + (a * std::cos(t) + b * std::sin(t)) * radius;
        out.Add(prev, p, color);
        prev = p;
    }
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (auto* p = world.GetSystem<PhysicsWorld>()) return *p;
    return world.OwnSystem(std::make_unique<PhysicsWorld>(world));
}

PhysicsWorld::PhysicsWorld(World& world) : _world(world), _impl(std::make_unique<Impl>()) {
    // The filter points at _layers itself, so assigning new layers in SetLayers reaches it without
    // further wiring.
    _impl->filter.layers = &_layers;
    _impl->world.setGravity(btVector3(0, -9.81f, 0));
    _physicsHook = world.AddHook(LoopPhase::FixedPhysics, [this] { Step(_world.GetTime().fixedDeltaTime); });
    _eventsHook = world.AddHook(LoopPhase::FixedEvents, [this] { DeliverEvents(); });
    // Once the flag is set, Unregister still cleans up but calls no listeners, and DeliverEvents
    // drops what is queued.
    world.Destroying.Subscribe([impl = _impl.get()] { impl->tearingDown = true; });
}

PhysicsWorld::~PhysicsWorld() {
    _world.RemoveHook(_physicsHook);
    _world.RemoveHook(_eventsHook);
    // Clears the entry only if it still names this object, so a system that has taken its place
    // stays.
    if (_world.GetSystem<PhysicsWorld>() == this) _world.SetSystem<PhysicsWorld>(nullptr);
    // The components can outlive this object. Their back pointers are cleared so that they do not
    // refer to freed bodies.
    for (auto& b : _impl->bodies) {
        if (b->collider) b->collider->_body = nullptr, b->collider->_physics = nullptr;
        if (b->rigidbody) b->rigidbody->_body = nullptr, b->rigidbody->_physics = nullptr;
    }
}

void PhysicsWorld::SetLayers(const PhysicsLayers& layers) {
    _layers = layers;
    // Bullet asks the filter when a pair forms and then keeps the pair. Removing and adding every
    // body makes it ask again under the new layers.
    for (auto& b : _impl->bodies) Rebuild(*b);
}

Vec3 PhysicsWorld::Gravity() const { return FromBt(_impl->world.getGravity()); }
void PhysicsWorld::SetGravity(const Vec3& g) { _impl->world.setGravity(ToBt(g)); }

int PhysicsWorld::BodyCount() const { return int(_impl->bodies.size()); }
int PhysicsWorld::ContactPairCount() const { return int(_impl->pairs.size()); }

std::vector<Collider*> PhysicsWorld::Colliders() const {
    std::vector<Collider*> out;
    for (auto& b : _impl->bodies)
        if (b->collider) out.push_back(b->collider);
    return out;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& c) {
    // A second registration changes nothing.
    if (c._body) return;
    Impl& I = *_impl;
    // Unregister leaves this entry in place and only Forget removes it, so a collider that was
    // disabled but not destroyed can still take part in exit calls.
    I.live.insert(&c);
    auto body = std::make_unique<PhysicsBody>();
    body->id = I.nextId++;
    body->collider = &c;
    body->object = &c.gameObject();
    body->character = dynamic_cast<CharacterBody*>(&c);
    // The body lives on the heap, so this reference and the raw pointers below stay valid when the
    // vector grows.
    PhysicsBody& ref = *body;
    c._body = &ref;
    I.byId[ref.id] = &ref;
    I.bodies.push_back(std::move(body));
    // A rigid body on the object takes this collider when it has none yet (or only its stand-in sphere).
    if (!ref.character)
        if (auto* rb = ref.object->GetComponent<Rigidbody>(); rb && rb->IsActiveAndEnabled()) {
            if (!rb->_body || !rb->_body->collider) {
                if (rb->_body) Detach(*rb);
                ref.rigidbody = rb;
                rb->_body = &ref;
                rb->_physics = this;
            }
        }
    Rebuild(ref);
    // Rebuild creates a new Bullet body, so the Rigidbody's settings have to be applied again
    // afterwards.
    if (ref.rigidbody) ref.rigidbody->ApplySettings();
}

void PhysicsWorld::Forget(Collider& c) { _impl->live.erase(&c); }

namespace {
// Exit events owed for a body that leaves, and the events still queued for it.
std::vector<PhysicsEvent> TakeOwedExits(PhysicsWorld::Impl& I, std::uint32_t id) {
    std::vector<PhysicsEvent> owed;
    for (auto& e : I.pending) {
        if (e.consumed || (e.lo != id && e.hi != id)) continue;
        // Marked and not erased, because this can run inside DeliverEvents, which walks the same
        // vector by index. An undelivered enter is simply dropped; a queued exit is still owed,
        // since exits are queued only after their enter was delivered.
        e.consumed = true;
        if (!e.enter) owed.push_back(e);
    }
    std::vector<std::uint64_t> keys;
    for (auto& [key, p] : I.pairs)
        if (p.lo == id || p.hi == id) keys.push_back(key);
    // The map has no fixed order, so the keys are sorted to give listeners the same order on every
    // run.
    std::sort(keys.begin(), keys.end());
    for (auto key : keys) {
        PhysicsPair p = I.pairs[key];
        I.pairs.erase(key);
        if (p.entered) owed.push_back(PhysicsEvent::Make(key, p.lo, p.hi, false, p.trigger));
    }
    std::erase_if(I.touches, [id](const CharacterTouch& t) { return t.character == id || t.other == id; });
    return owed;
}
}  // namespace

// Collects the owed exits, removes and frees the body, and finds the Rigidbody a new one.
// Listeners are called last, when the tables are consistent again, because they may register or
// unregister other colliders.
void PhysicsWorld::Unregister(Collider& c) {
    if (!c._body) return;
    Impl& I = *_impl;
    PhysicsBody* body = c._body;
    std::uint32_t id = body->id;
    // Colliders of both sides, captured while they are still registered.
    std::vector<PhysicsEvent> owed = TakeOwedExits(I, id);
    std::vector<std::pair<Collider*, Collider*>> sides;
    for (auto& e : owed) {
        PhysicsBody* lo = I.Find(e.lo);
        PhysicsBody* hi = I.Find(e.hi);
        sides.emplace_back(lo ? lo->collider : nullptr, hi ? hi->collider : nullptr);
    }
    Rigidbody* rb = body->rigidbody;
    // Has to come before the body is freed below, since Bullet holds a raw pointer to its
    // collision object.
    if (body->inWorld) I.world.removeCollisionObject(body->co.get());
    I.byId.erase(id);
    c._body = nullptr;
    if (rb) rb->_body = nullptr;
    std::erase_if(I.bodies, [body](const std::unique_ptr<PhysicsBody>& b) { return b.get() == body; });
    // A rigid body that lost its collider goes on with another collider or its stand-in sphere.
    if (rb && rb->IsActiveAndEnabled() && !rb->IsDestroyed()) Attach(*rb);

    if (I.tearingDown) return;
    for (std::size_t i = 0; i < owed.size(); ++i) {
        auto [lo, hi] = sides[i];
        // Checked for each event, because a listener called for an earlier one may have destroyed
        // either collider. The lookup uses only the address and does not read the collider.
        if (!lo || !hi || !I.live.count(lo) || !I.live.count(hi)) continue;
        auto deliver = [&](Collider& receiver, Collider& other, bool flip) {
            GameObject& obj = receiver.gameObject();
            // Iterates over a copy, because a listener may add or remove components. Whether each
            // one still exists is checked just before its call.
            std::vector<Component*> comps;
            for (auto& u : obj.Components()) comps.push_back(u.get());
            for (Component* comp : comps) {
                if (!_world.IsAlive(&obj) || !Attached(obj, comp) || !comp->IsActiveAndEnabled()) continue;
                if (!I.live.count(&other)) return;
                if (owed[i].trigger) {
                    if (auto* l = dynamic_cast<ITriggerListener*>(comp))
                        World::Guard("OnTriggerExit", [&] { l->OnTriggerExit(other); });
                } else if (auto* l = dynamic_cast<ICollisionListener*>(comp)) {
                    Collision col;
                    col.collider = &other;
                    // The stored value is hi minus lo, that is, other minus receiver when lo
                    // receives; for hi the sign turns. Exit events are made without contacts or
                    // velocity, so this is zero.
                    col.relativeVelocity = flip ? -owed[i].relativeVelocity : owed[i].relativeVelocity;
                    World::Guard("OnCollisionExit", [&] { l->OnCollisionExit(col); });
                }
            }
        };
        deliver(*lo, *hi, false);
        if (I.live.count(lo) && I.live.count(hi)) deliver(*hi, *lo, true);
    }
}

void PhysicsWorld::Attach(Rigidbody& rb) {
    Impl& I = *_impl;
    if (rb._body) return;
    rb._physics = this;
    // Prefer a registered collider of the object that no rigid body drives yet.
    for (auto& b : I.bodies)
        if (b->object == &rb.gameObject() && b->collider && !b->character && !b->rigidbody) {
            b->rigidbody = &rb;
            rb._body = b.get();
            Rebuild(*b);
            rb.ApplySettings();
            return;
        }
    // No collider: a small stand-in sphere so it still falls and lands.
    auto body = std::make_unique<PhysicsBody>();
    body->id = I.nextId++;
    // With collider left null, this body collides in Bullet but is passed over by queries, debug
    // drawing and contact events.
    body->object = &rb.gameObject();
    body->rigidbody = &rb;
    rb._body = body.get();
    I.byId[body->id] = body.get();
    PhysicsBody& ref = *body;
    I.bodies.push_back(std::move(body));
    Rebuild(ref);
    rb.ApplySettings();
}

void PhysicsWorld::Detach(Rigidbody& rb) {
    Impl& I = *_impl;
    PhysicsBody* body = rb._body;
    if (!body) return;
    rb._body = nullptr;
    body->rigidbody = nullptr;
    if (!body->collider) {
        TakeOwedExits(I, body->id);
        if (body->inWorld) I.world.removeCollisionObject(body->co.get());
        I.byId.erase(body->id);
        std::erase_if(I.bodies, [body](const std::unique_ptr<PhysicsBody>& b) { return b.get() == body; });
        return;
    }
    body->movedOnce = true;  // it was moving: keep following the transform
    Rebuild(*body);
}

// Recreates the Bullet object after a change that an existing one cannot take over, such as kind,
// layer, scale or shape. The PhysicsBody and its id stay, so pairs that still touch carry on
// without a new exit and enter.
void PhysicsWorld::Rebuild(PhysicsBody& b) {
    Impl& I = *_impl;
    // Out of the world first: the old shape is freed below while the old Bullet object still
    // points at it.
    if (b.inWorld) {
        I.world.removeCollisionObject(b.co.get());
        b.inWorld = false;
    }
    Transform& t = b.object->transform();
    b.layer = b.object->Layer();
    b.trigger = b.collider && b.collider->IsTrigger();
    b.scale = t.LossyScale();
    b.bodyRoot = FindBodyRoot(*b.object);
    // The order of the tests matters: a character wins over a Rigidbody, and movedOnce counts only
    // for a collider that no Rigidbody drives.
    if (b.character)
        b.kind = BodyKind::Character;
    else if (b.rigidbody && !b.rigidbody->IsKinematic())
        b.kind = BodyKind::Dynamic;
    else if (b.rigidbody || b.movedOnce)
        b.kind = BodyKind::Kinematic;
    else
        b.kind = BodyKind::Static;

    btTransform pose;
    Vec3 center = b.collider ? b.collider->Center() : Vec3(0);
    // The Bullet object sits at the collider's centre, not at the object's origin. Step takes this
    // offset off again when it writes poses back.
    pose.setOrigin(ToBt(t.TransformPoint(center)));
    pose.setRotation(ToBt(t.Rotation()));

    b.shape.reset(b.collider ? b.collider->CreateShape(b.scale) : new btSphereShape(0.25f));
    if (b.kind == BodyKind::Dynamic && b.shape->isConcave()) {
        Log::Warning("[Physics] A mesh collider on {} cannot be dynamic; it stays kinematic", b.object->Name());
        b.kind = BodyKind::Kinematic;
    }
    std::unique_ptr<btCollisionObject> old = std::move(b.co);
    b.rb = nullptr;
    if (b.rigidbody) {
        // Bullet reads mass 0 as immovable, so a dynamic body with Mass() 0 gets 0.0001. The kind
        // was lowered for concave shapes before this, so they get 0 and are not asked for an
        // inertia.
        float mass = b.kind == BodyKind::Dynamic ? std::max(b.rigidbody->Mass(), 1e-4f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (mass > 0) b.shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
        info.m_startWorldTransform = pose;
        auto rb = std::make_unique<btRigidBody>(info);
        b.rb = rb.get();
        // Velocities carry over, so a falling body that changes layer keeps falling at the same
        // speed. The old object may be a plain collision object, for which upcast gives null.
        if (old) {
            if (auto* oldRb = btRigidBody::upcast(old.get())) {
                rb->setLinearVelocity(oldRb->getLinearVelocity());
                rb->setAngularVelocity(oldRb->getAngularVelocity());
            }
        }
        b.co = std::move(rb);
    } else {
        b.co = std::make_unique<btCollisionObject>();
        b.co->setCollisionShape(b.shape.get());
        b.co->setWorldTransform(pose);
    }
    // Bullet's constructors may already have marked the object as static, so the three flags are
    // cleared before the ones for this kind are set.
    int flags = b.co->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.kind == BodyKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (b.kind == BodyKind::Kinematic || b.kind == BodyKind::Character) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Bullet still finds contacts for such an object but does not push anything apart, which is
    // what Step needs to report triggers.
    if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.co->setCollisionFlags(flags);
    // Activation decides which pairs reach the narrow phase: pairs of two inactive bodies are skipped
    // and keep their manifolds. Static and kinematic bodies are active for the step after they were
    // built and while they move (see Step), characters always.
    if (b.kind == BodyKind::Character)
        b.co->forceActivationState(DISABLE_DEACTIVATION);
    else if (b.kind != BodyKind::Dynamic)
        b.co->forceActivationState(ACTIVE_TAG);
    b.fresh = true;
    // Must be set before the object joins the world: adding it can call the filter at once, and
    // the filter lets pairs through when it finds no PhysicsBody.
    b.co->setUserPointer(&b);
    if (b.rb)
        I.world.addRigidBody(b.rb, 1, -1);
    else
        I.world.addCollisionObject(b.co.get(), 1, -1);
    b.inWorld = true;
    // The pose above is current, so the next Step must not take it for a move.
    b.syncedVersion = t.Version();
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::Step(float dt) {
    // Runs in four parts: transforms into Bullet, simulation, dynamic poses back to transforms,
    // and the comparison of touching pairs. Events are only queued here; DeliverEvents calls the
    // listeners.
    Impl& I = *_impl;
    // Transforms moved by game code since the last step (kinematic colliders, teleports, layer changes).
    for (std::size_t i = 0; i < I.bodies.size(); ++i) {
        PhysicsBody& b = *I.bodies[i];
        Transform& t = b.object->transform();
        const bool moved = t.Version() != b.syncedVersion;
        // A wall placed after it was registered but before its first step stays static and just
        // gets the new pose. If it moves after that step, it is rebuilt as kinematic below and
        // stays so.
        if (moved && b.kind == BodyKind::Static && b.settled) b.movedOnce = true;
        b.settled = true;
        // Rebuild also takes over the pose and version, so nothing more is left to do for this
        // body.
        if (b.object->Layer() != b.layer) {
            Rebuild(b);
            if (b.rigidbody) b.rigidbody->ApplySettings();
            continue;
        }
        // Read and cleared in one go, so a new body stays active for this step and can be put to
        // sleep in a later one.
        const bool fresh = std::exchange(b.fresh, false);
        if (!moved) {
            // At rest: its pairs with other resting bodies keep last step's manifolds.
            if ((b.kind == BodyKind::Kinematic || b.kind == BodyKind::Static) && !fresh &&
                b.co->getActivationState() != ISLAND_SLEEPING)
                b.co->forceActivationState(ISLAND_SLEEPING);
            continue;
        }
        if (b.kind != BodyKind::Character) {
            Vec3 s = t.LossyScale();
            // The shape was made for the old scale, so a new one is needed. The tolerance keeps
            // rounding in the scale from causing a rebuild on every move.
            if (glm::any(glm::greaterThan(glm::abs(s - b.scale), Vec3(1e-5f)))) {
                Rebuild(b);
                if (b.rigidbody) b.rigidbody->ApplySettings();
                continue;
            }
        }
        if (b.kind == BodyKind::Static && b.movedOnce) {
            Rebuild(b);
            continue;
        }
        btTransform pose;
        Vec3 center = b.collider ? b.collider->Center() : Vec3(0);
        pose.setOrigin(ToBt(t.TransformPoint(center)));
        pose.setRotation(ToBt(t.Rotation()));
        b.co->setWorldTransform(pose);
        if (b.rb) {
            // Both transforms are set, so Bullet sees a jump to the new pose and not a path from
            // the old one.
            b.rb->setInterpolationWorldTransform(pose);
            // A sleeping body would otherwise hang at its new place without falling.
            if (b.kind == BodyKind::Dynamic) b.rb->activate(true);
        }
        if (b.kind == BodyKind::Kinematic) b.co->forceActivationState(ACTIVE_TAG);
        I.world.updateSingleAabb(b.co.get());
        b.syncedVersion = t.Version();
    }

    // With zero substeps Bullet advances once by exactly dt, without collecting leftover time or
    // interpolating.
    I.world.stepSimulation(dt, 0, dt);

    for (auto& up : I.bodies) {
        PhysicsBody& b = *up;
        // Sleeping bodies have not moved, so their transforms are left alone.
        if (b.kind != BodyKind::Dynamic || !b.rb->isActive()) continue;
        const btTransform& pose = b.rb->getWorldTransform();
        Quat rot = FromBt(pose.getRotation());
        Vec3 center = b.collider ? b.collider->Center() * b.scale : Vec3(0);
        Transform& t = b.object->transform();
        // Undoes the centre offset. With Center() (0, 1, 0), scale 2 and no rotation, a body at
        // height 5 puts the object at 5 - 2 = 3.
        t.SetPositionAndRotation(FromBt(pose.getOrigin()) - rot * center, rot);
        // Without this the next Step would take its own write for a move by game code and wake the
        // body every time.
        b.syncedVersion = t.Version();
    }

    // Touching pairs after the step, compared with the last ones.
    for (auto& [k, p] : I.pairs) p.seen = false;
    std::vector<PhysicsEvent> enters, exits;
    // Marks a pair as seen and queues an enter if it is new. Contacts and impulse come in as a
    // sees them but are stored as lo, the smaller id, sees them.
    auto touch = [&](PhysicsBody& a, PhysicsBody& bb, bool trigger, std::vector<ContactPoint> contactsOfA, Vec3 impulseOnA) {
        std::uint64_t key = PairKey(a.id, bb.id);
        bool aIsLo = a.id < bb.id;
        auto [it, inserted] = I.pairs.try_emplace(key);
        PhysicsPair& p = it->second;
        // Another manifold or sweep has already reported this pair in this step; the first report
        // counts.
        if (!inserted && p.seen) return;
        if (!inserted && p.trigger != trigger) {  // a collider switched between trigger and solid
            if (p.entered) exits.push_back(PhysicsEvent::Make(key, p.lo, p.hi, false, p.trigger));
            // Treated as a new pair of the other sort. Exits are queued ahead of enters, so
            // listeners get the old exit before the new enter.
            inserted = true;
        }
        if (inserted) {
            p = PhysicsPair{std::min(a.id, bb.id), std::max(a.id, bb.id), trigger, false, true};
            PhysicsEvent e = PhysicsEvent::Make(key, p.lo, p.hi, true, trigger);
            if (!trigger) {
                // With a.id 7 and bb.id 3, lo is bb, so normals and impulse are turned round.
                if (!aIsLo) {
                    for (auto& c : contactsOfA) c.normal = -c.normal;
                    impulseOnA = -impulseOnA;
                }
                e.contacts = std::move(contactsOfA);
                e.impulse = impulseOnA;
                PhysicsBody& lo = aIsLo ? a : bb;
                PhysicsBody& hi = aIsLo ? bb : a;
                e.relativeVelocity = BodyVelocity(hi) - BodyVelocity(lo);
            }
            enters.push_back(std::move(e));
        }
        p.seen = true;
    };
    const int manifolds = I.dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* man = I.dispatcher.getManifoldByIndexInternal(m);
        const int n = man->getNumContacts();
        // A manifold can exist without points while just the bounds of two bodies overlap.
        if (n == 0) continue;
        PhysicsBody* a = BodyOf(man->getBody0());
        PhysicsBody* b = BodyOf(man->getBody1());
        if (!a || !b || !a->collider || !b->collider) continue;
        bool trigger = a->trigger || b->trigger;
        // A character's solid contacts come from its sweeps (steadier than resting manifolds).
        if (!trigger && ((a->character && b->kind != BodyKind::Dynamic) || (b->character && a->kind != BodyKind::Dynamic)))
            continue;
        // The smallest distance is the deepest point; negative values mean penetration. At 0.005 a
        // solid pair counts as touching, but a trigger pair does not.
        float minDist = 1e9f;
        for (int i = 0; i < n; ++i) minDist = std::min(minDist, man->getContactPoint(i).getDistance());
        if (minDist > (trigger ? 0.0f : kContactSlop)) continue;
        // Still touching as before: nothing to report, so no contacts to gather.
        if (auto it = I.pairs.find(PairKey(a->id, b->id)); it != I.pairs.end() && it->second.trigger == trigger) {
            it->second.seen = true;
            continue;
        }
        std::vector<ContactPoint> contacts;
        Vec3 impulse{0, 0, 0};
        if (!trigger) {
            for (int i = 0; i < n; ++i) {
                const btManifoldPoint& cp = man->getContactPoint(i);
                Vec3 normal = FromBt(cp.m_normalWorldOnB);  // from body1 towards body0
                contacts.push_back({FromBt(cp.getPositionWorldOnB()), normal, cp.getDistance()});
                // Adds up the push along the normals over all points, as received by body0.
                impulse += normal * cp.getAppliedImpulse();
            }
        }
        touch(*a, *b, trigger, std::move(contacts), impulse);
    }
    // A pair known from sweeps alone ends in the first step for which no sweep reports it.
    for (const CharacterTouch& t : I.touches) {
        PhysicsBody* c = I.Find(t.character);
        PhysicsBody* o = I.Find(t.other);
        if (!c || !o || !o->collider) continue;
        CharacterBody& ch = *c->character;
        // The impulse is estimated as mass times approach speed: 80 at a speed of 3 gives 240
        // towards the character.
        touch(*c, *o, false, {ContactPoint{t.point, t.normal, 0}}, t.normal * (t.approachSpeed * ch.Mass()));
    }
    I.touches.clear();
    std::vector<std::uint64_t> gone;
    for (auto& [k, p] : I.pairs)
        if (!p.seen) gone.push_back(k);
    std::sort(gone.begin(), gone.end());
    for (auto k : gone) {
        PhysicsPair p = I.pairs[k];
        I.pairs.erase(k);
        // If the enter was never delivered, no exit is queued either, and DeliverEvents drops the
        // waiting enter because the pair is gone.
        if (p.entered) exits.push_back(PhysicsEvent::Make(k, p.lo, p.hi, false, p.trigger));
    }
    auto byKey = [](const PhysicsEvent& x, const PhysicsEvent& y) { return x.key < y.key; };
    // Sorting by key orders events by body id, so neither the hash map nor Bullet's manifold order
    // shows in what listeners see.
    std::stable_sort(exits.begin(), exits.end(), byKey);
    std::stable_sort(enters.begin(), enters.end(), byKey);
    for (auto& e : exits) I.pending.push_back(std::move(e));
    for (auto& e : enters) I.pending.push_back(std::move(e));
}

void PhysicsWorld::DeliverEvents() {
    Impl& I = *_impl;
    for (std::size_t i = 0; i < I.pending.size(); ++i) {
        if (I.pending[i].consumed) continue;
        // Marked before any listener runs: if one unregisters a body, TakeOwedExits skips this
        // event and does not deliver the same exit twice.
        I.pending[i].consumed = true;
        PhysicsEvent e = I.pending[i];
        PhysicsBody* lo = I.Find(e.lo);
        PhysicsBody* hi = I.Find(e.hi);
        // Exits of bodies that have left were already handed out by Unregister.
        if (!lo || !hi || !lo->collider || !hi->collider || I.tearingDown) continue;
        if (e.enter) {
            auto it = I.pairs.find(e.key);
            if (it == I.pairs.end() || it->second.entered || it->second.trigger != e.trigger) continue;
            // Set before the calls, so that a listener which removes a body during its enter makes
            // Unregister send the matching exit.
            it->second.entered = true;
        }
        // A listener can cause lo and hi to be freed, so the colliders are kept instead and looked
        // up in live before use.
        Collider* loC = lo->collider;
        Collider* hiC = hi->collider;
        auto deliver = [&](Collider& receiver, Collider& other, bool flip) {
            GameObject& obj = receiver.gameObject();
            std::vector<Component*> comps;
            for (auto& u : obj.Components()) comps.push_back(u.get());
            Collision col;
            if (!e.trigger) {
                // Each receiver gets its own view: normals, impulse and relative velocity are
                // turned round for hi.
                col.collider = &other;
                col.contacts = e.contacts;
                col.impulse = flip ? -e.impulse : e.impulse;
                col.relativeVelocity = flip ? -e.relativeVelocity : e.relativeVelocity;
                if (flip)
                    for (auto& c : col.contacts) c.normal = -c.normal;
            }
            for (Component* comp : comps) {
                if (!_world.IsAlive(&obj) || !Attached(obj, comp) || !comp->IsActiveAndEnabled()) continue;
                if (!I.live.count(&other) || !I.live.count(&receiver)) return;
                if (e.trigger) {
                    if (auto* l = dynamic_cast<ITriggerListener*>(comp)) {
                        if (e.enter)
                            World::Guard("OnTriggerEnter", [&] { l->OnTriggerEnter(other); });
                        else
                            World::Guard("OnTriggerExit", [&] { l->OnTriggerExit(other); });
                    }
                } else if (auto* l = dynamic_cast<ICollisionListener*>(comp)) {
                    if (e.enter)
                        World::Guard("OnCollisionEnter", [&] { l->OnCollisionEnter(col); });
                    else
                        World::Guard("OnCollisionExit", [&] { l->OnCollisionExit(col); });
                }
            }
        };
        deliver(*loC, *hiC, false);
        if (I.live.count(loC) && I.live.count(hiC)) deliver(*hiC, *loC, true);
    }
    // Erased only after the loop, so the indices stay valid during delivery.
    std::erase_if(I.pending, [](const PhysicsEvent& e) { return e.consumed; });
}

// ---------------------------------------------------------------- queries

namespace {
bool QueryAccepts(const PhysicsBody* b, std::uint32_t mask, QueryTriggers triggers) {
    if (!b || !b->collider) return false;
    // Bit gives 0 for a layer outside the table, so a body on such a layer matches no mask.
    if (!(mask & PhysicsLayers::Bit(b->layer))) return false;
    return !(b->trigger && triggers == QueryTriggers::Ignore);
}

// Gathers each overlapping body once. The needsCollision override replaces Bullet's group test
// with the layer mask and trigger choice of the query.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    std::uint32_t mask;
    QueryTriggers triggers;
    std::vector<PhysicsBody*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return co != self && QueryAccepts(BodyOf(co), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points that are close but still apart; only touching or penetrating
        // ones count.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the probe as either of the two objects.
        const btCollisionObject* other = w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject();
        PhysicsBody* b = BodyOf(other);
        if (b && std::find(found.begin(), found.end(), b) == found.end()) found.push_back(b);
        return 0;
    }
};

// Keeps all hits along the ray, because RaycastAll needs every collider and not just the closest.
struct RayCallback : btCollisionWorld::AllHitsRayResultCallback {
    std::uint32_t mask;
    QueryTriggers triggers;
    RayCallback(const btVector3& from, const btVector3& to, std::uint32_t m, QueryTriggers t)
        : AllHitsRayResultCallback(from, to), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryAccepts(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
};
}  // namespace

static int RunOverlap(PhysicsWorld::Impl& I, btCollisionShape& shape, const btTransform& pose, std::span<Collider*> results,
                      std::uint32_t mask, QueryTriggers triggers) {
    // The probe is never added to the world, so it leaves no pairs or events behind.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback cb;
    cb.self = &probe;
    cb.mask = mask;
    cb.triggers = triggers;
    I.world.contactTest(&probe, cb);
    // Ids grow in registration order, which makes the results repeatable and decides who is cut
    // when the span is short: with five found and room for three, the three oldest are returned.
    std::sort(cb.found.begin(), cb.found.end(), [](PhysicsBody* a, PhysicsBody* b) { return a->id < b->id; });
    int n = 0;
    for (PhysicsBody* b : cb.found) {
        if (n >= int(results.size())) break;
        results[n++] = b->collider;
    }
    return n;
}

int PhysicsWorld::OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results, std::uint32_t layerMask,
                                QueryTriggers triggers) {
    // A zero or negative radius becomes a tiny sphere, close to a point test.
    btSphereShape shape(std::max(radius, 1e-4f));
    btTransform pose(btQuaternion::getIdentity(), ToBt(center));
    return RunOverlap(*_impl, shape, pose, results, layerMask, triggers);
}

int PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, std::span<Collider*> results,
                             std::uint32_t layerMask, QueryTriggers triggers) {
    // Negative half extents lose their sign and flat sides get a little thickness: (-1, 0, 2)
    // becomes (1, 0.0001, 2).
    btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    btTransform pose(ToBt(rotation), ToBt(center));
    return RunOverlap(*_impl, shape, pose, results, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    Vec3 dir = Normalized(direction);
    // Without a direction or length there is no ray, and the result is empty.
    if (dir == Vec3(0) || maxDistance <= 0) return out;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    RayCallback cb(from, to, layerMask, triggers);
    _impl->world.rayTest(from, to, cb);
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
        PhysicsBody* b = BodyOf(cb.m_collisionObjects[i]);
        if (!b || !b->collider) continue;
        // The fraction runs from 0 to 1 along the ray, and dir has unit length: 0.25 of 20 metres
        // is a distance of 5.
        out.push_back({b->collider, FromBt(cb.m_hitPointWorld[i]), Normalized(FromBt(cb.m_hitNormalWorld[i])),
                       cb.m_hitFractions[i] * maxDistance});
    }
    // Sorted before the filtering below, so the first hit kept for a collider is its nearest.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A concave mesh can report several hits; keep each collider's nearest.
    std::vector<RaycastHit> unique;
    for (auto& h : out)
        if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit& u) { return u.collider == h.collider; }))
            unique.push_back(h);
    return unique;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit, std::uint32_t layerMask,
                           QueryTriggers triggers) {
    auto all = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (all.empty()) return false;
    // Written only on a hit; on a miss the caller's value stays as it was.
    hit = all.front();
    return true;
}

void PhysicsWorld::DrawDebug(DebugLines& out) const {
    for (auto& b : _impl->bodies) {
        if (!b->collider) continue;
        // The trigger colour wins over the colour for the kind.
        Color c = b->trigger                       ? Color(0.2f, 0.9f, 0.3f)
                  : b->kind == BodyKind::Character ? Color(1.0f, 0.9f, 0.1f)
                  : b->kind == BodyKind::Dynamic   ? Color(1.0f, 0.5f, 0.1f)
                  : b->kind == BodyKind::Kinematic ? Color(0.3f, 0.6f, 1.0f)
                                                   : Color(0.7f, 0.7f, 0.7f);
        b->collider->DrawWireframe(out, c);
    }
}

}  // namespace engine
