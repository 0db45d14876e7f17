#pragma once
// SaveStateBanner: a line across the top of the screen while this run's progress is not reaching
// the disk (a read-only or unusable save, failing writes), with one log warning each time that
// begins; and for a few seconds at the start when the save was found damaged and moved aside, so
// a fresh game never starts without a word. It lives for the whole run, over every scene.
#include "core/save/DataHelper.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SaveStateBanner final : public engine::Component {
public:
    static SaveStateBanner& Create(engine::World& world, const DataHelper& data);
    // What the player is told in each state (empty when the save is kept as usual).
    static std::string Message(SaveState state);
    // Real seconds the note of a damaged save stays on screen.
    static constexpr double NoticeSeconds = 10;

    void Update() override;
    // The text on screen, empty while hidden.
    std::string Shown() const;

private:
    void Show(SaveState state);
    void Paint();

    const DataHelper* _data = nullptr;
    SaveState _state = SaveState::Kept;
    std::string _notice;      // the damaged save's note, shown while no state message is
    double _noticeUntil = 0;  // real seconds since start
    engine::GameObject* _panel = nullptr;
    engine::Text* _text = nullptr;
};

}  // namespace game
