/*
 * Checks the order in which an event calls its listeners, what subscribing and unsubscribing
 * inside a raise do, and how a connection object ends its subscription when it goes out of scope.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Event;

namespace {
struct Listener {
    std::vector<int>* log;
    int id;
    // The id fills the hundreds, so one number tells both listener and argument: id 2 raised with
    // 5 logs 205.
    void OnRaise(int v) { log->push_back(id * 100 + v); }
};
}  // namespace

TEST(Event, RaisesInSubscriptionOrderAndRemovesBySameHandler) {
    Event<int> e;
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    e.Subscribe(&a, &Listener::OnRaise);
    e.Subscribe(&b, &Listener::OnRaise);
    e.Invoke(5);
    e.Unsubscribe(&a, &Listener::OnRaise);
    e.Invoke(6);
    EXPECT_EQ(log, (std::vector<int>{105, 205, 206}));
}

TEST(Event, MutationDuringRaise) {
    Event<> e;
    std::vector<int> log;
    // Both tokens must exist before the first lambda, which captures them by reference; other gets
    // its real value only after that Subscribe has returned.
    engine::EventToken self = 0, other = 0;
    self = e.Subscribe([&] {
        log.push_back(1);
        e.Unsubscribe(self);                     // removes itself
        e.Unsubscribe(other);                    // and a later listener
        e.Subscribe([&] { log.push_back(3); });  // added: runs from the next raise
    });
    other = e.Subscribe([&] { log.push_back(2); });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<int>{1}));
    e.Invoke();
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
}

TEST(Event, ScopedConnectionDisconnectsOnDestruction) {
    Event<int> e;
    int calls = 0;
    {
        auto c = e.Connect([&](int) { ++calls; });
        e.Invoke(1);
    }
    e.Invoke(2);
    EXPECT_EQ(calls, 1);
    // A connection outliving its event is harmless.
    engine::ScopedConnection late;
    {
        Event<int> shortLived;
        late = shortLived.Connect([](int) {});
    }
    late.Disconnect();
}
