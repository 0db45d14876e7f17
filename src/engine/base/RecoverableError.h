#pragma once
// RecoverableError: an error whose cause was cleared as it was raised (for example a damaged
// stored value, reset to its default before it is reported). The loop boundary, a scene load and
// the container log it and run the failed operation once more, which then goes on with the
// cleared value, so no setup is left half done by it.
#include "engine/base/Log.h"

#include <stdexcept>

namespace engine {

class RecoverableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs f and returns its result; when it meets a recoverable error, logs it under `where` and
// runs f once more (a second error goes to the caller).
template <typename F>
auto RetryOnce(const char* where, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const RecoverableError& e) {
        Log::Error("[{}] {}", where, e.what());
    }
    return f();
}

}  // namespace engine
