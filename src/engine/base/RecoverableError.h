#pragma once
// RecoverableError: an error whose cause was cleared as it was raised (for example a damaged
// stored value, reset to its default before it is reported). The loop boundary, a scene load and
// the container log it and run the failed operation again, which then goes on with the cleared
// value, so no setup is left half done by it. One operation may meet several (a save with many
// damaged values): each run clears one more, so it is run again until it completes.
#include "engine/base/Log.h"

#include <stdexcept>

namespace engine {

class RecoverableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs of one operation that met recoverable errors, beyond which the next one goes to the caller:
// far more than the values any one operation reads, so only an error that is not cleared at its
// source ends there.
inline constexpr int MaxRecoveries = 256;

// Runs f and returns its result; each time it meets a recoverable error, logs it under `where` and
// runs f again (up to MaxRecoveries times; the error after that goes to the caller).
template <typename F>
auto RetryRecovering(const char* where, F&& f) -> decltype(f()) {
    for (int attempt = 0;; ++attempt) {
        try {
            return f();
        } catch (const RecoverableError& e) {
            if (attempt >= MaxRecoveries) throw;
            Log::Error("[{}] {}", where, e.what());
        }
    }
}

}  // namespace engine
