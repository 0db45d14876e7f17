#pragma once
// IEnumerableExtensions: uniform random picks from a list (optionally among those that match).
#include "engine/base/Random.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace game {

class IEnumerableExtensions final {
public:
    // Refuses an empty list (there is nothing to pick).
    template <typename T>
    static const T& GetRandom(const std::vector<T>& list, engine::Random& random) {
        if (list.empty()) throw std::out_of_range("Sequence contains no elements");
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    }
    template <typename T>
    static const T& GetRandom(const std::vector<T>& list, const std::function<bool(const T&)>& predicate,
                              engine::Random& random) {
        std::vector<const T*> matching;
        for (const T& x : list)
            if (predicate(x)) matching.push_back(&x);
        if (matching.empty()) throw std::out_of_range("Sequence contains no elements");
        return *matching[static_cast<std::size_t>(random.Range(0, static_cast<int>(matching.size())))];
    }
};

}  // namespace game
