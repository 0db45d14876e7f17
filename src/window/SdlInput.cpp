/*
 * Turns SDL events into calls on the world's InputSystem: pointer, touch, wheel, text, keys, focus
 * and minimised state. The gamepad handler gets each event first and can consume it. After that,
 * ImGui's capture flags hold back new presses and wheel steps, while releases still pass so that
 * nothing stays held. Mouse and finger positions are both converted to drawable pixels with the
 * origin at the bottom-left. A finger keeps its entry in _fingers from touch down to touch up, and
 * its moves count only while that entry exists.
 */
#include "window/SdlInput.h"

#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"

#include <SDL.h>
#include <imgui.h>

namespace engine::window {

namespace {

// Scancodes name physical key positions, so W, A, S and D keep their places on other keyboard
// layouts. The switch runs before the range checks below, and a key that neither covers gives
// None, which the callers drop.
KeyCode MapKey(SDL_Scancode s) {
    switch (s) {
        case SDL_SCANCODE_W:
            return KeyCode::W;
        case SDL_SCANCODE_A:
            return KeyCode::A;
        case SDL_SCANCODE_S:
            return KeyCode::S;
        case SDL_SCANCODE_D:
            return KeyCode::D;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_F1:
            return KeyCode::F1;
        case SDL_SCANCODE_F2:
            return KeyCode::F2;
        case SDL_SCANCODE_F3:
            return KeyCode::F3;
        case SDL_SCANCODE_F9:
            return KeyCode::F9;
        case SDL_SCANCODE_F12:
            return KeyCode::F12;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_KP_8:
            return KeyCode::Keypad8;
        case SDL_SCANCODE_KP_2:
            return KeyCode::Keypad2;
        case SDL_SCANCODE_KP_4:
            return KeyCode::Keypad4;
        case SDL_SCANCODE_KP_6:
            return KeyCode::Keypad6;
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::KeypadEnter;
        // Needs its own case because SDL numbers 0 after 9, outside the range that starts at 1.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        default:
            break;
    }
    // Relies on KeyCode listing F4 to F11 consecutively: F6 becomes F4 + 2.
    if (s >= SDL_SCANCODE_F4 && s <= SDL_SCANCODE_F11)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F4) + (s - SDL_SCANCODE_F4));
    // Likewise needs Alpha1 to Alpha9 consecutive: the 7 key becomes Alpha1 + 6.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        // The letters beyond WASD, in the order of KeyCode's own letter block.
        static constexpr KeyCode kLetters[26] = {
            KeyCode::A, KeyCode::B, KeyCode::C, KeyCode::D, KeyCode::E, KeyCode::F, KeyCode::G, KeyCode::H, KeyCode::I,
            KeyCode::J, KeyCode::K, KeyCode::L, KeyCode::M, KeyCode::N, KeyCode::O, KeyCode::P, KeyCode::Q, KeyCode::R,
            KeyCode::S, KeyCode::T, KeyCode::U, KeyCode::V, KeyCode::W, KeyCode::X, KeyCode::Y, KeyCode::Z};
        // The table names each letter, so nothing here depends on KeyCode's numeric values. W, A,
        // S and D return earlier but must stay in it to keep the later indexes aligned: Q is entry
        // 16.
        return kLetters[s - SDL_SCANCODE_A];
    }
    return KeyCode::None;
}

// Window points (origin top-left) to drawable pixels (origin bottom-left).
Vec2 ToPixels(Uint32 windowId, int x, int y) {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    // With no window there is no size to scale or flip by, so the point passes through unchanged.
    if (!w) return {static_cast<float>(x), static_cast<float>(y)};
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    // Guards the divisions below against a window without area.
    if (ww <= 0 || wh <= 0) return {0, 0};
    const float sx = static_cast<float>(dw) / ww, sy = static_cast<float>(dh) / wh;
    // On a high-density display a window of 800x600 points may have 1600x1200 pixels; the point
    // (100, 50) then becomes (200, 1100).
    return {x * sx, dh - y * sy};
}

// SDL gives finger positions as fractions of the window, so only the drawable size is needed:
// (0.25, 0.25) on 1600x1200 gives (400, 900). If the event's window is not found, the window of
// the current GL context stands in.
Vec2 FingerPixels(const SDL_TouchFingerEvent& f) {
    SDL_Window* w = SDL_GetWindowFromID(f.windowID);
    if (!w) w = SDL_GL_GetCurrentWindow();
    int dw = 1, dh = 1;
    if (w) SDL_GL_GetDrawableSize(w, &dw, &dh);
    return {f.x * dw, (1.0f - f.y) * dh};
}

}  // namespace

// Maps SDL's arbitrary finger ids to small indexes, giving a new finger the lowest free one. An
// unknown finger yields -1 unless `create` is set.
int SdlInput::FingerIndex(std::int64_t fingerId, bool create) {
    auto it = _fingers.find(fingerId);
    if (it != _fingers.end()) return it->second;
    if (!create) return -1;
    int index = 0;
    // The break skips the increment, so `index` stays on the free slot: with 0 and 2 taken, 0
    // fails and 1 is returned.
    for (bool taken = true; taken; ++index) {
        taken = false;
        for (auto& [id, i] : _fingers) taken = taken || i == index;
        if (!taken) break;
    }
    _fingers[fingerId] = index;
    return index;
}

void SdlInput::OnWindowEvent(const SDL_Event& e) {
    InputSystem& input = InputSystem::Of(_world);
    if (_gamepads.OnEvent(e, input)) return;
    // Developer windows take the pointer and keys they are using.
    const bool imguiMouse = ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureMouse;
    // The context test must come first, since GetIO needs a current ImGui context.
    const bool imguiKeys = ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureKeyboard;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also synthesises mouse events from touches; skipping those keeps one tap from
            // arriving as both mouse and finger.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !imguiMouse)
                input.MouseDown(ToPixels(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // Released even over a developer window, so no press is left hanging.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.MouseUp(ToPixels(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.MouseMove(ToPixels(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID && !imguiMouse) {
                // A flipped wheel reports reversed values, so the sign is turned back: -1 becomes
                // 1.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.MouseWheel({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
            }
            break;
        case SDL_FINGERDOWN:
            // A touch that starts while ImGui wants the pointer gets no index, so its later motion
            // and release are ignored as well.
            if (!imguiMouse) input.TouchDown(FingerIndex(e.tfinger.fingerId, true), FingerPixels(e.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (int i = FingerIndex(e.tfinger.fingerId, false); i >= 0) input.TouchMove(i, FingerPixels(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (int i = FingerIndex(e.tfinger.fingerId, false); i >= 0) {
                input.TouchUp(i, FingerPixels(e.tfinger));
                // Erased only after TouchUp has used the index, which the next finger may then
                // take.
                _fingers.erase(e.tfinger.fingerId);
            }
            break;
        case SDL_TEXTINPUT:
            input.EnterText(e.text.text);
            break;
        case SDL_KEYDOWN:
            // Alt+Enter switches the window mode; it confirms nothing.
            if (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)) break;
            // Auto-repeat is dropped, so a held key gives a single KeyDown.
            if (!e.key.repeat && !imguiKeys)
                if (KeyCode k = MapKey(e.key.keysym.scancode); k != KeyCode::None) input.KeyDown(k);
            break;
        case SDL_KEYUP:
            // Sent even while ImGui has the keyboard, so a key pressed earlier is still released.
            // A KeyUp can therefore arrive without a KeyDown before it.
            if (KeyCode k = MapKey(e.key.keysym.scancode); k != KeyCode::None) input.KeyUp(k);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input.SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    input.SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    input.SetMinimised(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    input.SetMinimised(false);
                    break;
                default:
                    break;
            }
            break;
        // On mobile systems, going to the background counts as being minimised.
        case SDL_APP_WILLENTERBACKGROUND:
            input.SetMinimised(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            input.SetMinimised(false);
            break;
        default:
            break;
    }
}

}  // namespace engine::window
