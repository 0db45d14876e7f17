/*
 * Advances the current state's clock on each Tick, poses the object from the clip at the new time,
 * fires the events passed on the way and then takes at most one transition. Enter is the common
 * path into a state for Play, transitions and the first Tick, and it runs the exit and enter
 * behaviours. _state and _clip point into _controller, so replacing the controller has to reset
 * both. Handlers and behaviours may switch states themselves, which is why several steps compare
 * _state afterwards.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animator::~Animator() = default;

// 32-bit FNV-1a: xor each byte in, then multiply, wrapping on overflow. Reading bytes as unsigned
// char keeps non-ASCII names from being sign-extended. The result may be negative, and names with
// equal hashes would share a parameter.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::SetController(AnimatorController controller) {
    // Must run before the controller is replaced, because _state points into the old one's states.
    if (_entered && _state) ForBehaviours(_state->name, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, _info); });
    _controller = std::move(controller);
    _params.clear();
    _paramTypes.clear();
    for (auto& p : _controller.parameters) {
        // Triggers start unset whatever default the data gives.
        _params[StringToHash(p.name)] = p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
        _paramTypes[StringToHash(p.name)] = p.type;
    }
    _state = nullptr;
    _clip = nullptr;
    _entered = false;
    _info = {};
    // The state is only chosen here; it is entered by the first Tick, or skipped if Play comes
    // first. Without states _state stays null and Tick does nothing.
    if (!_controller.states.empty())
        _state = _controller.defaultState.empty() ? &_controller.states.front() : _controller.FindState(_controller.defaultState);
}

void Animator::Set(int hash, std::string_view name, float v) {
    auto it = _params.find(hash);
    if (it == _params.end()) {
        // Callers that pass only a hash are reported by its decimal value, since the name cannot
        // be recovered.
        std::string key = name.empty() ? std::to_string(hash) : std::string(name);
        if (std::find(_warned.begin(), _warned.end(), key) == _warned.end()) {
            _warned.push_back(key);
            Log::Warning("[Animator] Parameter '{}' does not exist", key);
        }
        return;
    }
    // Keeps Int parameters whole even when set through SetFloat, so 2.6 is stored as 3 and Equals
    // conditions can compare exactly.
    if (_paramTypes[hash] == AnimatorParameterType::Int) v = std::round(v);
    it->second = v;
}

float Animator::Get(int hash) const {
    auto it = _params.find(hash);
    return it == _params.end() ? 0.0f : it->second;
}

float Animator::ClipLength(std::string_view clip) const {
    const AnimationClip* c = _controller.FindClip(clip);
    return c ? c->Length() : 0.0f;
}

float Animator::Channel(const std::string& name) const {
    auto it = _channels.find(name);
    return it == _channels.end() ? 0.0f : it->second;
}

template <typename F>
void Animator::ForBehaviours(const std::string& state, F&& f) {
    // Walks by index and calls through the raw pointer because a behaviour may add another one,
    // which can reallocate the vector but does not move the behaviours themselves.
    for (std::size_t i = 0; i < _behaviours.size(); ++i)
        if (_behaviours[i].first == state) {
            StateMachineBehaviour* b = _behaviours[i].second.get();
            World::Guard("StateMachineBehaviour", [&] { f(*b); });
        }
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorState* s = _controller.FindState(state);
    if (!s) {
        Log::Warning("[Animator] No state '{}' on {}", std::string(state), gameObject().Name());
        return;
    }
    Enter(s, normalizedTime);
}

// Needs a non-null state; Play checks this before calling. The old state's exit sees the old
// _info, and everything is updated before the new state's enter runs.
void Animator::Enter(const AnimatorState* state, float normalizedTime) {
    if (_entered && _state) ForBehaviours(_state->name, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, _info); });
    _state = state;
    _entered = true;
    _clip = state->clip.empty() ? nullptr : _controller.FindClip(state->clip);
    float length = _clip ? _clip->Length() : 0.0f;
    // Without a clip length one unit of normalised time is one second. With a 2 s clip, a start of
    // 0.25 gives 0.5 s.
    _time = normalizedTime * (length > 0 ? length : 1.0f);
    _info.name = state->name;
    _info.nameHash = StringToHash(state->name);
    _info.length = length;
    _info.loop = _clip && _clip->loop;
    _info.normalizedTime = normalizedTime;
    ForBehaviours(state->name, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, _info); });
    // Events at the very start of the clip fire on entry.
    if (_state == state) Apply(_time - 1e-6f, _time, false);
}

// All conditions must hold, so an empty list passes. A parameter that does not exist reads as 0.
bool Animator::Conditions(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        float v = Get(StringToHash(c.parameter));
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Apply(float from, float to, bool) {
    if (!_clip) return;
    const float length = _clip->Length();
    // Pose at `to`.
    float t = to;
    // A looping clip wraps, so 5 s into a 2 s clip poses at 1 s; other clips hold their last pose.
    if (length > 0) t = _clip->loop ? std::fmod(std::max(to, 0.0f), length) : std::clamp(to, 0.0f, length);
    if (_clip->loop && length > 0 && to > 0 && t == 0) t = 0;
    for (auto& b : _clip->bindings) {
        float v = b.curve.Evaluate(t);
        if (b.property == ClipProperty::Float) {
            auto it = _channels.find(b.channel);
            // The first value counts as a change. It is stored before the sink runs, so Channel
            // already returns it there.
            bool changed = it == _channels.end() || it->second != v;
            _channels[b.channel] = v;
            if (changed)
                if (auto s = _channelSinks.find(b.channel); s != _channelSinks.end())
                    World::Guard("animation channel", [&] { s->second(v); });
            continue;
        }
        Transform* target = b.path.empty() ? &transform() : transform().Find(b.path);
        if (!target) continue;
        // Relies on ClipProperty listing X, Y, Z in threes: RotationY is 4, and 4 % 3 gives axis
        // 1.
        int axis = int(b.property) % 3;
        if (b.property <= ClipProperty::PositionZ) {
            Vec3 p = target->LocalPosition();
            p[axis] = v;
            target->SetLocalPosition(p);
        } else if (b.property <= ClipProperty::RotationZ) {
            Vec3 e = target->LocalEulerAngles();
            e[axis] = v;
            target->SetLocalEulerAngles(e);
        } else {
            Vec3 s = target->LocalScale();
            s[axis] = v;
            target->SetLocalScale(s);
        }
    }
    // Events passed in (from, to]; a looping clip passes each event once per loop.
    if (_clip->events.empty() || to <= from) return;
    const AnimationClip* clip = _clip;
    const AnimatorState* state = _state;
    // Each pass covers one loop, from the one holding `from`. With a 1 s clip going from 1.8 to
    // 2.3, offset 1 fires an event at 0.9 (1.9) and offset 2 one at 0.2 (2.2); offset 3 ends the
    // search. One call covers at most 64 loops.
    for (int pass = 0; pass < 64; ++pass) {
        float offset = clip->loop && length > 0 ? std::floor(std::max(from, 0.0f) / length) * length + pass * length : 0.0f;
        if (pass > 0 && (!clip->loop || length <= 0)) break;
        if (offset > to) break;
        for (const AnimationEvent& e : clip->events) {
            float at = e.time + offset;
            if (!(at > from && at <= to)) continue;
            auto h = _eventHandlers.find(e.function);
            if (h == _eventHandlers.end()) {
                if (std::find(_warned.begin(), _warned.end(), e.function) == _warned.end()) {
                    _warned.push_back(e.function);
                    Log::Warning("[Animator] Animation event '{}' has no handler on {}", e.function, gameObject().Name());
                }
                continue;
            }
            // A copy, so a handler that rebinds its own event does not destroy the function being
            // run.
            auto fn = h->second;
            World::Guard("animation event", fn);
            if (_state != state) return;  // the handler switched states
        }
    }
}

void Animator::Tick(float dt) {
    if (!_state) return;
    if (!_entered) Enter(_state, 0);
    const float length = _clip ? _clip->Length() : 0.0f;
    const float unit = length > 0 ? length : 1.0f;
    float before = _time;
    // A time parameter places the clock directly and ignores speed. Moving it backwards poses the
    // clip but fires no events.
    if (!_state->timeParameter.empty())
        _time = Clamp01(Get(StringToHash(_state->timeParameter))) * unit;
    else
        _time += dt * _speed * _state->speed;
    // Not wrapped for looping clips: 5 s into a 2 s clip gives 2.5, so an exit time once reached
    // stays reached.
    _info.normalizedTime = _time / unit;
    Apply(before, _time, false);
    // Read after Apply, so if an event switched states, the new state's behaviours get this
    // update.
    const AnimatorState* current = _state;
    ForBehaviours(current->name, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, _info); });
    if (_state != current) return;

    // Transitions from "Any" are tried first, then those of the current state, each in list order;
    // the first match wins. An "Any" transition cannot re-enter the state already playing.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : _controller.transitions) {
            bool any = t.from == "Any";
            if ((pass == 0) != any) continue;
            if (!any && t.from != _state->name) continue;
            if (any && t.to == _state->name) continue;
            if (t.hasExitTime && _info.normalizedTime < t.exitTime) continue;
            if (!Conditions(t)) continue;
            // Only the transition taken uses up its triggers. Clearing them before Enter lets an
            // enter or exit behaviour set one again for a later Tick.
            for (auto& c : t.conditions) {
                int h = StringToHash(c.parameter);
                if (_paramTypes[h] == AnimatorParameterType::Trigger) _params[h] = 0;
            }
            Enter(_controller.FindState(t.to), 0);
            return;
        }
}

void Animator::OnEnable() {
    _hook = GetWorld().AddHook(LoopPhase::Update, [this] { Tick(GetTime().deltaTime); });
}

// State and time are kept, so playback resumes where it stopped when enabled again.
void Animator::OnDisable() {
    GetWorld().RemoveHook(_hook);
    _hook = 0;
}

}  // namespace engine
