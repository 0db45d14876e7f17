#pragma once
// LocalSocialService: desktop stand-in for the social SDK; starts at once and logs it.
#include "platform/ISocialService.h"

namespace platform {

class LocalSocialService final : public ISocialService {
public:
    void Start(std::function<void()> onComplete) override;
    bool IsStarted() const override { return _started; }

private:
    bool _started = false;
};

}  // namespace platform
