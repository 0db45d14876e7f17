/*
 * Turns the world's UI paint commands into ImGui draw lists, in two passes that share one atlas
 * texture and one set of baked fonts. DrawInScene goes first: it sorts world-space canvases by
 * depth and submits them with its own GL program, so scene geometry can hide them. DrawOverlay
 * then fills ImGui's background list, and a flag left by the first pass tells it to skip those
 * canvases. Both refresh the atlas when its version changed and translate commands through Draw.
 * PrepareFonts has to run before text can be measured with real glyphs, and the GL work,
 * destructor included, needs the context current.
 */
#include "window/UiRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine::window {

namespace {
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Baked sizes in points; text picks the nearest size at or above what it needs and scales down.
constexpr float kSizes[] = {14, 20, 28, 40, 56, 80};

ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
// Scales framebuffer pixels to the units of the target draw list: k is 1 in the scene pass and
// points per pixel in the overlay.
ImVec2 ToIm(Vec2 p, float k) { return ImVec2(p.x * k, p.y * k); }
// GL texture names travel through ImGui as pointer-sized ids; SubmitWorldList casts them back
// before binding.
ImTextureID TextureId(unsigned tex) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex)); }
}  // namespace

UiRenderer::UiRenderer(World& world) : _world(world) {}

UiRenderer::~UiRenderer() {
    // The UI system must not keep pointing at a destroyed object. The address test leaves alone
    // metrics that were set by someone else in the meantime.
    if (UiSystem* ui = _world.GetSystem<UiSystem>(); ui && &ui->FontMetrics() == this) ui->SetFontMetrics(nullptr);
    // Names still at 0 were not created, so an instance that drew nothing makes no GL call here.
    // The others have to go while their context is current.
    if (_texture) glDeleteTextures(1, &_texture);
    if (_worldProgram) glDeleteProgram(_worldProgram);
    if (_worldVao) glDeleteVertexArrays(1, &_worldVao);
    if (_worldVbo) glDeleteBuffers(1, &_worldVbo);
    if (_worldIbo) glDeleteBuffers(1, &_worldIbo);
}

// Bakes up to twelve fonts, six sizes in two weights, and registers this object as the UI's font
// metrics if at least one loaded. With none, the metrics stay as they were and PickFont falls back
// to ImGui's current font.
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
    // Null entries go first, so that the emptiness test below and PickFont work on usable fonts.
    std::erase_if(_fonts, [](const BakedFont& f) { return f.font == nullptr; });
    io.Fonts->Build();
    if (!_fonts.empty()) UiSystem::Of(_world).SetFontMetrics(this);
}

// Finds the baked font for a size in one pass, whatever the order of the list. While the best so
// far is too small, a bigger one replaces it; once it is big enough, only a smaller one that still
// reaches the size does. For 30 the choice moves 14, 20, 28, 40 and stays there; for 100 it ends
// at 80, which is scaled up.
ImFont* UiRenderer::PickFont(float sizePt, bool bold) const {
    ImFont* best = nullptr;
    float bestSize = 0;
    for (const BakedFont& f : _fonts) {
        // The other weight is skipped only if the wanted one exists at some size, so a missing
        // bold file gives regular text instead of none.
        if (f.bold != bold && std::any_of(_fonts.begin(), _fonts.end(), [&](const BakedFont& g) { return g.bold == bold; }))
            continue;
        const bool better = !best || (bestSize < sizePt ? f.size > bestSize : (f.size >= sizePt && f.size < bestSize));
        if (better) {
            best = f.font;
            bestSize = f.size;
        }
    }
    return best ? best : ImGui::GetFont();
}

// Measures with the font PickFont gives for this size. Until the atlas is built the glyphs are
// unknown, so an approximation answers instead.
float UiRenderer::LineWidth(std::string_view text, float size, bool bold) const {
    ImFont* font = PickFont(size, bold);
    if (!font || !font->IsLoaded()) return ApproximateFontMetrics().LineWidth(text, size, bold);
    // FLT_MAX and 0 turn off the width limit and wrapping. The end pointer is passed because a
    // string_view need not end in a null character.
    return font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

// Sends the whole atlas again when its version differs from the uploaded one. The texture test
// comes first so that the first call uploads whatever the version number is.
void UiRenderer::UploadAtlas() {
    const SpriteAtlas& atlas = UiSystem::Of(_world).Atlas();
    if (_texture && _uploadedVersion == atlas.Version()) return;
    if (!_texture) glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of four-byte pixels fit an alignment of 4 at any width; setting it here undoes another
    // value left by earlier GL code.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Width(), atlas.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.Pixels().data());
    _uploadedVersion = atlas.Version();
}

// Runs between ImGui's NewFrame and Render, since it appends to the background draw list of the
// open frame.
void UiRenderer::DrawOverlay(Vec2 framebufferPx) {
    UiSystem& ui = UiSystem::Of(_world);
    ui.SetScreenSize(framebufferPx);
    UploadAtlas();
    UiDrawList list;
    // World-space canvases drawn in the scene pass are not drawn again on top of everything.
    ui.Paint(list, _worldPassDrawn ? UiPaintFilter::ScreenSpace : UiPaintFilter::All);
    // Cleared after each use, so a later frame in which the scene pass bails out gets its world
    // canvases from the overlay again.
    _worldPassDrawn = false;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Commands are in framebuffer pixels, ImGui lists in points: a 2560 pixel buffer on a 1280
    // point display gives k = 0.5. A zero width on either side falls back to 1.
    Draw(list, framebufferPx.x > 0 && display.x > 0 ? display.x / framebufferPx.x : 1.0f, ImGui::GetBackgroundDrawList());
}

// Builds the program, vertex array and buffers on first use. A failure is remembered, so the
// shaders are not compiled again and the warning is logged once; DrawInScene then leaves the
// canvases to the overlay.
bool UiRenderer::PrepareWorldProgram() {
    if (_worldProgram) return true;
    if (_worldProgramFailed) return false;
    // Maps pixels with y down to clip space with y up: on an 800x600 screen, (400, 150) becomes
    // (0, 0.5). With w fixed at 1, uDepth is the NDC depth for the whole canvas.
    static const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform float uDepth;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, uDepth, 1.0);
})";
    static const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); })";
    auto compile = [](GLenum kind, const char* src) {
        GLuint sh = glCreateShader(kind);
        glShaderSource(sh, 1, &src, nullptr);
        glCompileShader(sh);
        GLint ok = 0;
        glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            glDeleteShader(sh);
            return 0u;
        }
        return sh;
    };
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
    GLint linked = 0;
    if (vs && fs) {
        _worldProgram = glCreateProgram();
        glAttachShader(_worldProgram, vs);
        glAttachShader(_worldProgram, fs);
        glLinkProgram(_worldProgram);
        glGetProgramiv(_worldProgram, GL_LINK_STATUS, &linked);
    }
    // Deleting an attached shader just marks it; GL frees it when the program goes.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!linked) {
        if (_worldProgram) glDeleteProgram(_worldProgram);
        _worldProgram = 0;
        _worldProgramFailed = true;
        Log::Warning("[UI] The world-space canvas shader does not build; world labels are drawn over the scene");
        return false;
    }
    _uScreen = glGetUniformLocation(_worldProgram, "uScreen");
    _uDepth = glGetUniformLocation(_worldProgram, "uDepth");
    _uTexture = glGetUniformLocation(_worldProgram, "uTexture");
    glGenVertexArrays(1, &_worldVao);
    glGenBuffers(1, &_worldVbo);
    glGenBuffers(1, &_worldIbo);
    glBindVertexArray(_worldVao);
    glBindBuffer(GL_ARRAY_BUFFER, _worldVbo);
    // The vertex array records this index buffer binding and, in the pointer calls below, the
    // vertex buffer, so it must be bound before them.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _worldIbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return true;
}

// Draws world-space canvases into the bound framebuffer, depth-tested against what is already
// there. An early return for lack of a camera, a size or the program leaves _worldPassDrawn false,
// and the overlay paints them instead.
void UiRenderer::DrawInScene(Vec2 framebufferPx) {
    UiSystem& ui = UiSystem::Of(_world);
    const Camera* camera = Camera::Main(_world);
    if (!camera || framebufferPx.x <= 0 || framebufferPx.y <= 0 || !PrepareWorldProgram()) return;
    struct Entry {
        Canvas* canvas;
        float depth;  // NDC
    };
    std::vector<Entry> entries;
    const Mat4 viewProjection = camera->ViewProjectionMatrix();
    for (Canvas* c : ui.Canvases()) {
        if (c->RenderMode() != CanvasRenderMode::WorldSpace || !c->IsVisible()) continue;
        const Vec4 clip = viewProjection * Vec4(c->transform().Position(), 1.0f);
        // A w of zero or less puts the canvas origin at or behind the eye, where the division
        // below would give a meaningless depth.
        if (clip.w <= 0) continue;
        entries.push_back({c, clip.z / clip.w});
    }
    // Painted with the frame's screen size, so the pass and hit tests agree.
    ui.SetScreenSize(framebufferPx);
    UploadAtlas();
    // Set even when no canvas qualified: one behind the camera must not turn up in the overlay.
    _worldPassDrawn = true;
    if (entries.empty()) return;
    // Blending needs far canvases painted before near ones, as depth writes are off. The stable
    // sort keeps the UI system's order for equal depths.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.depth > b.depth; });

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha uses a source factor of ONE so that coverage adds up: 0.5 over 0.5 gives 0.75, where
    // SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, static_cast<GLsizei>(framebufferPx.x), static_cast<GLsizei>(framebufferPx.y));
    glUseProgram(_worldProgram);
    glUniform2f(_uScreen, framebufferPx.x, framebufferPx.y);
    glUniform1i(_uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_worldVao);
    UiDrawList list;
    ImDrawList dl(ImGui::GetDrawListSharedData());
    for (const Entry& e : entries) {
        list.Clear();
        ui.PaintCanvas(*e.canvas, list);
        if (list.commands.empty()) continue;
        // The list is reused for the next canvas; the reset also empties its clip and texture
        // stacks, hence the two pushes that follow.
        dl._ResetForNewFrame();
        dl.PushClipRect(ImVec2(0, 0), ImVec2(framebufferPx.x, framebufferPx.y));
        // Text and untextured shapes sample the font atlas, so its texture has to be the current
        // one when Draw starts.
        dl.PushTextureID(ImGui::GetIO().Fonts->TexID);
        Draw(list, 1.0f, &dl);
        // GL clips away depths outside -1 to 1; a canvas at 1.2 is drawn at 1.0 instead.
        SubmitWorldList(dl, framebufferPx, std::clamp(e.depth, -1.0f, 1.0f));
    }
    glBindVertexArray(0);
    glUseProgram(0);
    // Scissor and depth mask also limit later clears, so they are put back before other code
    // draws.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Uploads one canvas's list and replays its commands. It relies on the program, vertex array,
// blending and depth state that DrawInScene has set.
void UiRenderer::SubmitWorldList(const ImDrawList& dl, Vec2 framebufferPx, float depth) {
    glUniform1f(_uDepth, depth);
    glBindBuffer(GL_ARRAY_BUFFER, _worldVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dl.VtxBuffer.Size * sizeof(ImDrawVert)), dl.VtxBuffer.Data,
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _worldIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(dl.IdxBuffer.Size * sizeof(ImDrawIdx)), dl.IdxBuffer.Data,
                 GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const ImDrawCmd& cmd : dl.CmdBuffer) {
        if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
        const ImVec4 r = cmd.ClipRect;
        // An empty or inverted clip shows nothing, and a negative size would be a GL error.
        if (r.z <= r.x || r.w <= r.y) continue;
        // Clip rectangles count y from the top, glScissor from the bottom: with a height of 600, a
        // clip from 100 to 250 becomes y 350, height 150.
        glScissor(static_cast<GLint>(r.x), static_cast<GLint>(framebufferPx.y - r.w), static_cast<GLsizei>(r.z - r.x),
                  static_cast<GLsizei>(r.w - r.y));
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId)));
        // IdxOffset counts indices, while GL wants bytes; VtxOffset is added to each index as the
        // base vertex.
        glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                 sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                 reinterpret_cast<void*>(static_cast<std::intptr_t>(cmd.IdxOffset * sizeof(ImDrawIdx))),
                                 static_cast<GLint>(cmd.VtxOffset));
    }
}

// Translates commands in list order, so later ones cover earlier ones. Positions, radii and font
// sizes are multiplied by k; texture coordinates are not.
void UiRenderer::Draw(const UiDrawList& list, float k, ImDrawList* dl) {
    const ImTextureID tex = TextureId(_texture);
    for (const UiDrawCommand& c : list.commands) {
        // The clip holds two corners, x/y and z/w. Passing true intersects it with the clip
        // already in force, and the pop after the switch must match it.
        if (c.clipped) dl->PushClipRect(ToIm({c.clip.x, c.clip.y}, k), ToIm({c.clip.z, c.clip.w}, k), true);
        const ImU32 col = ToU32(c.color);
        switch (c.kind) {
            case UiDrawKind::Quad:
                if (c.textured)
                    dl->AddImageQuad(tex, ToIm(c.corners[0], k), ToIm(c.corners[1], k), ToIm(c.corners[2], k),
                                     ToIm(c.corners[3], k), ImVec2(c.uv.x, c.uv.y), ImVec2(c.uv.z, c.uv.y),
                                     ImVec2(c.uv.z, c.uv.w), ImVec2(c.uv.x, c.uv.w), col);
                else
                    dl->AddQuadFilled(ToIm(c.corners[0], k), ToIm(c.corners[1], k), ToIm(c.corners[2], k), ToIm(c.corners[3], k),
                                      col);
                break;
            case UiDrawKind::RoundedRect:
                dl->AddRectFilled(ToIm(c.corners[0], k), ToIm(c.corners[2], k), col, c.radius * k);
                break;
            case UiDrawKind::Ellipse: {
                const Vec2 centre = (c.corners[0] + c.corners[2]) * 0.5f;
                const Vec2 radius = (c.corners[2] - c.corners[0]) * 0.5f;
                // One segment per two units of the larger radius, within limits: radius 100 at k =
                // 0.5 gives 25, radius 10 at k = 1 is raised to 12.
                const int segments = std::clamp(static_cast<int>(std::max(radius.x, radius.y) * k / 2), 12, 96);
                for (int i = 0; i < segments; ++i) {
                    const float a = 6.2831853f * i / segments;
                    dl->PathLineTo(ToIm(centre + Vec2(std::cos(a) * radius.x, std::sin(a) * radius.y), k));
                }
                dl->PathFillConvex(col);
                break;
            }
            case UiDrawKind::Polygon: {
                // Too few points for a triangle. The break leaves just the switch, so the clip is
                // still popped.
                if (c.count < 3) break;
                // A fan around the first point: radial fills past half are not convex.
                dl->PushTextureID(tex);
                dl->PrimReserve((c.count - 2) * 3, c.count);
                // Read after PrimReserve, which may restart the numbering, and before
                // PrimWriteVtx, which advances it.
                const ImDrawIdx base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
                for (int i = 0; i < c.count; ++i) {
                    const Vec2 uv = list.uvs[c.first + i];
                    dl->PrimWriteVtx(ToIm(list.points[c.first + i], k), ImVec2(uv.x, uv.y), col);
                }
                // Five points make three triangles sharing the first: 0-1-2, 0-2-3 and 0-3-4, the
                // nine indices reserved above.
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
                const float size = c.fontSize * k;
                // The line box is 1.17 em tall; the glyphs take 1 em: centre them in it.
                const ImVec2 at = ToIm(c.corners[0] + Vec2(0, c.fontSize * 0.085f), k);
                // The font is chosen by the scaled size, the one actually drawn.
                dl->AddText(PickFont(size, c.bold), size, at, col, s.data(), s.data() + s.size());
                break;
            }
        }
        if (c.clipped) dl->PopClipRect();
    }
}

}  // namespace engine::window
