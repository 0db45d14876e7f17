/*
 * Gives the desktop settings one access point, though most values live elsewhere: the display
 * options hold window mode, vsync, frame cap and reduced motion, the input system holds the keys,
 * and only text size and captions are kept here. A setter changes the value where it lives and
 * then calls Store, which saves and raises Changed. Load should run before any setter, because
 * Store writes every setting and would replace stored ones with defaults.
 */
#include "ui/DesktopSettings.h"

#include "engine/base/Preferences.h"
#include "engine/render/DisplayOptions.h"
#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace game {

namespace {
// Picks the allowed value closest to the given one; the list must not be empty. Only a strictly
// smaller distance wins, so a tie keeps the earlier entry: 45 lies 15 from both 30 and 60 and
// gives 30.
template <typename A>
int Nearest(const A& allowed, std::int64_t value) {
    int best = allowed[0];
    for (int v : allowed)
        if (std::abs(v - value) < std::abs(best - value)) best = v;
    return best;
}
}  // namespace

DesktopSettings::DesktopSettings(engine::World& world, engine::Preferences* preferences)
    : _world(world), _preferences(preferences) {}

void DesktopSettings::Load() {
    auto& display = engine::DisplayOptions::Of(_world);
    auto& input = engine::InputSystem::Of(_world);
    if (_preferences) {
        input.Bindings().Parse(_preferences->GetString(KeyBindingsKey));
        // A stored number may be off the list, so it is snapped to it: 110 gives 100 and 1000
        // gives 150.
        _textSize = Nearest(TextSizes, _preferences->GetInt(TextSizeKey, 100));
        _captions = _preferences->GetInt(CaptionsKey, 1) != 0;
        display.reducedMotion = _preferences->GetInt(engine::DisplayOptions::ReducedMotionKey, 0) != 0;
        // The window run has read its own keys already; headless there is no window to apply them to.
        display.vsync = _preferences->GetInt(engine::DisplayOptions::VsyncKey, 1) != 0;
        display.frameCap = Nearest(FrameCaps, _preferences->GetInt(engine::DisplayOptions::FrameCapKey, 0));
    }
    // Applied without preferences too, so the UI scale matches _textSize: 125 percent becomes
    // 1.25.
    engine::UiSystem::Of(_world).SetTextScale(static_cast<float>(_textSize) / 100.0f);
}

bool DesktopSettings::Fullscreen() const { return engine::DisplayOptions::Of(_world).fullscreen; }
void DesktopSettings::SetFullscreen(bool on) {
    engine::DisplayOptions::Of(_world).fullscreen = on;
    Store();
}
bool DesktopSettings::Vsync() const { return engine::DisplayOptions::Of(_world).vsync; }
void DesktopSettings::SetVsync(bool on) {
    engine::DisplayOptions::Of(_world).vsync = on;
    Store();
}
int DesktopSettings::FrameCap() const { return engine::DisplayOptions::Of(_world).frameCap; }
void DesktopSettings::SetFrameCap(int fps) {
    // The same snapping as in Load keeps the cap on the list: 20 becomes 30, while 10 becomes 0.
    engine::DisplayOptions::Of(_world).frameCap = Nearest(FrameCaps, fps);
    Store();
}
void DesktopSettings::SetTextSize(int percent) {
    _textSize = Nearest(TextSizes, percent);
    engine::UiSystem::Of(_world).SetTextScale(static_cast<float>(_textSize) / 100.0f);
    Store();
}
bool DesktopSettings::ReducedMotion() const { return engine::DisplayOptions::Of(_world).reducedMotion; }
void DesktopSettings::SetReducedMotion(bool on) {
    engine::DisplayOptions::Of(_world).reducedMotion = on;
    Store();
}
void DesktopSettings::SetCaptions(bool on) {
    _captions = on;
    Store();
}

const engine::KeyBindings& DesktopSettings::Bindings() const { return engine::InputSystem::Of(_world).Bindings(); }
void DesktopSettings::Bind(engine::InputAction action, int slot, engine::KeyCode key) {
    engine::InputSystem::Of(_world).Bindings().Bind(action, slot, key);
    Store();
}
void DesktopSettings::ResetBindings() {
    engine::InputSystem::Of(_world).Bindings().Reset();
    Store();
}

// Writes the whole set rather than the one changed value. Changed is raised last, after saving,
// and also when there are no preferences, so listeners still follow the change.
void DesktopSettings::Store() {
    if (_preferences) {
        const auto& display = engine::DisplayOptions::Of(_world);
        _preferences->SetString(KeyBindingsKey, Bindings().Serialize());
        _preferences->SetInt(TextSizeKey, _textSize);
        _preferences->SetInt(CaptionsKey, _captions ? 1 : 0);
        _preferences->SetInt(engine::DisplayOptions::ReducedMotionKey, display.reducedMotion ? 1 : 0);
        _preferences->SetInt(engine::DisplayOptions::FullscreenKey, display.fullscreen ? 1 : 0);
        _preferences->SetInt(engine::DisplayOptions::VsyncKey, display.vsync ? 1 : 0);
        _preferences->SetInt(engine::DisplayOptions::FrameCapKey, display.frameCap);
        _preferences->SaveIfDirty();
    }
    Changed.Invoke();
}

}  // namespace game
