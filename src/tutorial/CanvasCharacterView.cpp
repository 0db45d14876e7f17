/*
 * Plays one character request at a time on a reusable view. Show stores the request, starts the
 * blackout fade and sets two countdowns; Update runs those down to bring in the pointer and to end
 * the hint. The cut-out waits for the fade's completion callback. Clicks, the timer and a forced
 * hide all end in Finish, which undoes the effects, runs the request's callback and raises Showed.
 * The request is held by plain pointer, so its owner must keep it alive until Finish has raised
 * Showed.
 */
#include "tutorial/CanvasCharacterView.h"

#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/BlackoutController.h"
#include "tutorial/CanvasCharactersController.h"
#include "tutorial/DialogBubbleView.h"
#include "tutorial/TutorPointer.h"
#include "tutorial/TutorPortraits.h"
#include "tutorial/UiTutorTarget.h"

namespace game {

void CanvasCharacterView::Build(CharacterId id, const Localization* localization, TargetLookup lookup) {
    _characterId = id;
    _localization = localization;
    // Must return a live target or throw; ShowMask and ShowPointer catch the exception and carry
    // on without the effect.
    _lookup = std::move(lookup);
    engine::World& world = GetWorld();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) rect = &gameObject().AddComponent<engine::RectTransform>();
    // Bottom-left, just above the bottom row of buttons: portrait, with the bubble to its right.
    // Higher up it would stand where the camera keeps the truck.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({170, 170});
    rect->SetAnchoredPosition({20, 150});

    engine::GameObject& portrait = world.CreateObject("Portrait", &transform());
    auto& pr = portrait.AddComponent<engine::RectTransform>();
    pr.SetAnchors({0, 0}, {1, 1});
    pr.SetSizeDelta({0, 0});
    portrait.AddComponent<engine::Image>(engine::Color{1, 1, 1, 1}).SetSprite(PortraitSpriteName(id));
    _characterButton = &portrait.AddComponent<engine::Button>();

    engine::GameObject& bubble = world.CreateObject("Bubble", &transform());
    auto& br = bubble.AddComponent<engine::RectTransform>();
    // Anchored to the middle of the portrait's right edge with the pivot on the bubble's own left
    // edge, so the bubble grows to the right as its width changes and its gap to the portrait
    // stays 14.
    br.SetAnchors({1, 0.5f}, {1, 0.5f});
    br.SetPivot({0, 0.5f});
    br.SetAnchoredPosition({14, 40});
    bubble.AddComponent<engine::Image>(engine::Color{1, 0.98f, 0.92f, 0.97f}).SetRoundedRectangle(26);
    auto& bubbleButton = bubble.AddComponent<engine::Button>();
    engine::GameObject& label = world.CreateObject("Text", &bubble.transform());
    auto& lr = label.AddComponent<engine::RectTransform>();
    lr.SetAnchors({0, 0}, {1, 1});
    lr.SetOffsetMin(DialogBubbleView::TextMargins);
    lr.SetOffsetMax(-DialogBubbleView::TextMargins);
    auto& text = label.AddComponent<engine::Text>(std::string(), 30.0f);
    text.SetColor(engine::Color{0.16f, 0.12f, 0.08f, 1});
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    // The label covers most of the bubble, so it must let touches through to the bubble's button.
    text.SetRaycastTarget(false);
    _dialogBubble = &bubble.AddComponent<DialogBubbleView>();
    _dialogBubble->SetParts(&br, &text, &bubbleButton);
    _dialogBubble->SetSizes({220, 96}, 480);

    _characterClicked = _characterButton->onClick.Connect([this] { OnCharacterClick(); });
    _bubbleClicked = _dialogBubble->Click.Connect([this] { OnCharacterClick(); });
}

void CanvasCharacterView::Show(CharacterRequest& request, BlackoutController& blackout, TutorPointer& pointer) {
    gameObject().SetActive(true);
    _request = &request;
    _blackout = &blackout;
    _pointer = &pointer;
    // The cut-out is opened only from the fade's callback, so a request without a blackout gets no
    // cut-out even if it asks for a mask.
    if (request.NeedShowBlackout)
        blackout.ShowBlackout(
            request.IsBlackoutRaycastTarget, [this] { ShowMask(); }, BlackoutController::BlackOutAlpha);
    else
        blackout.ShowBlackout(false, nullptr, 0);
    _blackoutClicked = blackout.BlackoutClick.Connect([this] { OnBlackoutClick(); });
    if (!request.NeedShowBlackoutMask) blackout.HideMask();
    // A value of zero or more arms a countdown and a negative one leaves it off. A display time of
    // 0 therefore ends the hint at the next Update that sees time pass.
    _pointerClock = request.NeedToShowPointer ? PointerDelay : -1;
    _pointerRetries = 0;
    _timer = request.NeedDisplayTimer ? request.DisplayTime : -1;
    // Without a localization the raw key is shown as the text.
    const std::string& text = _localization ? _localization->Translate(request.TextKey) : request.TextKey;
    _dialogBubble->Show(text);
}

void CanvasCharacterView::ShowMask() {
    if (!_request || !_request->NeedShowBlackoutMask || !_blackout) return;
    try {
        // The target is looked up after the fade, not in Show, so its position is the one it has
        // when the hole opens.
        UiTutorTarget& target = _lookup(_request->MaskTargetType);
        if (target.Rect()) _blackout->ShowMask(target.ScreenCenter(), _request->MaskSize, _request->MaskType);
    } catch (const std::exception& e) {
        engine::Log::Warning("[Tutorial] No cut-out for {}: {}", _request->TextKey, e.what());
    }
}

void CanvasCharacterView::ShowPointer() {
    if (!_request || !_pointer) return;
    try {
        UiTutorTarget* found = CanvasCharactersController::FindUiTutorTarget(_request->PointerTargetType);
        // A dialog row may still be on its way: look again a little later.
        if (!found && ++_pointerRetries <= MaxTargetRetries) {
            _pointerClock = RetryInterval;
            return;
        }
        UiTutorTarget& target = found ? *found : _lookup(_request->PointerTargetType);
        auto* r = target.Rect();
        if (!r) return;
        const engine::Canvas* canvas = r->RootCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        // The offset is scaled from canvas units to screen pixels: at scale 1.5, an offset of (10,
        // -20) moves the hand by (15, -30).
        _pointer->Show(target.ScreenCenter() + _request->PointerPositionOffset * scale, _request->PointerRotationZ);
    } catch (const std::exception& e) {
        engine::Log::Warning("[Tutorial] No pointer target for {}: {}", _request->TextKey, e.what());
    }
}

void CanvasCharacterView::OnCharacterClick() {
    if (!_request) return;
    // A click while the text is still typing only completes it; it takes another click to close
    // the hint.
    if (_dialogBubble->TryCompleteTyping()) return;
    if (_request->HideByClick) Finish();
}

void CanvasCharacterView::OnBlackoutClick() {
    if (!_request) return;
    if (_dialogBubble->TryCompleteTyping()) return;
    if (_request->HideByBlackoutClick) Finish();
}

void CanvasCharacterView::Finish() {
    if (!_request) return;
    CharacterRequest* request = _request;
    // Cleared first, so a second Finish triggered from the callback or from a click returns at
    // once and the hint ends only once.
    _request = nullptr;
    _pointerClock = -1;
    _timer = -1;
    _dialogBubble->StopTyping();
    _blackoutClicked.Disconnect();
    if (_blackout) {
        _blackout->HideBlackout();
        _blackout->HideMask();
    }
    if (_pointer) _pointer->Hide();
    if (auto callback = request->HiddenCallback) {
        // Emptied before the call, so the callback cannot run twice for one request.
        request->HiddenCallback = nullptr;
        engine::World::Guard("tutorial hint hidden", callback);
    }
    // Must stay last. The controller may start the next request on this same view inside this
    // call, and any cleanup after it would hit the new hint.
    Showed.Invoke();
}

void CanvasCharacterView::Hide() {
    _dialogBubble->StopTyping();
    gameObject().SetActive(false);
}

void CanvasCharacterView::Update() {
    const float dt = GetWorld().GetTime().unscaledDeltaTime;
    if (_pointerClock >= 0) {
        _pointerClock -= dt;
        // A fired countdown stays negative and so does not fire again, unless ShowPointer rearms
        // it for a retry.
        if (_pointerClock < 0) ShowPointer();
    }
    if (_timer >= 0) {
        _timer -= dt;
        if (_timer < 0) Finish();
    }
}

}  // namespace game
