#pragma once
// UiRenderer: draws the world's UI canvas through the UI library's background draw list, with
// the DejaVu fonts at several baked sizes and the sprite atlas uploaded as one texture.
#include "engine/ui/IFontMetrics.h"
#include "window/IOverlayRenderer.h"

#include <vector>

struct ImFont;

namespace engine {
class World;
struct UiDrawList;
}  // namespace engine

namespace engine::window {

class UiRenderer final : public IOverlayRenderer, public IFontMetrics {
public:
    explicit UiRenderer(World& world);
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer() override;

    // Adds the UI fonts to the current ImGui context's atlas and builds it. Call after the
    // context exists and before its first frame (the font texture is made from this atlas).
    // Missing font files are reported once; the default font is used instead.
    void PrepareFonts();

    void DrawOverlay(Vec2 framebufferPx) override;

    float LineWidth(std::string_view text, float size, bool bold) const override;
    float LineHeight(float size) const override { return size * 1.17f; }

private:
    ImFont* PickFont(float sizePt, bool bold) const;
    void UploadAtlas();
    void Draw(const UiDrawList& list, float pxToPt);

    World& _world;
    struct BakedFont {
        ImFont* font;
        float size;
        bool bold;
    };
    std::vector<BakedFont> _fonts;
    unsigned _texture = 0;
    unsigned _uploadedVersion = 0;
};

}  // namespace engine::window
