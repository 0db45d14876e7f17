/*
 * Emits, moves and retires particles on the CPU. Play resets the emission cycle, and Simulate then
 * ages the living particles before emitting new ones through Emit and Spawn. Positions and
 * velocities are kept in world or local space as the settings say, and WorldPosition converts when
 * a sub-emitter must fire. Births and deaths call EmitAt on the linked systems, which spawn into
 * their own lists. The _playing flag governs emission only, so particles outlive a plain Stop.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DisplayOptions.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

ParticleSystem::~ParticleSystem() {
    if (_scene) _scene->Unregister(*this);
}

void ParticleSystem::Awake() {
    // Each system gets its own stream from the world's seed: deterministic, independent of draw order.
    if (!_ownSeed) _random.Seed(GetWorld().Rng().Generator()());
}

void ParticleSystem::OnEnable() {
    _scene = &RenderScene::Of(GetWorld());
    _scene->Register(*this);
    // Sub-emitters do not start by themselves; they wait for their owner to call EmitAt.
    if (_settings.playOnAwake && !_isSubEmitter && !_playing) Play(false);
}

void ParticleSystem::OnDisable() {
    if (_scene) _scene->Unregister(*this);
    _scene = nullptr;
    _playing = false;
    _particles.clear();
}

std::vector<ParticleSystem*> ParticleSystem::ChildSystems() {
    std::vector<ParticleSystem*> out;
    // The result is already a flat list of descendants, so callers pass false for withChildren to
    // avoid visiting the deeper ones again. Sub-emitters are left out because events drive them.
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (p != this && !p->_isSubEmitter) out.push_back(p);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    if (!_playing) {
        // Simulate walks the bursts with one forward index, so they must be in time order. The
        // stable sort keeps list order for equal times. Calling Play on a playing system does not
        // restart its cycle.
        std::stable_sort(_settings.bursts.begin(), _settings.bursts.end(),
                         [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
        _playing = true;
        _cycleTime = 0;
        _nextBurst = 0;
        _emitDebt = 0;
    }
    if (withChildren)
        for (ParticleSystem* p : ChildSystems()) p->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    _playing = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) _particles.clear();
    if (withChildren)
        for (ParticleSystem* p : ChildSystems()) p->Stop(false, behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    if (withChildren)
        for (ParticleSystem* p : ChildSystems()) p->Clear(false);
}

void ParticleSystem::Restart() {
    Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    Play(true);
}

void ParticleSystem::AddSubEmitter(ParticleSystem& sub, SubEmitterType type, int count) {
    if (&sub == this) throw std::invalid_argument("A particle system cannot be its own sub-emitter");
    sub._isSubEmitter = true;
    // Ends a cycle that the system may have begun in OnEnable before it was linked. Only its
    // address is stored below, so it must stay alive for as long as this system can fire it.
    sub._playing = false;
    _subEmitters.push_back({&sub, type, count});
}

void ParticleSystem::TriggerSubEmitter(int index) {
    if (index < 0 || index >= SubEmitterCount()) throw std::out_of_range("Sub-emitter index out of range");
    const SubEmitter& s = _subEmitters[static_cast<std::size_t>(index)];
    // With no living particles the trigger still fires once, at the system's own position.
    if (_particles.empty()) {
        s.system->EmitAt(transform().Position(), s.count);
        return;
    }
    for (const Particle& p : _particles) s.system->EmitAt(WorldPosition(p), s.count);
}

void ParticleSystem::FireSubEmitters(SubEmitterType type, const Vec3& worldPosition) {
    for (const SubEmitter& s : _subEmitters)
        if (s.type == type) s.system->EmitAt(worldPosition, s.count);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return _settings.space == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn({0, 0, 0}, {0, 0, 0}, false);
}

void ParticleSystem::EmitAt(const Vec3& worldPosition, int count) {
    // Spawn expects the point in the space where particles are stored, so it is converted once
    // here.
    Vec3 at = _settings.space == SimulationSpace::World ? worldPosition : transform().InverseTransformPoint(worldPosition);
    for (int i = 0; i < count; ++i) Spawn(at, {0, 0, 0}, true);
}

void ParticleSystem::Spawn(const Vec3& point, const Vec3&, bool atPoint) {
    // At the limit new particles are dropped, not queued. This comes before the reduced motion
    // count, so a full system does not advance it.
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
    // Reduced motion: every other particle stays away.
    if (ReducedMotion(GetWorld()) && (++_reducedMotionSkips & 1u)) return;
    const auto& s = _settings;
    Vec3 localPos{0, 0, 0}, localDir{0, 1, 0};
    switch (s.shape) {
        case ParticleShape::Point:
            localDir = _random.OnUnitSphere();
            break;
        case ParticleShape::Sphere:
            localDir = _random.OnUnitSphere();
            localPos = localDir * s.shapeRadius * _random.Value();
            break;
        case ParticleShape::Cone: {
            // The square root keeps directions from crowding around the axis: with a cone angle of
            // 30 degrees, a draw of 0.25 gives 15 degrees instead of 7.5.
            float angle = s.coneAngle * kDeg2Rad * std::sqrt(_random.Value());
            float around = _random.Range(0.0f, 2 * kPi);
            localDir = Vec3(std::sin(angle) * std::cos(around), std::cos(angle), std::sin(angle) * std::sin(around));
            Vec2 disc = _random.InsideUnitCircle() * s.shapeRadius;
            localPos = Vec3(disc.x, 0, disc.y);
            break;
        }
        case ParticleShape::Box:
            // Offsets run from -0.5 to 0.5, so boxSize is the full side length, centred on the
            // origin.
            localPos = Vec3(_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)) * s.boxSize;
            localDir = Vec3(0, 1, 0);
            break;
    }
    Particle p;
    float speed = _random.Range(s.startSpeed.min, s.startSpeed.max);
    if (s.space == SimulationSpace::World) {
        // A given point is already in world space, so only the shape's offset goes through the
        // transform.
        p.position = atPoint ? point + transform().TransformDirection(localPos) : transform().TransformPoint(localPos);
        p.velocity = transform().TransformDirection(localDir) * speed;
    } else {
        p.position = atPoint ? point + localPos : localPos;
        p.velocity = localDir * speed;
    }
    // The floor keeps age / lifetime in Simulate from dividing by zero.
    p.lifetime = std::max(_random.Range(s.startLifetime.min, s.startLifetime.max), 0.001f);
    p.size = _random.Range(s.startSize.min, s.startSize.max);
    p.color = s.startColor;
    _particles.push_back(p);
    FireSubEmitters(SubEmitterType::Birth, WorldPosition(p));
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    const auto& s = _settings;
    // Age and move; dead particles fire their death sub-emitters.
    Vec3 gravity = s.space == SimulationSpace::World ? s.gravity : transform().InverseTransformDirection(s.gravity);
    // Drag removes a linear share per step: drag 2 with dt 0.1 keeps 0.8 of the velocity. The
    // clamp stops a long step from reversing the motion.
    float keep = std::max(0.0f, 1.0f - s.drag * dt);
    std::size_t alive = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        // Survivors are packed towards the front in their old order. The write index never passes
        // the read index, so no unread particle is overwritten.
        Particle p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Fires where the particle stood after its previous move, since the dying step does
            // not move it.
            FireSubEmitters(SubEmitterType::Death, WorldPosition(p));
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        float t = p.age / p.lifetime;
        p.color = LerpColor(s.startColor, s.endColor, t);
        _particles[alive++] = p;
    }
    _particles.resize(alive);
    // Returning only here lets a stopped system's remaining particles finish their lives.
    // Particles emitted below first move on the next call.
    if (!_playing) return;

    // Emission over the cycle: bursts at their times, the rate in between.
    float duration = std::max(s.duration, 0.001f);
    float remaining = dt;
    while (remaining > 0 && _playing) {
        // A step never crosses the end of a cycle: with duration 1, _cycleTime 0.9 and dt 0.3, a
        // looping system takes 0.1 and then 0.2.
        float step = std::min(remaining, duration - _cycleTime);
        float to = _cycleTime + step;
        // The comparison includes both ends, so a burst at time 0 fires in the first step and one
        // at exactly the duration still fires.
        while (_nextBurst < s.bursts.size() && s.bursts[_nextBurst].time <= to) {
            Emit(s.bursts[_nextBurst].count);
            ++_nextBurst;
        }
        // Fractions carry over to later steps: a rate of 10 with steps of 0.25 owes 2.5, emits 2
        // and keeps 0.5, so the next step emits 3.
        _emitDebt += s.rateOverTime * step;
        int n = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(n);
        Emit(n);
        _cycleTime = to;
        remaining -= step;
        // The small tolerance closes the cycle when float rounding leaves _cycleTime just short of
        // the duration.
        if (_cycleTime >= duration - 1e-6f) {
            if (s.looping) {
                _cycleTime = 0;
                _nextBurst = 0;
            } else {
                _playing = false;
            }
        }
        // A step that makes no progress would leave remaining above zero, so the loop must end
        // here.
        if (step <= 0) break;
    }
}

}  // namespace engine
