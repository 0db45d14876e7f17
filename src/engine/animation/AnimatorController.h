#pragma once
// AnimatorController: an animator's data: parameters, clips, states and the transitions between them.
#include "engine/animation/AnimationClip.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // a state name, or "Any"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
};

struct AnimatorState {
    std::string name;
    std::string clip;  // may be empty (a state that only waits)
    float speed = 1.0f;
    std::string timeParameter;  // when set, this float (0..1) drives the normalised time
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorState* FindState(std::string_view name) const;

    // Reads a controller document (format in assets/animators/README.md). Throws std::runtime_error
    // naming the origin, the path inside it and the problem.
    static AnimatorController Parse(std::string_view json, const std::string& origin);
    static AnimatorController LoadFile(const std::filesystem::path& path);
};

}  // namespace engine
