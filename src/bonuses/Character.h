#pragma once
// Character: an NPC standing in the world: who it is, the exclamation sign over its head while it
// has something to say, and the trigger volume the truck drives into to talk to it.
#include "bonuses/CharacterId.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ColliderEventsHandler;

class Character final : public engine::Component {
public:
    // Authored.
    void SetId(CharacterId id) { _id = id; }
    void SetIconForPointer(std::string icon) { _iconForPointer = std::move(icon); }
    void SetExclamationSign(engine::GameObject* sign) { _exclamationSign = sign; }
    void SetColliderHandler(ColliderEventsHandler* handler) { _colliderHandler = handler; }

    CharacterId Id() const { return _id; }
    const std::string& IconForPointer() const { return _iconForPointer; }
    engine::Transform& Transform() const { return transform(); }
    ColliderEventsHandler* ColliderHandler() const { return _colliderHandler; }
    void SetExclamationVisible(bool visible);
    bool IsExclamationVisible() const;

private:
    CharacterId _id = CharacterId::None;
    std::string _iconForPointer;
    engine::GameObject* _exclamationSign = nullptr;
    ColliderEventsHandler* _colliderHandler = nullptr;
};

}  // namespace game
