/*
 * Paints the UI with ImGui draw calls and serves as the UI's font metrics, so text is measured
 * with the same baked fonts that draw it. PrepareFonts fills _fonts once; after that each
 * DrawOverlay sets the screen size, refreshes the atlas texture, has UiSystem paint into a command
 * list and replays that list through Draw. Commands are in framebuffer pixels while ImGui works in
 * points, so Draw scales each position by k. A GL context must be current for drawing and for
 * destruction.
 */
#include "window/UiRenderer.h"

#include "engine/base/Log.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/scene/World.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace engine::window {

namespace {
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Baked sizes in points; text picks the nearest size at or above what it needs and scales down.
constexpr float kSizes[] = {14, 20, 28, 40, 56, 80};

ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
ImVec2 ToIm(Vec2 p, float k) { return ImVec2(p.x * k, p.y * k); }
// Goes through intptr_t so the 32-bit GL name is widened to pointer size before the cast.
ImTextureID TextureId(unsigned tex) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex)); }
}  // namespace

UiRenderer::UiRenderer(World& world) : _world(world) {}

UiRenderer::~UiRenderer() {
    // UiSystem may still point at this object for its metrics. It is reset only if no other
    // metrics have taken over since, which also means the world must outlive this renderer.
    if (UiSystem* ui = _world.GetSystem<UiSystem>(); ui && &ui->FontMetrics() == this) ui->SetFontMetrics(nullptr);
    if (_texture) glDeleteTextures(1, &_texture);
}

void UiRenderer::PrepareFonts() {
    ImGuiIO& io = ImGui::GetIO();
    const bool haveRegular = std::filesystem::exists(kRegularFont), haveBold = std::filesystem::exists(kBoldFont);
    if (!haveRegular) Log::Warning("[UI] Font {} is missing; the UI uses the built-in font", kRegularFont);
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();  // developer windows keep their font first
    ImFontConfig cfg;
    cfg.OversampleH = 2;
    cfg.OversampleV = 1;
    for (float size : kSizes) {
        if (haveRegular) _fonts.push_back({io.Fonts->AddFontFromFileTTF(kRegularFont, size, &cfg), size, false});
        if (haveBold) _fonts.push_back({io.Fonts->AddFontFromFileTTF(kBoldFont, size, &cfg), size, true});
    }
    // A font file that exists but could not be loaded leaves a null entry; PickFont must not meet
    // one.
    std::erase_if(_fonts, [](const BakedFont& f) { return f.font == nullptr; });
    io.Fonts->Build();
    // Without any baked font the UI keeps the metrics it already has.
    if (!_fonts.empty()) UiSystem::Of(_world).SetFontMetrics(this);
}

// Finds the smallest baked size that is not below sizePt, or the largest one if none reaches it.
// For 24 the choice moves 14, 20, 28 and stays there, since 40 is no closer; for 100 it ends at 80
// and the glyphs are scaled up.
ImFont* UiRenderer::PickFont(float sizePt, bool bold) const {
    ImFont* best = nullptr;
    float bestSize = 0;
    for (const BakedFont& f : _fonts) {
        // The other weight is skipped only when the wanted one exists, so bold text falls back to
        // regular if the bold file is missing.
        if (f.bold != bold && std::any_of(_fonts.begin(), _fonts.end(), [&](const BakedFont& g) { return g.bold == bold; })) continue;
        const bool better = !best || (bestSize < sizePt ? f.size > bestSize : (f.size >= sizePt && f.size < bestSize));
        if (better) {
            best = f.font;
            bestSize = f.size;
        }
    }
    return best ? best : ImGui::GetFont();
}

float UiRenderer::LineWidth(std::string_view text, float size, bool bold) const {
    ImFont* font = PickFont(size, bold);
    // Covers a font whose atlas has not been built yet, which has no glyph widths to add up.
    if (!font || !font->IsLoaded()) return ApproximateFontMetrics().LineWidth(text, size, bold);
    return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

void UiRenderer::UploadAtlas() {
    const SpriteAtlas& atlas = UiSystem::Of(_world).Atlas();
    // The texture test makes the first upload happen whatever the version is; afterwards only a
    // version change uploads again.
    if (_texture && _uploadedVersion == atlas.Version()) return;
    if (!_texture) glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Specifies the whole image anew, so an atlas that has changed size needs no separate path.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Width(), atlas.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.Pixels().data());
    _uploadedVersion = atlas.Version();
}

void UiRenderer::DrawOverlay(Vec2 framebufferPx) {
    UiSystem& ui = UiSystem::Of(_world);
    // Set before Paint, so the commands are made for the current frame size.
    ui.SetScreenSize(framebufferPx);
    UploadAtlas();
    UiDrawList list;
    ui.Paint(list);
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // With a 2560 pixel wide framebuffer and a display 1280 points wide, k is 0.5. A zero width on
    // either side gives 1 instead of a division by zero.
    Draw(list, framebufferPx.x > 0 && display.x > 0 ? display.x / framebufferPx.x : 1.0f);
}

void UiRenderer::Draw(const UiDrawList& list, float k) {
    // The background list is drawn behind ImGui's windows, so developer windows stay on top of the
    // UI.
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const ImTextureID tex = TextureId(_texture);
    for (const UiDrawCommand& c : list.commands) {
        // The clip holds two opposite corners, x, y and z, w. It is intersected with the clip
        // already in force and must be matched by the pop after the switch.
        if (c.clipped) dl->PushClipRect(ToIm({c.clip.x, c.clip.y}, k), ToIm({c.clip.z, c.clip.w}, k), true);
        const ImU32 col = ToU32(c.color);
        switch (c.kind) {
            case UiDrawKind::Quad:
                if (c.textured)
                    dl->AddImageQuad(tex, ToIm(c.corners[0], k), ToIm(c.corners[1], k), ToIm(c.corners[2], k), ToIm(c.corners[3], k),
                                     ImVec2(c.uv.x, c.uv.y), ImVec2(c.uv.z, c.uv.y), ImVec2(c.uv.z, c.uv.w), ImVec2(c.uv.x, c.uv.w), col);
                else
                    dl->AddQuadFilled(ToIm(c.corners[0], k), ToIm(c.corners[1], k), ToIm(c.corners[2], k), ToIm(c.corners[3], k), col);
                break;
            case UiDrawKind::RoundedRect:
                // Corners 0 and 2 are opposite, so they are enough for an upright rectangle; the
                // ellipse below uses the same pair.
                dl->AddRectFilled(ToIm(c.corners[0], k), ToIm(c.corners[2], k), col, c.radius * k);
                break;
            case UiDrawKind::Ellipse: {
                const Vec2 centre = (c.corners[0] + c.corners[2]) * 0.5f;
                const Vec2 radius = (c.corners[2] - c.corners[0]) * 0.5f;
                // About one segment per two points of the larger radius: 100 pixels at k 0.5 gives
                // 25. Small ellipses keep at least 12, large ones stop at 96.
                const int segments = std::clamp(static_cast<int>(std::max(radius.x, radius.y) * k / 2), 12, 96);
                for (int i = 0; i < segments; ++i) {
                    const float a = 6.2831853f * i / segments;
                    dl->PathLineTo(ToIm(centre + Vec2(std::cos(a) * radius.x, std::sin(a) * radius.y), k));
                }
                dl->PathFillConvex(col);
                break;
            }
            case UiDrawKind::Polygon: {
                // This break leaves only the switch, so the clip is still popped.
                if (c.count < 3) break;
                // A fan around the first point: radial fills past half are not convex.
                dl->PushTextureID(tex);
                // A fan of n points has n - 2 triangles: 5 points need 9 indices and 5 vertices.
                // The writes below must fill exactly what is reserved.
                dl->PrimReserve((c.count - 2) * 3, c.count);
                // Read after PrimReserve, which may start a new vertex offset and reset the index,
                // and before PrimWriteVtx, which advances it.
                const ImDrawIdx base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
                for (int i = 0; i < c.count; ++i) {
                    const Vec2 uv = list.uvs[c.first + i];
                    dl->PrimWriteVtx(ToIm(list.points[c.first + i], k), ImVec2(uv.x, uv.y), col);
                }
                // For 5 points this writes the triangles 0-1-2, 0-2-3 and 0-3-4.
                for (int i = 1; i + 1 < c.count; ++i) {
                    dl->PrimWriteIdx(base);
                    dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
                    dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
                }
                dl->PopTextureID();
                break;
            }
            case UiDrawKind::Text: {
                const std::string& s = list.strings[c.text];
                // The font is picked by this scaled size, while the offset below is taken in
                // pixels and then scaled. At 20 pixels the line box is 23.4, so the text moves
                // down 1.7, half of the spare 3.4.
                const float size = c.fontSize * k;
                // The line box is 1.17 em tall; the glyphs take 1 em: centre them in it.
                const ImVec2 at = ToIm(c.corners[0] + Vec2(0, c.fontSize * 0.085f), k);
                dl->AddText(PickFont(size, c.bold), size, at, col, s.data(), s.data() + s.size());
                break;
            }
        }
        if (c.clipped) dl->PopClipRect();
    }
}

}  // namespace engine::window
