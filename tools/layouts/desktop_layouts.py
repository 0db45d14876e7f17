#!/usr/bin/env python3
"""Lays out the desktop's dialogs (the pause menu, the controls screen, display and accessibility)
with the house style and helpers of dialog_layouts.py, and writes their prefab documents under
assets/ui/dialogs/. Edit the layout here and run it again:
    python3 tools/layouts/desktop_layouts.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dialog_layouts import (ASSETS, BLUE, CENTER, GREEN, LEFT, MUTED, PANEL, ROW, WHITE,  # noqa: E402
                            button, child, dialog_root, label)


def write(rel, root, doc_text):
    with open(os.path.join(ASSETS, rel), "w") as f:
        json.dump({"_doc": doc_text + " Laid out by tools/layouts/desktop_layouts.py.", "root": root.doc()}, f, indent=1,
                  ensure_ascii=False)
        f.write("\n")
    print("wrote", rel)


def pause_menu():
    root, body, _ = dialog_root("PauseMenuDialog", "PauseMenuDialog", (560, 720), "PAUSED", "PAUSE_TITLE", close=False)
    items = [("ResumeButton", "Resume", "PAUSE_RESUME", GREEN), ("SettingsButton", "Settings", "PAUSE_SETTINGS", ROW),
             ("ControlsButton", "Controls", "PAUSE_CONTROLS", ROW), ("QuitButton", "Quit game", "PAUSE_QUIT", ROW)]
    fields = {}
    for i, (name, caption, term, color) in enumerate(items):
        b = button(body, name, (0.5, 1), (460, 96), (0, -190 - i * 118), color, caption, term, 36, radius=18)
        fields[name[0].lower() + name[1:]] = b.ref()
    label(body, "Hint", "Esc or B: back to the game", 24, (0.5, 0), (500, 50), (0, 40), MUTED, term="PAUSE_HINT")
    root.components[-1]["fields"].update(fields)
    write("ui/dialogs/pause_menu.json", root,
          "The pause menu: the game stands still behind it. Resume, the settings, the controls screen, quit. Esc / B "
          "resumes as well.")


def controls():
    # Actions in KeyBindings order: each has two key buttons and the controller's button.
    actions = [("SteerUp", "Drive up", "CONTROLS_STEER_UP", ("D-pad up", "PAD_DPAD_UP")),
               ("SteerDown", "Drive down", "CONTROLS_STEER_DOWN", ("D-pad down", "PAD_DPAD_DOWN")),
               ("SteerLeft", "Steer left", "CONTROLS_STEER_LEFT", ("D-pad left", "PAD_DPAD_LEFT")),
               ("SteerRight", "Steer right", "CONTROLS_STEER_RIGHT", ("D-pad right", "PAD_DPAD_RIGHT")),
               ("Confirm", "Confirm", "CONTROLS_CONFIRM", ("A", None)),
               ("Back", "Back / close", "CONTROLS_BACK", ("B", None)),
               ("Pause", "Pause", "CONTROLS_PAUSE", ("Start", None)),
               ("FocusNext", "Next button", "CONTROLS_FOCUS_NEXT", ("RB", None))]
    # Fixed rows: nothing to rebind.
    fixed = [("Stick", "Drive", "CONTROLS_DRIVE", ("Drag with mouse or touch", "CONTROLS_DRAG"), ("Left stick", "PAD_LEFT_STICK")),
             ("Fullscreen", "Full screen", "CONTROLS_FULLSCREEN", ("F11, Alt+Enter", None), ("-", None)),
             ("Move", "Move focus", "CONTROLS_MOVE_FOCUS", ("Arrows in menus", "CONTROLS_ARROWS"), ("D-pad", "PAD_DPAD"))]
    width, row_height, top = 700, 62, -150
    height = 150 + 40 + (len(actions) + len(fixed)) * row_height + 150
    root, body, closer = dialog_root("ControlsDialog", "ControlsDialog", (width, height), "CONTROLS", "CONTROLS_TITLE")
    label(body, "KeyboardHead", "Keyboard", 28, (0, 1), (280, 44), (400, top + 10), MUTED, term="CONTROLS_KEYBOARD")
    label(body, "PadHead", "Controller", 28, (0, 1), (150, 44), (600, top + 10), MUTED, term="CONTROLS_PAD")

    def row(i, name, caption, term):
        r = child(body, name, (0.5, 1), (width - 40, row_height - 8), (0, top - 40 - i * row_height)).image(ROW, 16, raycast=False)
        label(r, "Caption", caption, 28, (0, 0.5), (220, 50), (125, 0), WHITE, LEFT, term=term)
        return r

    def pad_label(r, pad):
        label(r, "Pad", pad[0], 22, (0, 0.5), (140, 46), (590, 0), MUTED, term=pad[1])

    keys = []
    for i, (name, caption, term, pad) in enumerate(actions):
        r = row(i, name, caption, term)
        keys.append(button(r, "Key1", (0, 0.5), (130, 46), (330, 0), PANEL, "W", font=26, radius=18).ref())
        keys.append(button(r, "Key2", (0, 0.5), (130, 46), (470, 0), PANEL, "Up", font=26, radius=18).ref())
        pad_label(r, pad)
    for j, (name, caption, term, keyboard, pad) in enumerate(fixed):
        r = row(len(actions) + j, name, caption, term)
        label(r, "Keys", keyboard[0], 22, (0, 0.5), (270, 50), (400, 0), MUTED, term=keyboard[1])
        pad_label(r, pad)
    hint = label(body, "Hint", "Press a key's button to choose another key.", 24, (0.5, 0), (width - 60, 44), (0, 120), MUTED,
                 term="CONTROLS_HINT")
    reset = button(body, "ResetButton", (0.5, 0), (300, 70), (0, 55), BLUE, "Default keys", "CONTROLS_RESET", 28, radius=18)
    root.components[-1]["fields"].update({"closeButton": closer.ref(), "resetButton": reset.ref(), "keyButtons": keys,
                                          "hintText": hint.ref()})
    write("ui/dialogs/controls.json", root,
          "The controls screen: keyboard and controller side by side; the key buttons rebind (press one, then the new key; "
          "Esc cancels). keyButtons: two per action in the order up, down, left, right, confirm, back, pause, next button.")


def display_settings():
    rows = [("Fullscreen", "Full screen", "DISPLAY_FULLSCREEN", "fullscreenButton"),
            ("Vsync", "Vsync", "DISPLAY_VSYNC", "vsyncButton"),
            ("FrameCap", "Frame cap", "DISPLAY_FRAME_CAP", "frameCapButton"),
            ("TextSize", "Text size", "ACCESS_TEXT_SIZE", "textSizeButton"),
            ("ReducedMotion", "Reduced motion", "ACCESS_REDUCED_MOTION", "reducedMotionButton"),
            ("Captions", "Captions", "ACCESS_CAPTIONS", "captionsButton")]
    root, body, closer = dialog_root("DisplaySettingsDialog", "DisplaySettingsDialog", (660, 180 + len(rows) * 108 + 150),
                                     "DISPLAY", "DISPLAY_TITLE")
    fields = {"closeButton": closer.ref()}
    for i, (name, caption, term, field) in enumerate(rows):
        r = child(body, name, (0.5, 1), (600, 96), (0, -180 - i * 108)).image(ROW, 20, raycast=False)
        label(r, "Caption", caption, 32, (0, 0.5), (330, 60), (190, 0), WHITE, LEFT, term=term)
        fields[field] = button(r, "Value", (1, 0.5), (200, 60), (-120, 0), BLUE, "ON", font=28, radius=18).ref()
    fields["controlsButton"] = button(body, "ControlsButton", (0.5, 0), (360, 76), (0, 70), PANEL, "Controls", "PAUSE_CONTROLS",
                                      30, radius=18).ref()
    root.components[-1]["fields"].update(fields)
    write("ui/dialogs/display_settings.json", root,
          "Display and accessibility: each value button steps through its values (full screen, vsync, frame cap, text size "
          "100/125/150 %, reduced motion, captions); the controls screen below.")


if __name__ == "__main__":
    pause_menu()
    controls()
    display_settings()
    sys.exit(0)
