#pragma once
// IFontMetrics: text measurement for layout; the window fills it with the real font's metrics,
// headless runs use an approximation of the same font.
#include <string_view>

namespace engine {

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    // Advance width of a single line, pixels at `size`.
    virtual float LineWidth(std::string_view text, float size, bool bold) const = 0;
    // Distance between baselines, pixels at `size`.
    virtual float LineHeight(float size) const = 0;
};

// Close to the UI font's average proportions (UTF-8 continuation bytes take no width).
class ApproximateFontMetrics final : public IFontMetrics {
public:
    float LineWidth(std::string_view text, float size, bool bold) const override;
    float LineHeight(float size) const override { return size * 1.17f; }
};

}  // namespace engine
