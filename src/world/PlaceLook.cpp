/*
 * Gives each place its air, its ground and its moving water. Every frame the atmosphere controller
 * finds the place at the centre of the view and moves the scene lighting part of the way to that
 * place's settings. Ground textures are computed texel by texel from repeatable noise, shared by
 * kind through the render scene, and tiled according to the object's size. Water shifts its
 * texture offset and bobs about the height it had at Start.
 */
#include "world/PlaceLook.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

// ---- atmosphere ----

namespace {
engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float Mix(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

Atmosphere Atmosphere::Lerp(const Atmosphere& a, const Atmosphere& b, float t) {
    Atmosphere o;
    o.skyTop = Mix(a.skyTop, b.skyTop, t);
    o.fogColor = Mix(a.fogColor, b.fogColor, t);
    o.fogStart = Mix(a.fogStart, b.fogStart, t);
    o.fogEnd = Mix(a.fogEnd, b.fogEnd, t);
    o.ambientSky = Mix(a.ambientSky, b.ambientSky, t);
    o.ambientGround = Mix(a.ambientGround, b.ambientGround, t);
    o.lightColor = Mix(a.lightColor, b.lightColor, t);
    o.lightIntensity = Mix(a.lightIntensity, b.lightIntensity, t);
    o.shadowStrength = Mix(a.shadowStrength, b.shadowStrength, t);
    return o;
}

Atmosphere Atmosphere::From(const engine::Lighting& l) {
    Atmosphere a;
    a.skyTop = l.skyTop;
    a.fogColor = l.fogColor;
    a.fogStart = l.fogStart;
    a.fogEnd = l.fogEnd;
    a.ambientSky = l.ambientSky;
    a.ambientGround = l.ambientGround;
    a.lightColor = l.color;
    a.lightIntensity = l.intensity;
    a.shadowStrength = l.shadowStrength;
    return a;
}

void Atmosphere::ApplyTo(engine::Lighting& l) const {
    l.skyTop = skyTop;
    l.fogColor = fogColor;
    // The horizon takes the fog colour, so distant ground fades into the sky without an edge. From
    // has no need to read it back.
    l.skyHorizon = fogColor;
    l.fogStart = fogStart;
    l.fogEnd = fogEnd;
    l.ambientSky = ambientSky;
    l.ambientGround = ambientGround;
    l.color = lightColor;
    l.intensity = lightIntensity;
    l.shadowStrength = shadowStrength;
}

// The square lies along the world axes whatever the object's rotation; height is ignored and the
// border counts as inside.
bool PlaceAtmosphere::Contains(engine::Vec3 p) const {
    engine::Vec3 c = transform().Position();
    return std::abs(p.x - c.x) <= _halfSize && std::abs(p.z - c.z) <= _halfSize;
}

bool AtmosphereController::ViewCentre(engine::Vec3& out) const {
    engine::Camera* cam = engine::Camera::Main(GetWorld());
    if (!cam) return false;
    engine::Vec3 eye = cam->transform().Position(), fwd = cam->transform().Forward();
    // A level or rising view meets the ground very far off or not at all, so a point 40 units
    // ahead stands in for it.
    if (fwd.y > -0.05f) {
        out = eye + fwd * 40.0f;
        return true;
    }
    // Follows the view down to height 0: from a height of 10 with fwd.y at -0.5, that is 20 units
    // along the view.
    out = eye + fwd * (-eye.y / fwd.y);
    return true;
}

void AtmosphereController::Start() {
    _started = true;
    Step(0.0f);  // the first frame already shows the place's own air
}

void AtmosphereController::LateUpdate() { Step(GetWorld().GetTime().deltaTime); }

void AtmosphereController::Step(float dt) {
    engine::Vec3 centre;
    if (!ViewCentre(centre)) return;
    const PlaceAtmosphere* place = nullptr;
    // Where places overlap, the first one found wins.
    for (PlaceAtmosphere* p : GetWorld().FindObjectsOfType<PlaceAtmosphere>())
        if (p->IsActiveAndEnabled() && p->Contains(centre)) {
            place = p;
            break;
        }
    // Between places the lighting and _current stay with the last place.
    if (!place) return;
    bool first = _current == nullptr;
    _current = place;
    engine::Lighting& light = engine::RenderScene::Of(GetWorld()).GetLighting();
    // The exponential makes the blend independent of frame rate. The time constant is 0.4 s, so a
    // frame of 0.016 s covers about 4% of what is left and 1.2 s covers about 95%. The first place
    // found is taken over whole. Blending starts from the light as it stands, so a change of place
    // midway causes no jump.
    float t = first || dt <= 0 ? 1.0f : 1.0f - std::exp(-dt / (BlendSeconds / 3.0f));
    Atmosphere::Lerp(Atmosphere::From(light), place->Settings(), t).ApplyTo(light);
}

// ---- procedural ground textures ----

namespace {
constexpr int kSize = 128;

// Unsigned arithmetic wraps by definition, so the same cell and seed give the same value on every
// run.
std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
// Keeps 24 bits, which a float holds exactly; the result runs from 0 to 1, both included.
float Rand(int x, int y, std::uint32_t seed) { return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / 16777215.0f; }

// Value noise that wraps every `period` lattice cells, so the texture tiles without seams.
float Noise(float x, float y, int period, std::uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // The second modulo brings negative cells into range: with period 4, cell -1 becomes 3 and
    // cell 4 becomes 0.
    auto at = [&](int i, int j) { return Rand(((i % period) + period) % period, ((j % period) + period) % period, seed); };
    // Smoothed weights have no slope at the cell borders, which hides the lattice; 0.25 becomes
    // about 0.16.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}
// Fractal noise in [0, 1] at texel (u, v) of the texture, with `base` cells across it.
float Fbm(int u, int v, int base, std::uint32_t seed, int octaves = 4) {
    float sum = 0, amp = 0.5f, norm = 0;
    int cells = base;
    for (int o = 0; o < octaves; ++o) {
        // With 4 cells a texel is 1/32 of a cell, so texel 128 would land on cell 4, which wraps
        // to 0. Passing the octave's own cell count as the period keeps every octave seamless.
        float s = static_cast<float>(cells) / kSize;
        sum +=
            amp * Noise(static_cast<float>(u) * s, static_cast<float>(v) * s, cells, seed + static_cast<std::uint32_t>(o) * 17u);
        norm += amp;
        amp *= 0.5f;
        cells *= 2;
    }
    // Four octaves weigh 0.9375 together; dividing by that restores the full range.
    return sum / norm;
}

using RGB = engine::Vec3;
// Clamps t, which callers rely on: the snow and jungle weights can go past 1.
RGB Lerp3(RGB a, RGB b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Colours may leave the range 0 to 1 here; the painter clamps them. Sine patterns must make whole
// waves across the texture, or the tiles would show a seam.
RGB Texel(std::string_view kind, int u, int v) {
    float n = Fbm(u, v, 4, 11), fine = Rand(u, v, 5);
    if (kind == "sand") {
        float ripple = 0.5f + 0.5f * std::sin((static_cast<float>(v) / kSize * 6.2831853f * 6.0f) + n * 6.0f);
        return Lerp3({0.93f, 0.80f, 0.56f}, {0.84f, 0.68f, 0.44f}, n * 0.7f + ripple * 0.25f) + RGB(fine * 0.05f);
    }
    if (kind == "rock") {
        float strata = 0.5f + 0.5f * std::sin(static_cast<float>(v) / kSize * 6.2831853f * 5.0f + n * 5.0f);
        RGB c = Lerp3({0.80f, 0.50f, 0.31f}, {0.63f, 0.36f, 0.22f}, strata * 0.6f + n * 0.4f);
        float crack = Fbm(u, v, 8, 23, 3);
        // Noise close to its middle value forms thin winding lines, used here as darker cracks.
        if (std::abs(crack - 0.5f) < 0.018f) c *= 0.7f;
        return c + RGB(fine * 0.04f);
    }
    if (kind == "lava") {
        // Dark crust with a few thin glowing seams.
        float cell = Fbm(u, v, 4, 31, 2);
        RGB crust = Lerp3({0.20f, 0.17f, 0.16f}, {0.33f, 0.28f, 0.25f}, n);
        float d = std::abs(cell - 0.5f);
        if (d < 0.012f) return Lerp3({1.0f, 0.62f, 0.15f}, {0.85f, 0.25f, 0.05f}, d / 0.012f);
        // A dim rim from 0.012 to 0.03 fades into the crust: at d = 0.021 it is half way.
        if (d < 0.03f) return Lerp3({0.45f, 0.13f, 0.06f}, crust, (d - 0.012f) / 0.018f);
        return crust + RGB(fine * 0.03f);
    }
    if (kind == "snow") {
        RGB c = Lerp3({0.97f, 0.99f, 1.0f}, {0.80f, 0.88f, 0.97f}, n * n * 1.4f);
        if (fine > 0.985f) c = RGB(1.0f);
        return c;
    }
    if (kind == "asphalt") {
        RGB c = Lerp3({0.27f, 0.28f, 0.30f}, {0.21f, 0.22f, 0.24f}, n) + RGB((fine - 0.5f) * 0.06f);
        return c;
    }
    if (kind == "grass") {
        RGB c = Lerp3({0.42f, 0.66f, 0.29f}, {0.30f, 0.52f, 0.22f}, n);
        if (fine > 0.93f) c += RGB(0.06f, 0.08f, 0.02f);
        return c;
    }
    if (kind == "jungle") {
        float litter = Fbm(u, v, 8, 41, 3);
        RGB c = Lerp3({0.22f, 0.40f, 0.17f}, {0.14f, 0.29f, 0.12f}, n);
        // Litter starts to show at 0.62 and covers the ground fully from 0.87.
        if (litter > 0.62f) c = Lerp3(c, {0.38f, 0.29f, 0.16f}, (litter - 0.62f) * 4.0f);
        return c + RGB((fine - 0.5f) * 0.05f);
    }
    if (kind == "concrete") {
        RGB c = Lerp3({0.68f, 0.68f, 0.67f}, {0.56f, 0.57f, 0.57f}, n);
        // 64 divides the texture size, so the joints at texels 0, 1, 64 and 65 carry on across
        // tiles.
        if (u % 64 < 2 || v % 64 < 2) c *= 0.72f;  // slab joints
        return c + RGB((fine - 0.5f) * 0.04f);
    }
    if (kind == "landfill") {
        RGB c = Lerp3({0.55f, 0.50f, 0.38f}, {0.42f, 0.38f, 0.29f}, n);
        // Now and then a scrap of litter in the dirt, more of it where the ground is darker.
        float bit = Rand(u / 2, v / 2, 77);
        float keep = 0.996f - (1.0f - n) * 0.006f;
        // Halving u and v above makes scraps two texels wide. The highest threshold comes first,
        // since a value above it passes the other tests too.
        if (bit > keep + 0.0025f)
            c = RGB(0.72f, 0.30f, 0.24f);
        else if (bit > keep + 0.001f)
            c = RGB(0.36f, 0.52f, 0.70f);
        else if (bit > keep)
            c = RGB(0.80f, 0.78f, 0.70f);
        return c + RGB((fine - 0.5f) * 0.05f);
    }
    if (kind == "water") {
        float w = 0.5f + 0.5f * std::sin(static_cast<float>(u + v) / kSize * 6.2831853f * 4.0f + n * 9.0f);
        RGB c = Lerp3({0.16f, 0.48f, 0.78f}, {0.24f, 0.62f, 0.88f}, w * w);
        if (w > 0.97f) c = RGB(0.75f, 0.90f, 1.0f);
        return c;
    }
    // Plain grey for a kind without a branch; a name added to Kinds needs its branch above.
    return RGB(0.8f);
}
}  // namespace

const std::vector<std::string_view>& GroundTexture::Kinds() {
    static const std::vector<std::string_view> kinds = {"sand",  "rock",   "lava",     "snow",     "asphalt",
                                                        "grass", "jungle", "concrete", "landfill", "water"};
    return kinds;
}

bool GroundTexture::IsKind(std::string_view kind) {
    const auto& k = Kinds();
    return std::find(k.begin(), k.end(), kind) != k.end();
}

const engine::Texture& GroundTexture::Get(engine::RenderScene& scene, std::string_view kind) {
    std::string name = "ground_" + std::string(kind);
    if (const engine::Texture* t = scene.FindTexture(name)) return *t;
    // Painted when first drawn: a run without a window never paints it.
    auto paint = [kind = std::string(kind)] {
        // Four bytes per texel, row by row: texel (3, 2) starts at (2 * 128 + 3) * 4 = 1036.
        // Adding 0.5 rounds to the nearest byte instead of cutting off.
        std::vector<std::uint8_t> px(static_cast<std::size_t>(kSize) * kSize * 4);
        for (int v = 0; v < kSize; ++v)
            for (int u = 0; u < kSize; ++u) {
                RGB c = Texel(kind, u, v);
                std::size_t i = (static_cast<std::size_t>(v) * kSize + static_cast<std::size_t>(u)) * 4;
                px[i + 0] = static_cast<std::uint8_t>(std::clamp(c.x, 0.0f, 1.0f) * 255.0f + 0.5f);
                px[i + 1] = static_cast<std::uint8_t>(std::clamp(c.y, 0.0f, 1.0f) * 255.0f + 0.5f);
                px[i + 2] = static_cast<std::uint8_t>(std::clamp(c.z, 0.0f, 1.0f) * 255.0f + 0.5f);
                px[i + 3] = 255;
            }
        return px;
    };
    return scene.AddTexture(name, engine::Texture(kSize, kSize, std::function<std::vector<std::uint8_t>()>(paint)));
}

void GroundTexture::Start() {
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer || !IsKind(_kind)) return;
    auto& scene = engine::RenderScene::Of(GetWorld());
    engine::Material& m = renderer->GetMaterial();
    m.SetMainTexture(&Get(scene, _kind));
    // White leaves the texture's colours untinted, while the material's alpha is kept.
    m.SetColor(engine::Color(1, 1, 1, m.Alpha()));
    // A unit primitive's uv spans the object once: repeat the texture every `_tile` metres.
    engine::Vec3 s = transform().LossyScale();
    float tile = std::max(_tile, 0.5f);
    // An object 120 wide with a tile of 8 repeats the texture 15 times. The floor of 0.5 prevents
    // division by zero, and small objects still show one whole texture.
    m.SetTextureScale({std::max(s.x / tile, 1.0f), std::max(s.z / tile, 1.0f)});
}

// ---- water ----

void WaterMotion::Start() { _baseY = transform().LocalPosition().y; }

void WaterMotion::Update() {
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    float t = GetWorld().GetTime().time;
    if (renderer) {
        engine::Material& m = renderer->GetMaterial();
        engine::Vec2 o = m.TextureOffset() + _flow * GetWorld().GetTime().deltaTime;
        // Only the fraction matters for a repeating texture; dropping the rest keeps the offset
        // small, so it stays precise in a long session. -0.01 becomes 0.99.
        m.SetTextureOffset({o.x - std::floor(o.x), o.y - std::floor(o.y)});
    }
    engine::Vec3 p = transform().LocalPosition();
    // Computed from the height stored at Start rather than added to the current one, so the
    // surface cannot drift. Any other change to the local height is overwritten each frame.
    p.y = _baseY + std::sin(t * 1.3f) * _swell;
    transform().SetLocalPosition(p);
}

}  // namespace game
