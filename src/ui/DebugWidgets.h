#pragma once
// The debug panel's two input widgets: DebugOptionList (a caption stepped through its options by
// "<" and ">", standing in for a drop-down) and DebugTextField (a label that takes typed text
// while focused by a click).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DebugOptionList final : public engine::Component {
public:
    void SetParts(engine::Text* caption, engine::Button* previous, engine::Button* next) {
        _caption = caption;
        _previous = previous;
        _next = next;
    }
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    void SetValue(int index);
    // The shown caption (empty without options).
    std::string Caption() const;
    void Step(int step);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    engine::Text* _caption = nullptr;
    engine::Button* _previous = nullptr;
    engine::Button* _next = nullptr;
    std::vector<std::string> _options;
    int _value = 0;
    std::vector<engine::ScopedConnection> _connections;
};

class DebugTextField final : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr std::size_t MaxLength = 24;

    void SetLabel(engine::Text* label) { _label = label; }
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused);

    void OnPointerClick(engine::PointerEventData& e) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    engine::Text* _label = nullptr;
    std::string _text;
    bool _focused = false;
    engine::ScopedConnection _typed;
};

}  // namespace game
