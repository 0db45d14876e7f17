#pragma once
// CorruptedValueError: raised when a stored value's hash does not match its key and value. The
// record is reset before the error is raised, so the operation, run again, reads the default.
#include "engine/base/RecoverableError.h"

#include <string>

namespace game {

class CorruptedValueError final : public engine::RecoverableError {
public:
    using engine::RecoverableError::RecoverableError;
};

}  // namespace game
