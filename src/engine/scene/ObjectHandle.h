#pragma once
// ObjectHandle: a cheap, safe reference to a scene object (see World::IsAlive).
#include <cstdint>

namespace engine {

// Names one object for as long as it lives and no other after it: a slot in the world's table
// and the generation the slot was at. Checking one costs an array read, where a pointer that may
// dangle costs a hash lookup (IsAlive(const GameObject*)).
struct ObjectHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no object
    explicit operator bool() const { return generation != 0; }
};

}  // namespace engine
