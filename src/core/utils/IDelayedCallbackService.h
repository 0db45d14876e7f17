#pragma once
// IDelayedCallbackService: runs an action once after a delay on the UTC wall clock.
#include "core/utils/DelayedCallbackAction.h"

namespace game {

class IDelayedCallbackService {
public:
    using Action = DelayedCallbackAction;
    virtual ~IDelayedCallbackService() = default;
    virtual void Invoke(float delayInSeconds, Action action) = 0;
};

}  // namespace game
