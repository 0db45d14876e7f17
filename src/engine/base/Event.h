#pragma once
// Event<Args...>: a typed synchronous multicast callback. Listeners run in subscription order;
// subscribing or unsubscribing (itself or others) during a raise is safe: a listener removed
// during a raise is not called afterwards, one added during a raise runs from the next raise.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

// Type-erased disconnect used by ScopedConnection.
class IEventDisconnect {
public:
    virtual ~IEventDisconnect() = default;
    virtual void Disconnect(EventToken token) = 0;
};

// Disconnects its listener when destroyed, so a dead listener is never called.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<IEventDisconnect> source, EventToken token) : _source(std::move(source)), _token(token) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& o) noexcept : _source(std::move(o._source)), _token(o._token) { o._token = 0; }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            _source = std::move(o._source);
            _token = o._token;
            o._token = 0;
        }
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }
    void Disconnect() {
        if (_token == 0) return;
        if (auto s = _source.lock()) s->Disconnect(_token);
        _token = 0;
    }
    bool Connected() const { return _token != 0 && !_source.expired(); }

private:
    std::weak_ptr<IEventDisconnect> _source;
    EventToken _token = 0;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a listener; the token removes it again.
    EventToken Subscribe(Handler handler) { return _core->Add(std::move(handler), nullptr, {}); }

    // Adds object + member function; Unsubscribe(obj, fn) with the same pair removes it
    // (the "same handler" identity the game's listeners rely on).
    template <typename T, typename R, typename... P>
    EventToken Subscribe(T* obj, R (T::*fn)(P...)) {
        return _core->Add([obj, fn](Args... a) { (obj->*fn)(a...); }, obj, MemberKey(fn));
    }
    template <typename T, typename R, typename... P>
    void Unsubscribe(T* obj, R (T::*fn)(P...)) {
        _core->RemoveIdentity(obj, MemberKey(fn));
    }
    void Unsubscribe(EventToken token) { _core->Disconnect(token); }
    // Removes every listener bound to this object.
    void UnsubscribeAll(const void* obj) { _core->RemoveObject(obj); }

    // A subscription that ends when the returned handle is destroyed.
    [[nodiscard]] ScopedConnection Connect(Handler handler) {
        EventToken t = Subscribe(std::move(handler));
        return ScopedConnection(_core, t);
    }

    void Invoke(Args... args) const {
        auto core = _core;  // keeps listeners alive if the event's owner dies during the raise
        ++core->raising;
        const std::size_t count = core->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!core->entries[i].alive) continue;
            // Copy: the handler may unsubscribe itself and the vector may grow during the call.
            Handler h = core->entries[i].handler;
            h(args...);
        }
        if (--core->raising == 0) core->Compact();
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& e : _core->entries) n += e.alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return ListenerCount() == 0; }
    void Clear() { _core->RemoveAll(); }

private:
    template <typename F>
    static std::vector<unsigned char> MemberKey(F fn) {
        std::vector<unsigned char> k(sizeof(F));
        std::memcpy(k.data(), &fn, sizeof(F));
        return k;
    }
    struct Entry {
        EventToken token;
        Handler handler;
        const void* object;
        std::vector<unsigned char> member;
        bool alive;
    };
    struct Core : IEventDisconnect {
        std::vector<Entry> entries;
        EventToken next = 1;
        int raising = 0;

        EventToken Add(Handler h, const void* obj, std::vector<unsigned char> key) {
            EventToken t = next++;
            entries.push_back(Entry{t, std::move(h), obj, std::move(key), true});
            return t;
        }
        void Disconnect(EventToken token) override {
            for (auto& e : entries)
                if (e.token == token) e.alive = false;
            Compact();
        }
        void RemoveIdentity(const void* obj, const std::vector<unsigned char>& key) {
            // Like a multicast delegate: removes the last matching subscription only.
            for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
                if (it->alive && it->object == obj && it->member == key) {
                    it->alive = false;
                    break;
                }
            }
            Compact();
        }
        void RemoveObject(const void* obj) {
            for (auto& e : entries)
                if (e.object == obj) e.alive = false;
            Compact();
        }
        void RemoveAll() {
            for (auto& e : entries) e.alive = false;
            Compact();
        }
        void Compact() {
            if (raising > 0) return;
            std::erase_if(entries, [](const Entry& e) { return !e.alive; });
        }
    };
    std::shared_ptr<Core> _core;
};

}  // namespace engine
