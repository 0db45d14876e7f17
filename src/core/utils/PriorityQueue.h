#pragma once
// PriorityQueue<T>: a list kept in ascending order of T::CompareTo; among equal elements the one
// enqueued last comes first (timers scheduled in the same millisecond run newest first).
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace game {

template <typename T>
class PriorityQueue {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    std::size_t Count() const { return _count; }

    void Enqueue(T obj) {
        auto it = _objects.begin();
        while (it != _objects.end() && it->CompareTo(obj) < 0) ++it;
        _objects.insert(it, std::move(obj));
        ++_count;
    }

    T Dequeue() {
        ThrowIfEmpty();
        T first = std::move(_objects.front());
        _objects.erase(_objects.begin());
        --_count;
        return first;
    }

    const T& Peek() const {
        ThrowIfEmpty();
        return _objects.front();
    }

    // Removes the first element equal to obj (operator==, i.e. the same element).
    bool Remove(const T& obj) {
        for (auto it = _objects.begin(); it != _objects.end(); ++it) {
            if (*it == obj) {
                _objects.erase(it);
                --_count;
                return true;
            }
        }
        return false;
    }

    const_iterator begin() const { return _objects.begin(); }
    const_iterator end() const { return _objects.end(); }

private:
    void ThrowIfEmpty() const {
        if (_count == 0) throw std::out_of_range("Queue is empty.");
    }

    std::vector<T> _objects;  // ascending
    std::size_t _count = 0;
};

}  // namespace game
