#pragma once
// ParticleSystem: camera-facing billboard particles from bursts and a continuous rate, with
// sub-emitters; simulated on the CPU every frame (headless too), drawn by the backend.
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

enum class ParticleShape { Point = 0, Sphere = 1, Cone = 2, Box = 3 };
enum class SimulationSpace { Local = 0, World = 1 };
enum class SubEmitterType { Birth = 0, Death = 1, Manual = 2 };
enum class ParticleStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

struct FloatRange {
    float min = 1;
    float max = 1;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

struct ParticleSettings {
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;  // UI effects keep going at time scale 0
    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{2.0f, 2.0f};
    FloatRange startSize{0.3f, 0.3f};
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);  // colour reached at the end of a particle's life
    float endSizeFactor = 1.0f;                       // size at the end of life, relative to the start
    Vec3 gravity{0, 0, 0};                            // units/s² (world space)
    float drag = 0.0f;                                // fraction of speed lost per second
    float rateOverTime = 10.0f;                       // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.1f;
    float coneAngle = 25.0f;  // degrees around the object's +Y
    Vec3 boxSize{1, 1, 1};
    SimulationSpace space = SimulationSpace::World;
    int maxParticles = 500;
    BlendMode blend = BlendMode::Transparent;
};

struct Particle {
    Vec3 position;  // world space, or the object's space when simulated locally
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}
    // Seeded here rather than from the world's stream: for effects built only where the world is
    // seen, so a windowed run draws the same world numbers as a headless one (replays stay exact).
    ParticleSystem(ParticleSettings settings, std::uint64_t seed) : _settings(std::move(settings)), _ownSeed(true) {
        _random.Seed(seed);
    }
    ~ParticleSystem() override;

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    void SetLooping(bool looping) { _settings.looping = looping; }

    // Playing also plays child systems unless told not to (sub-emitters are driven by their parent).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Stop, clear and play from the start of the cycle.
    void Restart();
    bool IsPlaying() const { return _playing; }
    // Playing or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    // Seconds into the current cycle.
    float CycleTime() const { return _cycleTime; }

    // Spawns particles now from the shape (whether or not playing).
    void Emit(int count);
    // Spawns particles at a world point (sub-emitters use it).
    void EmitAt(const Vec3& worldPosition, int count);

    // `sub` (usually a child) spawns `count` particles per trigger where its parent's particle is.
    void AddSubEmitter(ParticleSystem& sub, SubEmitterType type, int count = 10);
    int SubEmitterCount() const { return static_cast<int>(_subEmitters.size()); }
    // Fires a sub-emitter at every live particle (at the system itself when there are none).
    void TriggerSubEmitter(int index);

    const std::vector<Particle>& Particles() const { return _particles; }
    Vec3 WorldPosition(const Particle& p) const;

    // Advances by the frame's delta (called by the render scene every frame).
    void Simulate(float dt);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct SubEmitter {
        ParticleSystem* system;
        SubEmitterType type;
        int count;
    };
    void Spawn(const Vec3& localOrWorld, const Vec3& direction, bool atPoint);
    void FireSubEmitters(SubEmitterType type, const Vec3& worldPosition);
    std::vector<ParticleSystem*> ChildSystems();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::vector<SubEmitter> _subEmitters;
    Random _random{0x9a7ULL};
    bool _ownSeed = false;
    bool _playing = false;
    bool _isSubEmitter = false;
    float _cycleTime = 0;
    float _emitDebt = 0;  // fractional particles owed by the rate
    std::size_t _nextBurst = 0;
    class RenderScene* _scene = nullptr;
    unsigned _reducedMotionSkips = 0;
};

}  // namespace engine
