#pragma once
// TrashSciFi: the trash side of a trash bot: holds back its collection-stopped report until the
// death animation has played, so the piece leaves only after it fell.
#include "engine/scene/Component.h"

#include <string>

namespace game {

class Trash;

class TrashSciFi final : public engine::Component {
public:
    // ---- authored ----
    void SetDeathClip(std::string clip) { _deathClip = std::move(clip); }

    void Awake() override;
    Trash* GetTrash() const { return _trash; }
    float StoppedDelay() const { return _delay; }

private:
    std::string _deathClip = "Death";
    Trash* _trash = nullptr;
    float _delay = 0;
};

}  // namespace game
