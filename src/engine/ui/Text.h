#pragma once
// Text: a UI label (string, size, alignment, colour, bold, wrapping) laid out in its rect with
// the UI system's font metrics.
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine {

class IFontMetrics;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }
    explicit Text(std::string text, float fontSize = 32.0f) : _text(std::move(text)), _fontSize(fontSize) {
        SetRaycastTarget(false);
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string t) { _text = std::move(t); }
    // Canvas units (the glyphs' em size).
    float FontSize() const { return _fontSize; }
    void SetFontSize(float s) { _fontSize = s; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    bool Bold() const { return _bold; }
    void SetBold(bool b) { _bold = b; }
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool w) { _wordWrap = w; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { _lineSpacing = s; }

    // The size drawn and laid out: the authored size times the UI system's text scale.
    float ScaledFontSize() const;
    // The scaled size, stepped back towards the authored size until the wrapped lines fit the
    // rect (never below the authored size): a larger text setting reflows, and cuts nothing off.
    float FittedFontSize(float width, float height, const IFontMetrics& metrics) const;

    // Lines after explicit breaks and (when wrapping) wrapping at `width` canvas units.
    std::vector<std::string> Lines(float width, const IFontMetrics& metrics) const;
    std::vector<std::string> Lines(float width, const IFontMetrics& metrics, float fontSize) const;
    // Unwrapped width of the widest line and the height of all lines, canvas units.
    float PreferredWidth() const;
    float PreferredHeight() const;
    const IFontMetrics& Metrics() const;

private:
    std::string _text;
    float _fontSize = 32.0f;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _bold = false;
    bool _wordWrap = true;
    float _lineSpacing = 1.0f;
};

}  // namespace engine
