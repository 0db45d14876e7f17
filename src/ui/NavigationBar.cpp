/*
 * Keeps a set of tabs and a scrolling content in step. Control runs in one direction: a tap only
 * starts a tween of the content position, LateUpdate notices that the position changed,
 * OnScrollChanged works out which tab it belongs to, and Highlight swaps the looks. Dragging
 * therefore moves the highlight by the same path as tapping. Start has to find the tabs already
 * set, since it connects and sorts them.
 */
#include "ui/NavigationBar.h"

#include "audio/AudioController.h"
#include "core/components/CustomScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UiSound.h"

#include <algorithm>
#include <cmath>

namespace game {

float NavigationBarTab::AnchorY() const { return _parts.anchor ? _parts.anchor->AnchoredPosition().y : 0.0f; }

void NavigationBarTab::OnEnable() {
    if (_parts.bgImage) _parts.bgImage->SetColor(_parts.defaultColor);
    // The normal size is captured once. Read again while the tab is enlarged, a width of 100 would
    // be remembered as 120 and grow to 144 at the next activation.
    if (_parts.transform && !_sizeKnown) {
        _defaultSizeDelta = _parts.transform->SizeDelta();
        _sizeKnown = true;
    }
    if (_parts.button) _click = _parts.button->onClick.Connect([this] { Click.Invoke(*this); });
}

void NavigationBarTab::OnDisable() {
    _click = {};
    for (auto& t : _tweens) t.Kill();
    _tweens.clear();
}

void NavigationBarTab::SetActiveLook(bool active, bool animate) {
    _active = active;
    // Earlier tweens are stopped first; otherwise a quick change back and forth would leave two of
    // them writing opposite values to the same tab.
    for (auto& t : _tweens) t.Kill();
    _tweens.clear();
    // An active tab is 20% wider and 5% taller than normal: 200 by 100 becomes 240 by 105.
    const engine::Vec2 size = active ? engine::Vec2{_defaultSizeDelta.x * 1.2f, _defaultSizeDelta.y * 1.05f} : _defaultSizeDelta;
    const engine::Color bg = active ? _parts.activeColor : _parts.defaultColor;
    const engine::Color fg = active ? _parts.activeTextColor : _parts.defaultTextColor;
    // A tab that is disabled or inactive takes the final look at once, even if animation was
    // requested.
    if (!animate || !IsActiveAndEnabled()) {
        if (_parts.transform && _sizeKnown) _parts.transform->SetSizeDelta(size);
        if (_parts.bgImage) _parts.bgImage->SetColor(bg);
        if (_parts.text) _parts.text->SetColor(fg);
        return;
    }
    auto& tweens = engine::TweenManager::Of(GetWorld());
    // Each tween reads its start value from the element, so a change halfway through an animation
    // continues from what is on screen.
    if (auto* r = _parts.transform; r && _sizeKnown)
        _tweens.push_back(tweens
                              .To([r] { return r->SizeDelta(); }, [r](engine::Vec2 v) { r->SetSizeDelta(v); }, size,
                                  AnimationDuration, r, &gameObject())
                              .SetUpdate(true));
    if (auto* i = _parts.bgImage)
        _tweens.push_back(tweens
                              .To([i] { return i->GetColor(); }, [i](engine::Color c) { i->SetColor(c); }, bg, AnimationDuration,
                                  i, &gameObject())
                              .SetUpdate(true));
    if (auto* t = _parts.text)
        _tweens.push_back(tweens
                              .To([t] { return t->GetColor(); }, [t](engine::Color c) { t->SetColor(c); }, fg, AnimationDuration,
                                  t, &gameObject())
                              .SetUpdate(true));
}

float NavigationBar::ContentY() const { return _content ? _content->AnchoredPosition().y : 0.0f; }

void NavigationBar::SetContentY(float y) {
    if (!_content) return;
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, y});
}

void NavigationBar::Start() {
    _started = true;
    if (_tabs.empty()) return;
    // Chosen before the sort below, so the first highlight goes to the first tab in the order
    // given.
    _currencyActiveTab = _tabs.front();
    _currencyActiveTab->SetActiveLook(true, false);
    for (auto* tab : _tabs) _connections.push_back(tab->Click.Connect([this](NavigationBarTab& t) { TabTapped(t); }));
    // Highest anchor first. OnScrollChanged depends on this order, because it keeps the last tab
    // that matches.
    std::stable_sort(_tabs.begin(), _tabs.end(),
                     [](NavigationBarTab* a, NavigationBarTab* b) { return a->AnchorY() > b->AnchorY(); });
    // Starting a drag ends a running jump, which would otherwise keep pulling the content away
    // from the pointer.
    if (auto* custom = dynamic_cast<CustomScrollRect*>(_scrollRect))
        _connections.push_back(custom->BeginDrag.Connect([this](const engine::PointerEventData&) { _jump.Kill(); }));
    else if (_scrollRect)
        _connections.push_back(_scrollRect->BeginDragEvent.Connect([this](const engine::PointerEventData&) { _jump.Kill(); }));
    _lastContentY = ContentY();
    _firstTap = engine::TweenManager::Of(GetWorld())
                    .DelayedCall(
                        FirstTapDelay,
                        [this] {
                            // The start section is reached through an ordinary tap, click sound
                            // included. Only the first tab with that section is tapped, and if it
                            // is already highlighted the content stays where it is.
                            _firstTap = {};
                            for (auto* tab : _tabs)
                                if (tab->Section() == _startSection) {
                                    TabTapped(*tab);
                                    break;
                                }
                        },
                        this, true);
}

void NavigationBar::TabTapped(NavigationBarTab& tab) {
    if (_audio) PlayClick(_audio);
    if (&tab == _currencyActiveTab) return;
    if (!_content) return;
    // The content position that brings the tab's anchor to the top, less the padding: with a
    // padding of 50 and an anchor at -800 the target is 750.
    const float target = -PaddingTopForAnchor - tab.AnchorY();
    // Leftover scroll movement and an older jump are stopped first, since they would write to the
    // same position as the new tween.
    if (_scrollRect) _scrollRect->StopMovement();
    _jump.Kill();
    auto& tweens = engine::TweenManager::Of(GetWorld());
    _jump =
        tweens
            .To([this] { return ContentY(); }, [this](float y) { SetContentY(y); }, target, JumpDuration, _content, &gameObject())
            .SetEase(engine::Ease::OutCubic)
            .SetUpdate(true);
}

// Content moves by drags, inertia, the wheel and tab jumps alike: follow its position.
void NavigationBar::LateUpdate() {
    const float y = ContentY();
    // The last position is not updated for such tiny steps, so a slow drift adds up until it
    // counts as a move.
    if (std::fabs(y - _lastContentY) < 0.01f) return;
    _lastContentY = y;
    OnScrollChanged();
}

void NavigationBar::OnScrollChanged() {
    // With the content at 750, a padding of 50 and a margin of 20, the trigger is -820. Of tabs at
    // 0, -800 and -1500 the first two lie above it, and the last of those, -800, is picked. If no
    // tab lies above it, the highlight stays as it is.
    const float trigger = -(ContentY() + PaddingTopForAnchor + TriggerMargin);
    NavigationBarTab* found = nullptr;
    for (auto* tab : _tabs)
        if (tab->AnchorY() > trigger) found = tab;
    if (found && found != _currencyActiveTab) Highlight(*found);
}

void NavigationBar::Highlight(NavigationBarTab& tab) {
    if (_currencyActiveTab) _currencyActiveTab->SetActiveLook(false);
    _currencyActiveTab = &tab;
    tab.SetActiveLook(true);
}

void NavigationBar::OnDisable() {
    // The jump and the delayed first tap both call back into this bar, so they are stopped
    // together with the event connections.
    _connections.clear();
    _jump.Kill();
    _firstTap.Kill();
}

}  // namespace game
