#pragma once
// SpawnPosition: a spot where a world boost may lie; taken while a boost lies there.
namespace engine {
class Transform;
}

namespace game {

struct SpawnPosition {
    engine::Transform* Transform = nullptr;
    bool IsFree = true;
};

}  // namespace game
