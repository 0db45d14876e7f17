#include "tutorial/TutorPortraits.h"

#include "engine/base/Math.h"
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game {

namespace {

using engine::Vec2;

struct Rgba {
    float r, g, b, a = 1;
};

float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }
float Ellipse(Vec2 p, Vec2 c, Vec2 radii) { return (glm::length((p - c) / radii) - 1.0f) * std::min(radii.x, radii.y); }
float Box(Vec2 p, Vec2 c, Vec2 half, float round = 0) {
    const Vec2 d = glm::abs(p - c) - half + Vec2(round);
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - round;
}
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

struct Layer {
    std::function<float(Vec2)> shape;
    Rgba color;
};

// p in [-1, 1], y up.
std::vector<Layer> PortraitLayers(CharacterId id) {
    struct Look {
        Rgba background, skin, hair;
        int hat;    // 0 none, 1 wide brim, 2 miner's helmet, 3 beanie, 4 cap
        int beard;  // 0 none, 1 short, 2 long, 3 full fur
        bool glasses;
    };
    Look look{{0.55f, 0.75f, 0.95f}, {0.96f, 0.78f, 0.62f}, {0.35f, 0.22f, 0.12f}, 0, 0, false};
    switch (id) {
        case CharacterId::OldMan:
            look = {{0.62f, 0.80f, 0.62f}, {0.95f, 0.80f, 0.66f}, {0.92f, 0.92f, 0.92f}, 4, 1, true};
            break;
        case CharacterId::ManWithBeard:
            look = {{0.96f, 0.72f, 0.42f}, {0.90f, 0.68f, 0.50f}, {0.45f, 0.25f, 0.10f}, 1, 2, false};
            break;
        case CharacterId::Prospector:
            look = {{0.78f, 0.66f, 0.50f}, {0.88f, 0.66f, 0.50f}, {0.55f, 0.55f, 0.55f}, 2, 2, false};
            break;
        case CharacterId::BigFoot:
            look = {{0.50f, 0.70f, 0.52f}, {0.62f, 0.44f, 0.30f}, {0.40f, 0.26f, 0.16f}, 0, 3, false};
            break;
        case CharacterId::Seller:
            look = {{0.95f, 0.60f, 0.62f}, {0.98f, 0.82f, 0.70f}, {0.18f, 0.14f, 0.12f}, 0, 0, true};
            break;
        case CharacterId::Surfer:
            look = {{0.45f, 0.80f, 0.92f}, {0.86f, 0.62f, 0.44f}, {0.98f, 0.86f, 0.40f}, 0, 0, false};
            break;
        case CharacterId::Lumberman:
            look = {{0.82f, 0.40f, 0.36f}, {0.94f, 0.74f, 0.58f}, {0.60f, 0.26f, 0.10f}, 3, 1, false};
            break;
        case CharacterId::None:
            break;
    }
    const Rgba dark{0.16f, 0.11f, 0.08f}, white{1, 1, 1}, mouth{0.62f, 0.18f, 0.16f};
    std::vector<Layer> l;
    l.push_back({[](Vec2 p) { return Circle(p, {0, 0}, 0.97f); }, {0.22f, 0.16f, 0.12f}});
    l.push_back({[](Vec2 p) { return Circle(p, {0, 0}, 0.9f); }, look.background});
    // Shoulders.
    l.push_back({[](Vec2 p) {
                     return std::max(Ellipse(p, {0, -1.05f}, {0.78f, 0.5f}), Circle(p, {0, 0}, 0.9f));
                 },
                 {look.background.r * 0.55f, look.background.g * 0.55f, look.background.b * 0.6f}});
    // Hair behind the head (long hair for the surfer and the seller).
    if (id == CharacterId::Surfer || id == CharacterId::Seller)
        l.push_back({[](Vec2 p) { return Ellipse(p, {0, 0.02f}, {0.55f, 0.66f}); }, look.hair});
    l.push_back({[](Vec2 p) { return Ellipse(p, {-0.47f, 0.05f}, {0.09f, 0.14f}); }, look.skin});  // ears
    l.push_back({[](Vec2 p) { return Ellipse(p, {0.47f, 0.05f}, {0.09f, 0.14f}); }, look.skin});
    l.push_back({[](Vec2 p) { return Ellipse(p, {0, 0.05f}, {0.46f, 0.55f}); }, look.skin});  // face
    if (look.hat == 0 && id != CharacterId::BigFoot)
        l.push_back({[](Vec2 p) { return std::max(Ellipse(p, {0, 0.3f}, {0.5f, 0.36f}), -(p.y - 0.33f)); }, look.hair});
    if (look.beard == 1)
        l.push_back({[](Vec2 p) { return std::max(Ellipse(p, {0, -0.3f}, {0.36f, 0.26f}), p.y + 0.2f); }, look.hair});
    if (look.beard == 2)
        l.push_back({[](Vec2 p) { return std::max(Ellipse(p, {0, -0.38f}, {0.44f, 0.42f}), p.y + 0.14f); }, look.hair});
    if (look.beard == 3) {
        l.push_back({[](Vec2 p) {
                         return std::max(Ellipse(p, {0, 0.05f}, {0.56f, 0.66f}), -Ellipse(p, {0, 0.08f}, {0.32f, 0.3f}));
                     },
                     look.hair});
    }
    // Eyes, brows, nose, smile.
    for (float x : {-0.17f, 0.17f}) {
        l.push_back({[x](Vec2 p) { return Ellipse(p, {x, 0.12f}, {0.085f, 0.075f}); }, white});
        l.push_back({[x](Vec2 p) { return Circle(p, {x + 0.015f, 0.11f}, 0.042f); }, dark});
        l.push_back({[x](Vec2 p) {
                         return Segment(p, {x - 0.08f, 0.25f}, {x + 0.08f, 0.27f}, 0.022f);
                     },
                     {look.hair.r * 0.7f, look.hair.g * 0.7f, look.hair.b * 0.7f}});
    }
    if (look.glasses)
        for (float x : {-0.17f, 0.17f})
            l.push_back({[x](Vec2 p) { return std::abs(Circle(p, {x, 0.12f}, 0.12f)) - 0.018f; }, dark});
    l.push_back({[](Vec2 p) {
                     return Ellipse(p, {0, -0.02f}, {0.07f, 0.09f});
                 },
                 {look.skin.r * 0.86f, look.skin.g * 0.72f, look.skin.b * 0.66f}});
    l.push_back({[](Vec2 p) { return std::max(Ellipse(p, {0, -0.17f}, {0.16f, 0.09f}), p.y + 0.17f); }, mouth});
    // Headwear.
    if (look.hat == 1) {
        l.push_back({[](Vec2 p) { return Ellipse(p, {0, 0.42f}, {0.78f, 0.1f}); }, {0.50f, 0.30f, 0.14f}});
        l.push_back({[](Vec2 p) { return Box(p, {0, 0.6f}, {0.34f, 0.2f}, 0.12f); }, {0.56f, 0.34f, 0.16f}});
        l.push_back({[](Vec2 p) { return Box(p, {0, 0.47f}, {0.35f, 0.04f}); }, {0.25f, 0.15f, 0.08f}});
    } else if (look.hat == 2) {
        l.push_back({[](Vec2 p) {
                         return std::max(Ellipse(p, {0, 0.38f}, {0.52f, 0.4f}), -(p.y - 0.36f));
                     },
                     {0.96f, 0.78f, 0.16f}});
        l.push_back({[](Vec2 p) { return Box(p, {0, 0.38f}, {0.6f, 0.05f}, 0.03f); }, {0.86f, 0.64f, 0.1f}});
        l.push_back({[](Vec2 p) { return Circle(p, {0, 0.56f}, 0.09f); }, {1, 1, 0.8f}});
    } else if (look.hat == 3) {
        l.push_back({[](Vec2 p) {
                         return std::max(Ellipse(p, {0, 0.36f}, {0.5f, 0.42f}), -(p.y - 0.34f));
                     },
                     {0.2f, 0.42f, 0.28f}});
        l.push_back({[](Vec2 p) { return Box(p, {0, 0.37f}, {0.5f, 0.06f}, 0.04f); }, {0.16f, 0.32f, 0.22f}});
        l.push_back({[](Vec2 p) { return Circle(p, {0, 0.8f}, 0.08f); }, {0.9f, 0.9f, 0.9f}});
    } else if (look.hat == 4) {
        l.push_back({[](Vec2 p) {
                         return std::max(Ellipse(p, {0, 0.38f}, {0.48f, 0.32f}), -(p.y - 0.36f));
                     },
                     {0.24f, 0.36f, 0.62f}});
        l.push_back({[](Vec2 p) { return Ellipse(p, {0.3f, 0.37f}, {0.34f, 0.06f}); }, {0.18f, 0.28f, 0.5f}});
    }
    if (id == CharacterId::BigFoot)  // a tuft on top
        l.push_back({[](Vec2 p) { return Ellipse(p, {0, 0.56f}, {0.3f, 0.14f}); }, look.hair});
    return l;
}

std::vector<std::uint8_t> Rasterise(const std::vector<Layer>& layers, int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4, 0);
    const float pixel = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 p{(x + 0.5f) * pixel - 1.0f, 1.0f - (y + 0.5f) * pixel};
            float r = 0, g = 0, b = 0, a = 0;
            for (const Layer& layer : layers) {
                const float cover = std::clamp(0.5f - layer.shape(p) / pixel, 0.0f, 1.0f) * layer.color.a;
                if (cover <= 0) continue;
                r = r * (1 - cover) + layer.color.r * cover;
                g = g * (1 - cover) + layer.color.g * cover;
                b = b * (1 - cover) + layer.color.b * cover;
                a = a * (1 - cover) + cover;
            }
            // Straight alpha: undo the premultiplication of the running blend.
            std::uint8_t* o = &px[(static_cast<std::size_t>(y) * size + x) * 4];
            const float inv = a > 0 ? 1.0f / a : 0;
            o[0] = static_cast<std::uint8_t>(std::lround(std::clamp(r * inv, 0.0f, 1.0f) * 255));
            o[1] = static_cast<std::uint8_t>(std::lround(std::clamp(g * inv, 0.0f, 1.0f) * 255));
            o[2] = static_cast<std::uint8_t>(std::lround(std::clamp(b * inv, 0.0f, 1.0f) * 255));
            o[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
    return px;
}

}  // namespace

std::string PortraitSpriteName(CharacterId id) { return "portrait_" + std::string(ToString(id)); }

std::vector<std::uint8_t> RenderPortrait(CharacterId id, int size) { return Rasterise(PortraitLayers(id), size); }

std::vector<std::uint8_t> RenderHand(int size) {
    // A pointing hand, fingertip at the top-left, with a dark outline.
    const Rgba outline{0.2f, 0.14f, 0.1f}, skin{1.0f, 0.86f, 0.72f};
    auto hand = [](Vec2 p, float grow) {
        float d = Segment(p, {-0.62f, 0.78f}, {-0.2f, 0.2f}, 0.13f + grow);          // index finger
        d = std::min(d, Box(p, {0.12f, -0.22f}, {0.36f, 0.42f}, 0.2f + grow));       // palm and fist
        d = std::min(d, Segment(p, {-0.28f, -0.05f}, {-0.5f, 0.12f}, 0.1f + grow));  // thumb
        return d;
    };
    std::vector<Layer> layers{{[hand](Vec2 p) { return hand(p, 0.07f); }, outline},
                              {[hand](Vec2 p) { return hand(p, 0.0f); }, skin},
                              {[](Vec2 p) {
                                   return Segment(p, {0.0f, -0.02f}, {0.34f, -0.02f}, 0.015f);
                               },
                               {0.85f, 0.62f, 0.5f}},
                              {[](Vec2 p) {
                                   return Segment(p, {0.0f, -0.24f}, {0.34f, -0.24f}, 0.015f);
                               },
                               {0.85f, 0.62f, 0.5f}}};
    return Rasterise(layers, size);
}

void AddTutorSprites(engine::SpriteAtlas& atlas) {
    if (atlas.Find("tutor_hand")) return;
    constexpr int kSize = 128;
    for (int v = 1; v <= 7; ++v) {
        auto id = static_cast<CharacterId>(v);
        // Drawn when the atlas is first uploaded: a run without a window never draws them.
        atlas.AddDrawn(PortraitSpriteName(id), kSize, kSize, [id] { return RenderPortrait(id, kSize); });
    }
    atlas.AddDrawn("tutor_hand", kSize, kSize, [] { return RenderHand(kSize); });
}

}  // namespace game
