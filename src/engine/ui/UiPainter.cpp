// UiSystem::Paint: turns the visible canvas trees into flat draw commands.
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPainterPi = std::numbers::pi_v<float>;

// Works per channel, alpha included, so a tint can fade a colour as well as darken it.
Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Screen mapping of one node: canvas units -> pixels with the origin top-left.
struct NodeMapper {
    // Both references are borrowed, so a mapper must not outlive the node visit that made it.
    const Canvas& canvas;
    const UiMatrix& m;
    float screenHeight;
    Vec2 operator()(Vec2 local) const {
        const Vec2 s = canvas.CanvasToScreen(UiApply(m, local));
        // Canvas screen space has y up while draw commands have y down, hence the flip: on a
        // 600-pixel screen, y = 100 becomes 500.
        return {s.x, screenHeight - s.y};
    }
};

// The radial fill outline in unit-square coordinates (v up): centre first, then the arc
// points in fill order, cut at the square's border (or on the inscribed circle).
std::vector<Vec2> RadialFill(float amount, int origin, bool clockwise, bool onCircle) {
    // Origins 0, 1, 2 and 3 start at the bottom, right, top and left. Angles run counter-clockwise
    // from the right, so a clockwise sweep is negative.
    const float start = (origin == 0 ? -90.0f : origin == 1 ? 0.0f : origin == 2 ? 90.0f : 180.0f);
    const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
    std::vector<float> angles;
    // One step per 6 degrees at most, so a quarter fill gets 15 steps and 16 angles; tiny fills
    // still get two steps.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / 6.0f)));
    for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
    if (!onCircle)  // the square's corners must be points of the outline
        for (float corner = -315.0f; corner <= 405.0f; corner += 90.0f)
            if ((corner - start) * (corner - start - sweep) < 0) angles.push_back(corner);
    // The corners were appended after the arc points, so sorting puts them back in fill order,
    // which is descending when clockwise.
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return clockwise ? a > b : a < b; });
    std::vector<Vec2> pts{{0.5f, 0.5f}};
    for (float a : angles) {
        const Vec2 d{std::cos(a * kPainterPi / 180.0f), std::sin(a * kPainterPi / 180.0f)};
        // Dividing by the larger component pushes the point out to the square's border: at 45
        // degrees k is about 0.707, which lands on the corner (1, 1).
        const float k = onCircle ? 0.5f : 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        pts.push_back(Vec2(0.5f) + d * k);
    }
    return pts;
}

}  // namespace

void UiSystem::Paint(UiDrawList& out, UiPaintFilter filter) const {
    // Clearing once here, and not in PaintCanvas, lets several canvases share one list. Commands
    // index into its points and strings, so all the arrays must be reset together.
    out.Clear();
    for (Canvas* canvas : Canvases()) {
        const bool world = canvas->RenderMode() == CanvasRenderMode::WorldSpace;
        if ((filter == UiPaintFilter::ScreenSpace && world) || (filter == UiPaintFilter::WorldSpace && !world)) continue;
        PaintCanvas(*canvas, out);
    }
}

void UiSystem::PaintCanvas(Canvas& canvasRef, UiDrawList& out) const {
    const float screenH = _screen.y;
    Canvas* canvas = &canvasRef;
    {
        // The callback returns true to go on into the node's children and false to skip them.
        // Commands are appended in the order nodes are visited.
        Walk(*canvas, [&](const UiNode& n) {
            if (n.alpha <= 0.0f) return false;  // an invisible group hides its whole subtree
            const GameObject& o = n.rect->gameObject();
            const NodeMapper map{*canvas, n.toCanvas, screenH};
            // A subtree scaled down to nothing draws nothing (its labels would keep a size).
            const Vec2 origin = map({0, 0});
            if (glm::length(map({1, 0}) - origin) < 1e-4f && glm::length(map({0, 1}) - origin) < 1e-4f) return false;
            const UiRect& r = n.rectInParent;
            UiDrawCommand base;
            if (n.clipped) {
                base.clipped = true;
                // The flip swaps the vertical edges: the clip's upper edge becomes the minimum y.
                // With a 600-pixel screen, y = 100 and height 200 give 300 to 500.
                base.clip = {n.clipScreen.x, screenH - (n.clipScreen.y + n.clipScreen.height),
                             n.clipScreen.x + n.clipScreen.width, screenH - n.clipScreen.y};
            }
            // An enabled Image takes precedence: a Text on the same object is then not painted.
            if (const Image* img = o.GetComponent<Image>(); img && img->Enabled()) {
                UiDrawCommand cmd = base;
                cmd.color = Multiply(img->GetColor(), img->Tint());
                cmd.color.a *= n.alpha;
                // Only this image is skipped; its children are still visited.
                if (cmd.color.a <= 0.0f) return true;
                UiRect area = r;
                const Sprite* sprite = nullptr;
                if (!img->SpriteName().empty()) {
                    sprite = _atlas->Find(img->SpriteName());
                    // The insert succeeds once per name, so the warning is not repeated at every
                    // paint.
                    if (!sprite && _missingSprites.insert(img->SpriteName()).second)
                        Log::Warning("[UI] Unknown sprite '{}' on '{}'; drawing a plain rectangle", img->SpriteName(), o.Name());
                }
                if (sprite && img->PreserveAspect() && sprite->height > 0 && r.height > 0) {
                    const float aspect = static_cast<float>(sprite->width) / sprite->height;
                    Vec2 size = r.Size();
                    // Shrinks the side that is too long and centres the result: a square sprite in
                    // a 200 x 100 rect is drawn 100 x 100, 50 units in from the left.
                    if (size.x / size.y > aspect)
                        size.x = size.y * aspect;
                    else
                        size.y = size.x / aspect;
                    area = {r.Center().x - size.x / 2, r.Center().y - size.y / 2, size.x, size.y};
                }
                // Each corner is mapped on its own, so quads and polygons follow the node's
                // rotation and scale.
                const Vec2 ll = map(area.Min()), ul = map({area.x, area.y + area.height}), ur = map(area.Max()),
                           lr = map({area.x + area.width, area.y});
                const Vec4 uv = sprite ? sprite->uv : _atlas->White().uv;
                const bool filled = img->Type() == ImageType::Filled && img->FillAmount() < 1.0f;
                if (filled && img->FillAmount() <= 0.0f) return true;
                // A sprite that was found overrides the shape; a missing one leaves the shape in
                // place.
                const bool procedural = img->Shape() != ImageShape::Rectangle && !sprite;
                if (procedural) {
                    cmd.kind = img->Shape() == ImageShape::Circle ? UiDrawKind::Ellipse : UiDrawKind::RoundedRect;
                    // These two kinds are axis-aligned, so the mapped corners are reduced to their
                    // bounds.
                    const Vec2 mn = glm::min(glm::min(ll, ul), glm::min(ur, lr)),
                               mx = glm::max(glm::max(ll, ul), glm::max(ur, lr));
                    cmd.corners = {mn, {mx.x, mn.y}, mx, {mn.x, mx.y}};
                    // Measured along the mapped top edge, so canvas and node scale both count. A
                    // 200-unit width drawn 400 pixels wide turns a radius of 10 into 20, which the
                    // next line caps at half the shorter side.
                    const float pxPerUnit = glm::length(ur - ul) / std::max(area.width, 1e-3f);
                    cmd.radius = std::min(img->CornerRadius() * pxPerUnit, std::min(mx.x - mn.x, mx.y - mn.y) / 2);
                    if (filled && img->GetFillMethod() != FillMethod::Radial360) {
                        // Linear fills of shapes clip the whole shape to the filled part.
                        const float f = img->FillAmount();
                        Vec4 part{mn.x, mn.y, mx.x, mx.y};
                        if (img->GetFillMethod() == FillMethod::Horizontal) {
                            if (img->GetFillOrigin() == 0)
                                part.z = mn.x + (mx.x - mn.x) * f;
                            else
                                part.x = mx.x - (mx.x - mn.x) * f;
                        } else {
                            // Origin 0 is the bottom, which is the larger y on screen: bounds of
                            // 100 to 300 filled to 0.25 keep 250 to 300.
                            if (img->GetFillOrigin() == 0)
                                part.y = mx.y - (mx.y - mn.y) * f;
                            else
                                part.w = mn.y + (mx.y - mn.y) * f;
                        }
                        // Intersecting with the inherited clip keeps the fill from showing outside
                        // its mask.
                        if (cmd.clipped)
                            part = {std::max(part.x, cmd.clip.x), std::max(part.y, cmd.clip.y), std::min(part.z, cmd.clip.z),
                                    std::min(part.w, cmd.clip.w)};
                        cmd.clipped = true;
                        cmd.clip = part;
                    } else if (filled) {
                        cmd.kind = UiDrawKind::Polygon;
                        cmd.first = static_cast<int>(out.points.size());
                        for (Vec2 p : RadialFill(img->FillAmount(), img->GetFillOrigin(), img->FillClockwise(),
                                                 img->Shape() == ImageShape::Circle)) {
                            // Unit coordinates are laid along the rect's bottom and left edges. A
                            // uv is pushed with each point because the polygon's range indexes
                            // both arrays; one white texel serves them all.
                            out.points.push_back(ll + (lr - ll) * p.x + (ul - ll) * p.y);
                            out.uvs.push_back({uv.x, uv.y});
                        }
                        cmd.count = static_cast<int>(out.points.size()) - cmd.first;
                    }
                    out.commands.push_back(cmd);
                    return true;
                }
                cmd.textured = sprite != nullptr;
                if (!filled) {
                    cmd.kind = UiDrawKind::Quad;
                    cmd.corners = {ul, ur, lr, ll};
                    cmd.uv = uv;
                    out.commands.push_back(cmd);
                    return true;
                }
                std::vector<Vec2> unit;
                const float f = img->FillAmount();
                if (img->GetFillMethod() == FillMethod::Radial360) {
                    unit = RadialFill(f, img->GetFillOrigin(), img->FillClockwise(), false);
                } else {
                    // The filled part in unit coordinates, y up. A horizontal fill of 0.25 spans 0
                    // to 0.25 from origin 0, and 0.75 to 1 from the other side.
                    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
                    const bool fromStart = img->GetFillOrigin() == 0;
                    if (img->GetFillMethod() == FillMethod::Horizontal)
                        (fromStart ? x1 : x0) = fromStart ? f : 1 - f;
                    else
                        (fromStart ? y1 : y0) = fromStart ? f : 1 - f;
                    unit = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
                }
                cmd.kind = UiDrawKind::Polygon;
                cmd.first = static_cast<int>(out.points.size());
                for (Vec2 p : unit) {
                    out.points.push_back(ll + (lr - ll) * p.x + (ul - ll) * p.y);
                    // The uvs are cut at the same fractions as the points, so a fill reveals the
                    // picture without squeezing it. v runs downwards, so p.y = 0 takes the bottom
                    // edge, uv.w.
                    out.uvs.push_back({uv.x + (uv.z - uv.x) * p.x, uv.w - (uv.w - uv.y) * p.y});
                }
                cmd.count = static_cast<int>(unit.size());
                out.commands.push_back(cmd);
            } else if (const Text* text = o.GetComponent<Text>(); text && text->Enabled() && !text->GetText().empty()) {
                Color color = Multiply(text->GetColor(), text->Tint());
                color.a *= n.alpha;
                if (color.a <= 0.0f) return true;
                const IFontMetrics& metrics = FontMetrics();
                const float size = text->FittedFontSize(r.width, r.height, metrics);
                // Must wrap at the size just fitted, or the line breaks would differ from those
                // that were measured.
                const auto lines = text->Lines(r.width, metrics, size);
                const float lineHeight = metrics.LineHeight(size) * text->LineSpacing();
                const float total = lineHeight * static_cast<float>(lines.size());
                const int a = static_cast<int>(text->Alignment());
                // Relies on the enum being a 3 x 3 grid stored by rows: MiddleRight is 5, which
                // gives row 1 and column 2.
                const int row = a / 3, column = a % 3;
                // Top of the first line, y up. Two lines of 20 in a rect from 0 to 100 start at
                // 100, 70 or 40 for upper, middle and lower.
                float top = row == 0 ? r.y + r.height : row == 1 ? r.Center().y + total / 2 : r.y + total;
                for (const std::string& line : lines) {
                    const float w = metrics.LineWidth(line, size, text->Bold());
                    const float x = column == 0 ? r.x : column == 1 ? r.Center().x - w / 2 : r.x + r.width - w;
                    UiDrawCommand cmd = base;
                    cmd.kind = UiDrawKind::Text;
                    cmd.color = color;
                    cmd.bold = text->Bold();
                    const Vec2 at = map({x, top});
                    cmd.corners[0] = at;
                    // The pixel length of one canvas unit down the line converts the size, so text
                    // follows the canvas and node scale.
                    cmd.fontSize = size * glm::length(map({x, top - 1.0f}) - at);
                    // The index is taken before the push, so it points at the string added next.
                    cmd.text = static_cast<int>(out.strings.size());
                    out.strings.push_back(line);
                    out.commands.push_back(cmd);
                    // Canvas y points up, so the next line lies at a smaller y.
                    top -= lineHeight;
                }
            }
            return true;
        });
    }
}

}  // namespace engine
