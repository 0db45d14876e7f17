/*
 * Turns a key press into a flip of the world's fullscreen display option, making no window call
 * itself.
 */
#include "window/WindowModeKeys.h"

#include "engine/render/DisplayOptions.h"

#include <SDL.h>

namespace engine::window {

bool WindowModeKeys::IsToggle(int scancode, int modifiers) {
    if (scancode == SDL_SCANCODE_F11) return true;
    return (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) && (modifiers & KMOD_ALT);
}

void WindowModeKeys::OnWindowEvent(const SDL_Event& e) {
    // Repeats are dropped because a held key would otherwise flip the mode back and forth.
    if (e.type != SDL_KEYDOWN || e.key.repeat || !IsToggle(e.key.keysym.scancode, e.key.keysym.mod)) return;
    auto& display = DisplayOptions::Of(_world);
    display.fullscreen = !display.fullscreen;
}

}  // namespace engine::window
