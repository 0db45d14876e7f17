#pragma once
// Animator: plays an AnimatorController on its object: parameters by name, state transitions,
// keyframed transforms and float channels, state behaviours and animation events. Runs after Update.
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/StateMachineBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Transform;

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorController controller) { SetController(std::move(controller)); }
    ~Animator() override;

    // Replaces the controller; parameters reset to their defaults, the default state starts.
    void SetController(AnimatorController controller);
    const AnimatorController& Controller() const { return _controller; }
    static int StringToHash(std::string_view name);

    // Parameters by name or hash; an unknown one is reported once and ignored.
    void SetFloat(std::string_view name, float v) { Set(StringToHash(name), name, v); }
    void SetInteger(std::string_view name, int v) { Set(StringToHash(name), name, float(v)); }
    void SetBool(std::string_view name, bool v) { Set(StringToHash(name), name, v ? 1.0f : 0.0f); }
    void SetTrigger(std::string_view name) { Set(StringToHash(name), name, 1.0f); }
    void ResetTrigger(std::string_view name) { Set(StringToHash(name), name, 0.0f); }
    void SetFloat(int hash, float v) { Set(hash, {}, v); }
    void SetBool(int hash, bool v) { Set(hash, {}, v ? 1.0f : 0.0f); }
    void SetTrigger(int hash) { Set(hash, {}, 1.0f); }
    void ResetTrigger(int hash) { Set(hash, {}, 0.0f); }
    float GetFloat(std::string_view name) const { return Get(StringToHash(name)); }
    int GetInteger(std::string_view name) const { return int(Get(StringToHash(name))); }
    bool GetBool(std::string_view name) const { return Get(StringToHash(name)) != 0.0f; }
    bool HasParameter(std::string_view name) const { return _params.count(StringToHash(name)) != 0; }

    const AnimatorStateInfo& CurrentState() const { return _info; }
    bool IsInState(std::string_view name) const { return _info.name == name; }
    // Seconds of a clip by name (0 when absent).
    float ClipLength(std::string_view clip) const;
    // Starts a state at once (normalised time offset), running exit/enter hooks.
    void Play(std::string_view state, float normalizedTime = 0);
    float Speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }

    // Adds a behaviour to a state; the animator owns it.
    template <typename T, typename... A>
    T& AddBehaviour(const std::string& state, A&&... args) {
        auto b = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *b;
        _behaviours.push_back({state, std::move(b)});
        return ref;
    }
    // Animation events call the handler bound under their function name.
    void BindEvent(const std::string& function, std::function<void()> handler) { _eventHandlers[function] = std::move(handler); }
    // Float channels of the clips: read them, or have them pushed as they change.
    float Channel(const std::string& name) const;
    void BindChannel(const std::string& name, std::function<void(float)> sink) { _channelSinks[name] = std::move(sink); }

    // Advances by dt seconds (the loop does this after Update with the frame's delta).
    void Tick(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int hash, std::string_view name, float v);
    float Get(int hash) const;
    void Enter(const AnimatorState* state, float normalizedTime);
    void Apply(float fromTime, float toTime, bool wrapped);
    bool Conditions(const AnimatorTransition& t) const;
    template <typename F>
    void ForBehaviours(const std::string& state, F&& f);

    AnimatorController _controller;
    std::unordered_map<int, float> _params;
    std::unordered_map<int, AnimatorParameterType> _paramTypes;
    const AnimatorState* _state = nullptr;
    const AnimationClip* _clip = nullptr;
    AnimatorStateInfo _info;
    float _time = 0;  // seconds into the current state
    float _speed = 1;
    bool _entered = false;
    std::vector<std::pair<std::string, std::unique_ptr<StateMachineBehaviour>>> _behaviours;
    std::unordered_map<std::string, std::function<void()>> _eventHandlers;
    std::unordered_map<std::string, std::function<void(float)>> _channelSinks;
    std::unordered_map<std::string, float> _channels;
    std::vector<std::string> _warned;
    std::uint64_t _hook = 0;
};

}  // namespace engine
