/*
 * Turns a missed rewarded video reported by the ads service into a line of text that stays up for
 * ShowSeconds and fades at the end. Initialize subscribes to the miss signal; Show builds the
 * canvas on first use, sets the words and restarts the countdown in _left; Update spends that
 * countdown and derives the panel's alpha from it. The canvas is a root object of the world and
 * not a child of this component, so OnDestroy has to remove it.
 */
#include "monetization/AdvertNotice.h"

#include "core/utils/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

const char* AdvertNotice::TermOf(RewardedMiss miss) {
    switch (miss) {
        case RewardedMiss::NoVideo:
            return "AD_NO_VIDEO";
        case RewardedMiss::ShowFailed:
            return "AD_SHOW_FAILED";
        case RewardedMiss::ClosedEarly:
            return "AD_CLOSED_EARLY";
    }
    // Reached only by a value outside the cases above; it falls back to the no-video words.
    return "AD_NO_VIDEO";
}

void AdvertNotice::Initialize(IAdsService& ads, Localization* texts) {
    // May be null: Show then prints the raw term instead of a translation.
    _texts = texts;
    _missed = ads.RewardedMissed.Connect([this](RewardedMiss miss) { Show(miss); });
}

void AdvertNotice::Build() {
    if (_canvas) return;
    engine::World& world = GetWorld();
    engine::GameObject& root = world.CreateObject("AdvertNoticeCanvas");
    auto& rootRect = root.AddComponent<engine::RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    root.AddComponent<engine::Canvas>().SetSortOrder(SortOrder);
    _group = &root.AddComponent<engine::CanvasGroup>();
    // The canvas covers the whole screen above the dialogs, so it must let touches through to
    // them.
    _group->SetBlocksRaycasts(false);
    _group->SetAlpha(0);
    engine::GameObject& panel = world.CreateObject("Notice", &root.transform());
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetSizeDelta({600, 96});
    rect.SetAnchoredPosition({0, 260});
    panel.AddComponent<engine::Image>(engine::Color(0.12f, 0.13f, 0.18f, 0.94f)).SetRoundedRectangle(24);
    engine::GameObject& label = world.CreateObject("Text", &panel.transform());
    auto& labelRect = label.AddComponent<engine::RectTransform>();
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({-32, 0});
    _text = &label.AddComponent<engine::Text>("", 30.0f);
    _text->SetColor(engine::Color::White());
    _text->SetAlignment(engine::TextAnchor::MiddleCenter);
    _canvas = &root;
}

void AdvertNotice::Show(RewardedMiss miss) {
    Build();
    _shown = _texts ? _texts->Translate(TermOf(miss)) : std::string(TermOf(miss));
    if (_text) _text->SetText(_shown);
    _left = ShowSeconds;
    if (_group) _group->SetAlpha(1);
}

// Real time: the shop and the offer dialogs hold play while the notice is up.
void AdvertNotice::Update() {
    if (_left <= 0 || !_group) return;
    _left -= GetWorld().GetTime().unscaledDeltaTime;
    // Full until the last FadeSeconds: 3 s left gives 10, clamped to 1; 0.15 s left gives 0.5; a
    // final step below zero gives 0.
    _group->SetAlpha(std::clamp(static_cast<float>(_left) / FadeSeconds, 0.0f, 1.0f));
}

void AdvertNotice::OnDestroy() {
    _missed.Disconnect();
    // The world may have destroyed the canvas first, so the pointer is checked before it is
    // followed.
    if (_canvas && GetWorld().IsAlive(_canvas)) GetWorld().Destroy(*_canvas);
    _canvas = nullptr;
}

}  // namespace game
