/*
 * Two components share one list of tab pointers: each tab keeps its own parts, look and Click
 * event, while the bar holds the list, the current tab and the scroll references. Both receive
 * their references through SetParts, which just stores them. Listeners sit in ScopedConnection
 * members and running animations in tween handles, so each component keeps hold of what it
 * started.
 */
#pragma once
// NavigationBar and NavigationBarTab: the premium shop's tab bar. The highlighted tab follows the
// section at the top of the page as it scrolls; tapping a tab scrolls its section to the top.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tweens/TweenHandle.h"
#include "ui/SectionType.h"

#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class AudioController;

class NavigationBarTab final : public engine::Component {
public:
    static constexpr float AnimationDuration = 0.3f;

    // Pointers default to null and the section to GOLD, so a tab that has had no SetParts reports
    // GOLD from Section().
    struct Parts {
        SectionType openingSection = SectionType::GOLD;
        engine::RectTransform* transform = nullptr;
        engine::Image* bgImage = nullptr;
        engine::Button* button = nullptr;
        engine::Text* text = nullptr;
        engine::Color activeColor, defaultColor, activeTextColor, defaultTextColor;
        engine::RectTransform* anchor = nullptr;  // the section's header inside the page
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    SectionType Section() const { return _parts.openingSection; }
    float AnchorY() const;

    // Passes the tab itself, the same argument TabTapped takes, so one handler can serve every
    // tab.
    engine::Event<NavigationBarTab&> Click;

    void SetActiveLook(bool active, bool animate = true);
    bool IsActiveLook() const { return _active; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Parts _parts;
    // Zero is a legal size delta, so it cannot mark a size that is not stored yet; the flag below
    // carries that instead.
    engine::Vec2 _defaultSizeDelta{0, 0};
    bool _sizeKnown = false;
    bool _active = false;
    engine::ScopedConnection _click;
    std::vector<engine::TweenHandle> _tweens;
};

class NavigationBar final : public engine::Component {
public:
    static constexpr float PaddingTopForAnchor = 150.0f;
    static constexpr float TriggerMargin = 10.0f;
    static constexpr float JumpDuration = 0.35f;
    static constexpr float FirstTapDelay = 0.01f;

    // Takes the list by value and moves it in. It neither connects to the tabs nor touches
    // _currencyActiveTab.
    void SetParts(engine::ScrollRect* scrollRect, engine::RectTransform* content, std::vector<NavigationBarTab*> tabs) {
        _scrollRect = scrollRect;
        _content = content;
        _tabs = std::move(tabs);
    }
    // Stores the section without scrolling or highlighting anything.
    void SetStartSection(SectionType section) { _startSection = section; }
    void Initialize(AudioController* audioController) { _audio = audioController; }

    // Null until a tab has become current, so callers must check it.
    NavigationBarTab* ActiveTab() const { return _currencyActiveTab; }
    const std::vector<NavigationBarTab*>& Tabs() const { return _tabs; }
    // The page's vertical scroll (content y; 0 at the top, growing as the page moves up).
    float ContentY() const;
    void SetContentY(float y);

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    void TabTapped(NavigationBarTab& tab);
    void OnScrollChanged();

private:
    void Highlight(NavigationBarTab& tab);

    engine::ScrollRect* _scrollRect = nullptr;
    engine::RectTransform* _content = nullptr;
    std::vector<NavigationBarTab*> _tabs;
    NavigationBarTab* _currencyActiveTab = nullptr;
    SectionType _startSection = SectionType::GOLD;
    AudioController* _audio = nullptr;
    std::vector<engine::ScopedConnection> _connections;
    engine::TweenHandle _jump, _firstTap;
    // Starts at 0, the value ContentY() has at the top of the page.
    float _lastContentY = 0;
    bool _started = false;
};

}  // namespace game
