#pragma once
// StateMachineBehaviour: code run when an animator enters, stays in and leaves one of its states.
#include <string>

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0;  // passes of the clip (1.5 = half-way through the second loop)
    float length = 0;          // seconds of the state's clip
    bool loop = false;
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

}  // namespace engine
