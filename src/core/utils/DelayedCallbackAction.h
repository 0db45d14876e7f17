#pragma once
// DelayedCallbackAction: a callable with an identity, so a scheduled action can be found again.
//
// Identity is "the same member function on the same object" when made with Bind(obj, &T::Fn),
// exactly like the engine's event handlers. An action made from a plain callable gets a fresh id;
// copies of it share that id, so keeping the returned action is how a caller removes it later.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace game {

class DelayedCallbackAction {
public:
    DelayedCallbackAction() = default;

    // Anonymous action: equal only to itself and its copies.
    explicit DelayedCallbackAction(std::function<void()> fn) : _fn(std::move(fn)), _anonymousId(NextId()) {}

    // Member action: equal to any other action binding the same member on the same object.
    template <typename T>
    static DelayedCallbackAction Bind(T* obj, void (T::*member)()) {
        DelayedCallbackAction a;
        a._fn = [obj, member] { (obj->*member)(); };
        a._object = obj;
        static_assert(sizeof(member) <= sizeof(a._member));
        std::memcpy(a._member, &member, sizeof(member));
        a._memberSize = sizeof(member);
        return a;
    }

    void operator()() const {
        if (_fn) _fn();
    }
    explicit operator bool() const { return static_cast<bool>(_fn); }

    bool operator==(const DelayedCallbackAction& o) const {
        if (_anonymousId != 0 || o._anonymousId != 0) return _anonymousId == o._anonymousId;
        return _object == o._object && _memberSize == o._memberSize && std::memcmp(_member, o._member, _memberSize) == 0;
    }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    std::function<void()> _fn;
    std::uint64_t _anonymousId = 0;  // 0 for member actions
    const void* _object = nullptr;
    unsigned char _member[2 * sizeof(void*)] = {};
    std::size_t _memberSize = 0;
};

}  // namespace game
