// Procedural icon art for the sprite atlas: each icon is a stack of signed-distance shapes
// rasterised with anti-aliased edges.
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }

float Box(Vec2 p, Vec2 c, Vec2 half, float round = 0) {
    const Vec2 d = glm::abs(p - c) - half + Vec2(round);
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

// Signed distance to a simple polygon (negative inside).
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Ring(Vec2 p, Vec2 c, float r, float thickness) { return std::abs(glm::length(p - c) - r) - thickness; }

struct Layer {
    std::function<float(Vec2)> shape;
    Color color;
};

std::vector<Layer> IconLayers(const std::string& name) {
    const Color gold = Color::Hex(0xF5C431), goldDark = Color::Hex(0xC98A12), white = Color::White();
    const Color outline = Color::Hex(0x3A2A1A);
    if (name == "coin")
        return {{[](Vec2 p) {
                     return Circle(p, {0, 0}, 0.92f);
                 },
                 goldDark},
                {[](Vec2 p) {
                     return Circle(p, {0, 0}, 0.76f);
                 },
                 gold},
                {[](Vec2 p) {
                     return Ring(p, {0, 0}, 0.58f, 0.05f);
                 },
                 goldDark},
                {[](Vec2 p) {
                     return Box(p, {0, 0}, {0.1f, 0.34f}, 0.05f);
                 },
                 goldDark}};
    if (name == "gem") {
        const std::vector<Vec2> outer = {{-0.85f, 0.3f}, {-0.45f, 0.75f}, {0.45f, 0.75f}, {0.85f, 0.3f}, {0, -0.9f}};
        const std::vector<Vec2> facet = {{-0.45f, 0.3f}, {0.45f, 0.3f}, {0, -0.75f}};
        return {{[outer](Vec2 p) { return Polygon(p, outer); }, Color::Hex(0x1E9BD7)},
                {[facet](Vec2 p) { return Polygon(p, facet); }, Color::Hex(0x6FD3FF)},
                {[](Vec2 p) {
                     return Box(p, {-0.2f, 0.55f}, {0.18f, 0.06f});
                 },
                 white.WithAlpha(0.7f)}};
    }
    if (name == "trash_bag") {
        const std::vector<Vec2> knot = {{-0.3f, 0.85f}, {0.3f, 0.85f}, {0.08f, 0.45f}, {-0.08f, 0.45f}};
        return {{[](Vec2 p) {
                     return Circle(p, {0, -0.2f}, 0.72f);
                 },
                 Color::Hex(0x2F3B3A)},
                {[knot](Vec2 p) { return Polygon(p, knot); }, Color::Hex(0x2F3B3A)},
                {[](Vec2 p) {
                     return Box(p, {0, 0.45f}, {0.22f, 0.07f}, 0.03f);
                 },
                 Color::Hex(0xF2B33D)},
                {[](Vec2 p) {
                     return Circle(p, {-0.3f, 0.05f}, 0.12f);
                 },
                 white.WithAlpha(0.25f)}};
    }
    if (name == "truck")
        return {{[](Vec2 p) {
                     return Box(p, {-0.22f, 0.08f}, {0.6f, 0.36f}, 0.06f);
                 },
                 Color::Hex(0x3E9E4F)},
                {[](Vec2 p) {
                     return Box(p, {0.6f, -0.02f}, {0.26f, 0.26f}, 0.08f);
                 },
                 Color::Hex(0xF2B33D)},
                {[](Vec2 p) {
                     return Box(p, {0.66f, 0.08f}, {0.12f, 0.1f}, 0.03f);
                 },
                 Color::Hex(0xBFE6FF)},
                {[](Vec2 p) {
                     return Circle(p, {-0.5f, -0.4f}, 0.2f);
                 },
                 outline},
                {[](Vec2 p) {
                     return Circle(p, {0.5f, -0.4f}, 0.2f);
                 },
                 outline},
                {[](Vec2 p) {
                     return Circle(p, {-0.5f, -0.4f}, 0.08f);
                 },
                 Color::Hex(0xBBBBBB)},
                {[](Vec2 p) {
                     return Circle(p, {0.5f, -0.4f}, 0.08f);
                 },
                 Color::Hex(0xBBBBBB)}};
    if (name == "lock")
        return {{[](Vec2 p) {
                     return p.y < 0.05f ? 1.0f : Ring(p, {0, 0.3f}, 0.38f, 0.1f);
                 },
                 Color::Hex(0x9AA3AD)},
                {[](Vec2 p) {
                     return Box(p, {0, -0.3f}, {0.62f, 0.5f}, 0.12f);
                 },
                 gold},
                {[](Vec2 p) {
                     return std::min(Circle(p, {0, -0.2f}, 0.13f), Box(p, {0, -0.42f}, {0.05f, 0.18f}));
                 },
                 outline}};
    if (name == "arrow") {
        const std::vector<Vec2> head = {{0.15f, 0.6f}, {0.9f, 0}, {0.15f, -0.6f}};
        return {{[head](Vec2 p) { return std::min(Polygon(p, head), Box(p, {-0.35f, 0}, {0.52f, 0.2f})); }, white}};
    }
    if (name == "star") {
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
            const float a = kPi / 2 + i * kPi / 5;
            const float r = (i % 2 == 0) ? 0.95f : 0.42f;
            pts.push_back({std::cos(a) * r, std::sin(a) * r - 0.06f});
        }
        return {{[pts](Vec2 p) { return Polygon(p, pts); }, gold}};
    }
    if (name == "gear")
        return {{[](Vec2 p) {
                     const float a = std::atan2(p.y, p.x);
                     const float teeth = std::cos(a * 8) > 0.3f ? 0.9f : 0.7f;
                     return std::max(glm::length(p) - teeth, -(glm::length(p) - 0.3f));
                 },
                 Color::Hex(0x8C96A0)}};
    if (name == "cross")
        return {{[](Vec2 p) {
                     return std::min(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.17f),
                                     Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.17f));
                 },
                 Color::Hex(0xE0463A)}};
    if (name == "check")
        return {{[](Vec2 p) {
                     return std::min(Segment(p, {-0.65f, 0.02f}, {-0.2f, -0.48f}, 0.16f),
                                     Segment(p, {-0.2f, -0.48f}, {0.7f, 0.55f}, 0.16f));
                 },
                 Color::Hex(0x43B649)}};
    if (name == "heart")
        return {{[](Vec2 p) {
                     // Implicit heart curve, scaled into the icon; its gradient is steep enough to
                     // use the value as a distance near the edge.
                     const float x = p.x * 1.25f, y = p.y * 1.25f + 0.1f;
                     const float a = x * x + y * y - 1.0f;
                     return (a * a * a - x * x * y * y * y) * 0.35f;
                 },
                 Color::Hex(0xE8384F)}};
    if (name == "shield") {
        const std::vector<Vec2> outer = {{-0.78f, 0.72f}, {0, 0.95f}, {0.78f, 0.72f}, {0.7f, -0.1f}, {0, -0.95f}, {-0.7f, -0.1f}};
        const std::vector<Vec2> inner = {{-0.56f, 0.56f}, {0, 0.74f}, {0.56f, 0.56f},
                                         {0.5f, -0.06f},  {0, -0.7f}, {-0.5f, -0.06f}};
        return {{[outer](Vec2 p) { return Polygon(p, outer); }, Color::Hex(0x24528F)},
                {[inner](Vec2 p) { return Polygon(p, inner); }, Color::Hex(0x4F9BE8)},
                {[](Vec2 p) {
                     return Box(p, {-0.18f, 0.3f}, {0.12f, 0.22f}, 0.05f);
                 },
                 white.WithAlpha(0.45f)}};
    }
    if (name == "clock")
        return {{[](Vec2 p) {
                     return Circle(p, {0, 0}, 0.9f);
                 },
                 Color::Hex(0x3A6EA5)},
                {[](Vec2 p) {
                     return Circle(p, {0, 0}, 0.74f);
                 },
                 white},
                {[](Vec2 p) {
                     return Segment(p, {0, 0}, {0, 0.55f}, 0.07f);
                 },
                 outline},
                {[](Vec2 p) {
                     return Segment(p, {0, 0}, {0.4f, 0}, 0.07f);
                 },
                 outline}};
    // Settings, shop and rate-us icons.
    if (name == "play")
        return {{[](Vec2 p) {
                     return Circle(p, {0, 0}, 0.9f);
                 },
                 Color::Hex(0x7A3FD0)},
                {[](Vec2 p) {
                     return Polygon(p, {{-0.28f, 0.45f}, {0.5f, 0}, {-0.28f, -0.45f}});
                 },
                 white}};
    if (name == "key")
        return {{[](Vec2 p) {
                     return Ring(p, {-0.42f, 0.1f}, 0.3f, 0.11f);
                 },
                 gold},
                {[](Vec2 p) {
                     return Box(p, {0.25f, 0.1f}, {0.45f, 0.09f});
                 },
                 gold},
                {[](Vec2 p) {
                     return Box(p, {0.55f, -0.08f}, {0.07f, 0.14f});
                 },
                 gold},
                {[](Vec2 p) {
                     return Box(p, {0.35f, -0.05f}, {0.06f, 0.1f});
                 },
                 gold}};
    if (name == "sound")
        return {{[](Vec2 p) {
                     return Polygon(
                         p, {{-0.7f, 0.25f}, {-0.35f, 0.25f}, {0.05f, 0.6f}, {0.05f, -0.6f}, {-0.35f, -0.25f}, {-0.7f, -0.25f}});
                 },
                 white},
                {[](Vec2 p) {
                     return p.x < 0.2f ? 1.0f : Ring(p, {0.05f, 0}, 0.4f, 0.06f);
                 },
                 white},
                {[](Vec2 p) {
                     return p.x < 0.3f ? 1.0f : Ring(p, {0.05f, 0}, 0.68f, 0.06f);
                 },
                 white}};
    if (name == "vibration")
        return {{[](Vec2 p) {
                     return Box(p, {0, 0}, {0.3f, 0.62f}, 0.1f);
                 },
                 white},
                {[](Vec2 p) {
                     return Box(p, {0, 0.02f}, {0.2f, 0.45f}, 0.04f);
                 },
                 Color::Hex(0x3A4452)},
                {[](Vec2 p) {
                     return std::min(Segment(p, {-0.55f, 0.3f}, {-0.55f, -0.3f}, 0.05f),
                                     Segment(p, {0.55f, 0.3f}, {0.55f, -0.3f}, 0.05f));
                 },
                 white},
                {[](Vec2 p) {
                     return std::min(Segment(p, {-0.75f, 0.18f}, {-0.75f, -0.18f}, 0.05f),
                                     Segment(p, {0.75f, 0.18f}, {0.75f, -0.18f}, 0.05f));
                 },
                 white}};
    if (name == "globe")
        return {{[](Vec2 p) {
                     return Circle(p, {0, 0}, 0.88f);
                 },
                 Color::Hex(0x2E86DE)},
                {[](Vec2 p) {
                     return Circle(p, {-0.25f, 0.25f}, 0.3f);
                 },
                 Color::Hex(0x4CC36B)},
                {[](Vec2 p) {
                     return Circle(p, {0.35f, -0.3f}, 0.25f);
                 },
                 Color::Hex(0x4CC36B)},
                {[](Vec2 p) {
                     return Ring(p, {0, 0}, 0.88f, 0.05f);
                 },
                 white}};
    if (name == "mail")
        return {
            {[](Vec2 p) {
                 return Box(p, {0, 0}, {0.8f, 0.55f}, 0.08f);
             },
             white},
            {[](Vec2 p) {
                 return std::min(Segment(p, {-0.72f, 0.45f}, {0, -0.1f}, 0.06f), Segment(p, {0.72f, 0.45f}, {0, -0.1f}, 0.06f));
             },
             Color::Hex(0xE0463A)}};
    if (name == "video")
        return {{[](Vec2 p) {
                     return Box(p, {0, 0}, {0.85f, 0.6f}, 0.25f);
                 },
                 Color::Hex(0xE0463A)},
                {[](Vec2 p) {
                     return Polygon(p, {{-0.2f, 0.3f}, {0.35f, 0}, {-0.2f, -0.3f}});
                 },
                 white}};
    if (name == "chat")
        return {{[](Vec2 p) {
                     return std::min(Box(p, {0, 0.12f}, {0.8f, 0.55f}, 0.3f),
                                     Polygon(p, {{-0.45f, -0.3f}, {-0.05f, -0.3f}, {-0.55f, -0.8f}}));
                 },
                 Color::Hex(0x5865F2)},
                {[](Vec2 p) {
                     return std::min(Circle(p, {-0.3f, 0.12f}, 0.11f), Circle(p, {0.3f, 0.12f}, 0.11f));
                 },
                 white}};
    if (name == "photo")
        return {{[](Vec2 p) {
                     return Box(p, {0, 0}, {0.8f, 0.8f}, 0.25f);
                 },
                 Color::Hex(0xD6336C)},
                {[](Vec2 p) {
                     return Ring(p, {0, 0}, 0.35f, 0.09f);
                 },
                 white},
                {[](Vec2 p) {
                     return Circle(p, {0.5f, 0.5f}, 0.09f);
                 },
                 white}};
    if (name == "news")
        return {{[](Vec2 p) {
                     return Box(p, {0, 0}, {0.75f, 0.85f}, 0.1f);
                 },
                 white},
                {[](Vec2 p) {
                     return Box(p, {0, 0.5f}, {0.55f, 0.14f});
                 },
                 Color::Hex(0x1DA1F2)},
                {[](Vec2 p) {
                     return std::min(std::min(Box(p, {0, 0.05f}, {0.55f, 0.05f}), Box(p, {0, -0.2f}, {0.55f, 0.05f})),
                                     Box(p, {-0.15f, -0.45f}, {0.4f, 0.05f}));
                 },
                 Color::Hex(0x8C96A0)}};
    if (name == "spinner") return {{[](Vec2 p) { return p.x < 0 && p.y < 0 ? 1.0f : Ring(p, {0, 0}, 0.7f, 0.14f); }, white}};
    if (name == "truck_2" || name == "truck_3") {
        const bool big = name == "truck_3";
        const Color body = big ? Color::Hex(0xD9452B) : Color::Hex(0x2F7FD8);
        return {{[big](Vec2 p) {
                     return Box(p, {-0.2f, big ? 0.14f : 0.1f}, {0.66f, big ? 0.46f : 0.4f}, 0.06f);
                 },
                 body},
                {[big](Vec2 p) {
                     return big ? Box(p, {-0.2f, 0.52f}, {0.5f, 0.08f}, 0.04f) : 1.0f;
                 },
                 Color::Hex(0x9AA3AD)},
                {[](Vec2 p) {
                     return Box(p, {0.64f, -0.02f}, {0.26f, 0.28f}, 0.08f);
                 },
                 Color::Hex(0xF2F2F2)},
                {[](Vec2 p) {
                     return Box(p, {0.7f, 0.1f}, {0.12f, 0.1f}, 0.03f);
                 },
                 Color::Hex(0xBFE6FF)},
                {[](Vec2 p) {
                     return Circle(p, {-0.55f, -0.42f}, 0.2f);
                 },
                 outline},
                {[big](Vec2 p) {
                     return big ? Circle(p, {-0.1f, -0.42f}, 0.2f) : 1.0f;
                 },
                 outline},
                {[](Vec2 p) {
                     return Circle(p, {0.55f, -0.42f}, 0.2f);
                 },
                 outline}};
    }
    return {};
}

}  // namespace

std::vector<std::uint8_t> RenderIcon(const std::string& name, int size) {
    const std::vector<Layer> layers = IconLayers(name);
    if (layers.empty() || size <= 0) return {};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 4, 0);
    const float pixel = 2.0f / size;  // icon units per pixel
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 p{(x + 0.5f) * pixel - 1.0f, 1.0f - (y + 0.5f) * pixel};
            // Composite premultiplied, then store straight alpha.
            float r = 0, g = 0, b = 0, a = 0;
            for (const Layer& l : layers) {
                const float cover = std::clamp(0.5f - l.shape(p) / pixel, 0.0f, 1.0f) * l.color.a;
                r = l.color.r * cover + r * (1 - cover);
                g = l.color.g * cover + g * (1 - cover);
                b = l.color.b * cover + b * (1 - cover);
                a = cover + a * (1 - cover);
            }
            std::uint8_t* px = &out[(static_cast<std::size_t>(y) * size + x) * 4];
            const float inv = a > 0 ? 1.0f / a : 0.0f;
            px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(r * inv, 0.0f, 1.0f) * 255));
            px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(g * inv, 0.0f, 1.0f) * 255));
            px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(b * inv, 0.0f, 1.0f) * 255));
            px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    return out;
}

}  // namespace engine
