#pragma once
// ISocialService: the social SDK the boot starts first; it reports when it is ready.
#include <functional>

namespace platform {

class ISocialService {
public:
    virtual ~ISocialService() = default;
    // Starts the SDK; onComplete runs on the main thread once it is ready.
    virtual void Start(std::function<void()> onComplete) = 0;
    virtual bool IsStarted() const = 0;
};

}  // namespace platform
