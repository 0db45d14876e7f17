#pragma once
// CorruptedValueError: raised when a stored value's hash does not match its key and value.
#include <stdexcept>
#include <string>

namespace game {

class CorruptedValueError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
