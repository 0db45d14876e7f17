#pragma once
// Pool<T>: a first-in first-out free list of objects (T*), keeping at most Max free ones. The pool
// does not own what it hands out; NewObject makes objects and Destroy (used by Clear) disposes.
#include "core/pools/IPoolable.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <type_traits>

namespace game {

template <typename T>
class Pool {
public:
    Pool(int initialCapacity, int max) : Max(max) { (void)initialCapacity; }
    virtual ~Pool() = default;

    const int Max;
    int Peak() const { return _peak; }
    int FreeCount() const { return static_cast<int>(_freeObjects.size()); }

    T* Obtain() {
        if (_freeObjects.empty()) return NewObject();
        T* o = _freeObjects.front();
        _freeObjects.pop_front();
        return o;
    }

    // An object freed while Max objects are free is reset and dropped.
    void Free(T* object) {
        if (object == nullptr) throw std::invalid_argument("object cannot be null.");
        if (static_cast<int>(_freeObjects.size()) < Max) {
            _freeObjects.push_back(object);
            _peak = std::max(_peak, static_cast<int>(_freeObjects.size()));
        }
        Reset(object);
    }

    void Clear() {
        for (T* o : _freeObjects) Destroy(o);
        _freeObjects.clear();
    }

protected:
    virtual T* NewObject() = 0;
    virtual void Destroy(T*) {}
    void Reset(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* p = dynamic_cast<IPoolable*>(object)) p->Reset();
        }
    }

private:
    std::deque<T*> _freeObjects;
    int _peak = 0;
};

}  // namespace game
