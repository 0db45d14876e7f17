/*
 * Logs the first start only, but runs a non-empty callback synchronously on each call.
 */
#include "platform/LocalSocialService.h"

#include "engine/base/Log.h"

namespace platform {

void LocalSocialService::Start(std::function<void()> onComplete) {
    if (!_started) engine::Log::Info("[Social] Local social service started");
    _started = true;
    if (onComplete) onComplete();
}

}  // namespace platform
