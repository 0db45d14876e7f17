/*
 * Measures and wraps label text, and picks the font size at which it fits its rect. Lines does the
 * breaking, first at newlines and then at spaces; FittedFontSize and PreferredHeight call it with
 * the size they measure at, since a larger size wraps into more lines. Metrics come from the
 * world's UiSystem, or from built-in approximate widths when there is none.
 */
#include "engine/ui/Text.h"

#include "engine/scene/World.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

float ApproximateFontMetrics::LineWidth(std::string_view text, float size, bool bold) const {
    float w = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes are skipped, so a multi-byte character counts once, by its lead
        // byte.
        if ((c & 0xC0) == 0x80) continue;
        if (c == ' ')
            w += 0.32f;
        else if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == '\'' || c == '!' || c == '|')
            w += 0.28f;
        else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
            w += 0.9f;
        else if (c >= 'A' && c <= 'Z')
            w += 0.7f;
        else if (c >= '0' && c <= '9')
            w += 0.64f;
        else
            w += 0.6f;
    }
    return w * size * (bold ? 1.08f : 1.0f);
}

RectTransform* Graphic::Rect() const { return gameObject().GetComponent<RectTransform>(); }

const IFontMetrics& Text::Metrics() const {
    static const ApproximateFontMetrics fallback;
    const UiSystem* ui = GetWorld().GetSystem<UiSystem>();
    return ui ? ui->FontMetrics() : fallback;
}

float Text::ScaledFontSize() const {
    const UiSystem* ui = GetWorld().GetSystem<UiSystem>();
    return ui ? _fontSize * ui->TextScale() : _fontSize;
}

float Text::FittedFontSize(float width, float height, const IFontMetrics& metrics) const {
    const float scaled = ScaledFontSize();
    if (scaled <= _fontSize) return scaled;
    // Steps down by 5% of the authored size: 20 scaled by 1.5 tries 30, 29 and so on to 21, then
    // falls back to 20. Each size is wrapped afresh.
    for (float size = scaled; size > _fontSize; size -= _fontSize * 0.05f) {
        const auto lines = Lines(width, metrics, size);
        bool fits = static_cast<float>(lines.size()) * metrics.LineHeight(size) * _lineSpacing <= height * 1.05f;
        // Width needs its own check because a long word, or text without wrapping, can exceed the
        // rect.
        for (const auto& line : lines) fits = fits && metrics.LineWidth(line, size, _bold) <= width * 1.02f;
        if (fits) return size;
    }
    return _fontSize;
}

// Uses the authored size, without the text scale.
std::vector<std::string> Text::Lines(float width, const IFontMetrics& metrics) const { return Lines(width, metrics, _fontSize); }

std::vector<std::string> Text::Lines(float width, const IFontMetrics& metrics, float fontSize) const {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = _text.find('\n', start);
        const std::string para = _text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!_wordWrap || metrics.LineWidth(para, fontSize, _bold) <= width) {
            out.push_back(para);
        } else {
            // Greedy wrapping at spaces; a word longer than the line stays whole.
            std::string line;
            std::size_t i = 0;
            // The bound includes para.size() so that a trailing space yields a last empty word and
            // is kept.
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                if (sp == std::string::npos) sp = para.size();
                const std::string word = para.substr(i, sp - i);
                const std::string candidate = line.empty() ? word : line + " " + word;
                // The test for an empty line puts an overlong first word on the line without first
                // pushing an empty one.
                if (!line.empty() && metrics.LineWidth(candidate, fontSize, _bold) > width) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                i = sp + 1;
            }
            out.push_back(line);
        }
        if (nl == std::string::npos) break;
        // Text ending in a newline therefore gives a final empty line, and empty text gives one
        // line.
        start = nl + 1;
    }
    return out;
}

float Text::PreferredWidth() const {
    const IFontMetrics& m = Metrics();
    float w = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = _text.find('\n', start);
        w = std::max(w,
                     m.LineWidth(std::string_view(_text).substr(start, nl == std::string::npos ? std::string::npos : nl - start),
                                 ScaledFontSize(), _bold));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return w;
}

float Text::PreferredHeight() const {
    const IFontMetrics& m = Metrics();
    const RectTransform* rt = Rect();
    // Wraps at the rect's current width, so set that before asking for the height. Without a rect
    // the huge width leaves only the explicit breaks.
    const float width = rt ? rt->Rect().width : 1e9f;
    const float size = ScaledFontSize();
    const auto lines = Lines(width, m, size);
    return static_cast<float>(lines.size()) * m.LineHeight(size) * _lineSpacing;
}

}  // namespace engine
