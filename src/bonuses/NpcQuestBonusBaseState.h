#pragma once
// NpcQuestBonusBaseState: base of a quest's states; each reacts to the character's contact in its
// own way. Defaults do nothing, except Exit, which completes at once.
#include "bonuses/NpcQuestCommonItems.h"

#include <functional>
#include <typeindex>

namespace engine {
class Collider;
}

namespace game {

class INpcQuestStateSwitcher {
public:
    virtual ~INpcQuestStateSwitcher() = default;
    virtual void SwitchState(std::type_index state) = 0;
};

class NpcQuestBonusBaseState {
public:
    virtual ~NpcQuestBonusBaseState() = default;
    virtual void Initialize(NpcQuestCommonItems& items, INpcQuestStateSwitcher& switcher) {
        _items = &items;
        _switcher = &switcher;
    }
    virtual void Enter() {}
    virtual void Exit(const std::function<void()>& onComplete) {
        if (onComplete) onComplete();
    }
    virtual void OnNpcColliderTriggerEnter(engine::Collider&) {}
    virtual void Cleanup() {
        _items = nullptr;
        _switcher = nullptr;
    }

protected:
    template <typename T>
    void Switch() {
        if (_switcher) _switcher->SwitchState(std::type_index(typeid(T)));
    }
    NpcQuestCommonItems* _items = nullptr;
    INpcQuestStateSwitcher* _switcher = nullptr;
};

}  // namespace game
