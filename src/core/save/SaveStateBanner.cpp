/*
 * Shows the player a message while progress is not being kept, and for a limited time after a
 * damaged save was set aside. Create builds the objects and does the first Show; from then on
 * Update polls the store's state. Both changes of state and the expiry of the notice end in Paint,
 * which alone decides what is visible.
 */
#include "core/save/SaveStateBanner.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

SaveStateBanner& SaveStateBanner::Create(engine::World& world, const DataHelper& data) {
    engine::GameObject& root = world.CreateObject("SaveStateBanner");
    world.DontDestroyOnLoad(root);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().SetSortOrder(1000);  // over dialogs and the curtain
    engine::GameObject& panel = world.CreateObject("Panel", &root.transform());
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 96});
    rect.SetAnchoredPosition({0, -40});
    panel.AddComponent<engine::Image>(engine::Color(0.55f, 0.08f, 0.05f, 0.9f)).SetRaycastTarget(false);
    engine::GameObject& label = world.CreateObject("Text", &panel.transform());
    auto& labelRect = label.AddComponent<engine::RectTransform>();
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({-32, -8});
    auto& text = label.AddComponent<engine::Text>(std::string(), 26.0f);
    text.SetColor(engine::Color(1, 1, 1, 1));
    auto& banner = root.AddComponent<SaveStateBanner>();
    // Only the address is kept and Update reads through it, so the DataHelper must outlive the
    // banner.
    banner._data = &data;
    banner._panel = &panel;
    banner._text = &text;
    panel.SetActive(false);
    if (const auto& aside = data.Sql().MovedAsideFile(); !aside.empty()) {
        banner._notice = "The save was damaged and is kept aside as " + aside.filename().string() + "; a new game was started.";
        banner._noticeUntil = world.GetTime().unscaledTime + NoticeSeconds;
        engine::Log::Warning("[Save] {}", banner._notice);
    }
    // Has to come after the pointers and the notice are set, because Show calls Paint, which uses
    // them all.
    banner.Show(data.State());
    return banner;
}

std::string SaveStateBanner::Message(SaveState state) {
    switch (state) {
        case SaveState::Kept:
            return {};
        case SaveState::WriteFailing:
            return "Progress cannot be saved right now (is the disk full?). Retrying...";
        case SaveState::ReadOnly:
            return "The save cannot be written: progress of this session will not be kept.";
        case SaveState::MemoryOnly:
            return "The save could not be opened: progress of this session will not be kept.";
    }
    return {};
}

void SaveStateBanner::Update() {
    // The notice runs out on unscaled time, even while a state message covers it.
    if (!_notice.empty() && GetTime().unscaledTime >= _noticeUntil) {
        _notice.clear();
        Paint();
    }
    // Show runs only on a change, so a lasting failure is logged once and not every frame.
    if (SaveState now = _data->State(); now != _state) Show(now);
}

void SaveStateBanner::Show(SaveState state) {
    // The old state is saved before being overwritten, so the recovery line is logged only when
    // coming back from a state other than Kept.
    SaveState before = _state;
    _state = state;
    std::string message = Message(state);
    if (!message.empty())
        engine::Log::Warning("[Save] {}", message);
    else if (before != SaveState::Kept)
        engine::Log::Info("[Save] Progress is saved again");
    Paint();
}

void SaveStateBanner::Paint() {
    std::string message = Message(_state);
    // A state message takes precedence over the notice, which reappears if the state returns to
    // Kept before its time is up.
    if (message.empty()) message = _notice;
    _text->SetText(message);
    _panel->SetActive(!message.empty());
}

std::string SaveStateBanner::Shown() const { return _panel->ActiveSelf() ? _text->GetText() : std::string(); }

}  // namespace game
