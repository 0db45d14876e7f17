#pragma once
// UiRenderer: draws the world's UI canvas through the UI library's background draw list, with
// the DejaVu fonts at several baked sizes and the sprite atlas uploaded as one texture.
#include "engine/ui/IFontMetrics.h"
#include "window/IOverlayRenderer.h"

#include <vector>

struct ImFont;
struct ImDrawList;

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
    // World-space canvases, back to front, each at the depth of its origin, tested against the
    // scene's depth buffer (a label behind a wall is hidden by it); no depth is written.
    void DrawInScene(Vec2 framebufferPx) override;

    float LineWidth(std::string_view text, float size, bool bold) const override;
    float LineHeight(float size) const override { return size * 1.17f; }

private:
    ImFont* PickFont(float sizePt, bool bold) const;
    void UploadAtlas();
    void Draw(const UiDrawList& list, float pxToPt, ImDrawList* target);
    bool PrepareWorldProgram();
    void SubmitWorldList(const ImDrawList& list, Vec2 framebufferPx, float depth);

    World& _world;
    struct BakedFont {
        ImFont* font;
        float size;
        bool bold;
    };
    std::vector<BakedFont> _fonts;
    unsigned _texture = 0;
    unsigned _uploadedVersion = 0;
    // The world-space canvas pass.
    unsigned _worldProgram = 0, _worldVao = 0, _worldVbo = 0, _worldIbo = 0;
    int _uScreen = -1, _uDepth = -1, _uTexture = -1;
    bool _worldProgramFailed = false;
    bool _worldPassDrawn = false;  // this frame's world canvases were drawn in the scene pass
};

}  // namespace engine::window
