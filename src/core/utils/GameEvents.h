#pragma once
// GameEvents: the one stream of what happened in play (a resource collected, an upgrade bought, a
// task reached, a quest started, an advert watched, ...). The logic raises a plain struct at the
// moment it happens and does not know who listens; analytics, sounds, haptics and effects
// subscribe per struct type. Each struct is declared beside the logic that raises it (for example
// economy/EconomyEvents.h), so a layer raises only what it knows of.
//
// The stream is process-wide, like the log: raising needs no collaborator, and an event with no
// listener costs one empty raise. Listeners hold their ScopedConnection and end with it.
#include "engine/base/Event.h"

namespace game {

class GameEvents {
public:
    // The channel of one event type: engine::Event's subscription style, listeners in subscription order.
    template <typename E>
    static engine::Event<const E&>& Of() {
        static engine::Event<const E&> channel;
        return channel;
    }

    template <typename E>
    static void Raise(const E& event) {
        Of<E>().Invoke(event);
    }
};

}  // namespace game
