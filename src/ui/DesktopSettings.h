#pragma once
// DesktopSettings: the desktop player's settings: key bindings, window mode, vsync, frame cap,
// text size, reduced motion and captions. Reads them from the preferences into the engine's
// parts when the game scene starts; every change is applied and stored at once.
#include "engine/base/Event.h"
#include "engine/ui/KeyBindings.h"

#include <array>

namespace engine {
class Preferences;
class World;
}  // namespace engine

namespace game {

class DesktopSettings {
public:
    static constexpr const char* KeyBindingsKey = "Input.Keys";
    static constexpr const char* TextSizeKey = "Access.TextSize";  // percent: 100, 125, 150
    static constexpr const char* CaptionsKey = "Access.Captions";
    static constexpr std::array<int, 3> TextSizes{100, 125, 150};
    static constexpr std::array<int, 5> FrameCaps{0, 30, 60, 120, 144};

    // Preferences may be null (tests): nothing is stored then.
    DesktopSettings(engine::World& world, engine::Preferences* preferences);
    void Load();

    bool Fullscreen() const;
    void SetFullscreen(bool on);
    bool Vsync() const;
    void SetVsync(bool on);
    int FrameCap() const;
    void SetFrameCap(int fps);
    int TextSize() const { return _textSize; }
    void SetTextSize(int percent);
    bool ReducedMotion() const;
    void SetReducedMotion(bool on);
    bool Captions() const { return _captions; }
    void SetCaptions(bool on);

    const engine::KeyBindings& Bindings() const;
    void Bind(engine::InputAction action, int slot, engine::KeyCode key);
    void ResetBindings();

    // Raised after any change.
    engine::Event<> Changed;

private:
    void Store();

    engine::World& _world;
    engine::Preferences* _preferences;
    int _textSize = 100;
    bool _captions = true;
};

}  // namespace game
