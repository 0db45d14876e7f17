#pragma once
// The look of each place, as data on the world layout:
// - PlaceAtmosphere (on a location): its sky, fog, ambient and sun colours;
// - AtmosphereController (on the world root): blends the scene lighting towards the atmosphere of
//   the place in the middle of the view, so driving through a gate changes the air gradually;
// - GroundTexture: gives a surface a procedural texture (sand, rock, lava crust, snow, asphalt,
//   grass, jungle floor, concrete, landfill, water), tiled every `tile` metres;
// - WaterMotion: scrolls a water surface's texture and lets it swell gently.
#include "engine/base/Math.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
class RenderScene;
}  // namespace engine

namespace game {

struct Atmosphere {
    engine::Color skyTop{0.30f, 0.56f, 0.90f, 1};
    engine::Color fogColor{0.62f, 0.78f, 0.92f, 1};
    float fogStart = 80.0f;
    float fogEnd = 300.0f;
    engine::Color ambientSky{0.55f, 0.62f, 0.72f, 1};
    engine::Color ambientGround{0.38f, 0.34f, 0.30f, 1};
    engine::Color lightColor{1.0f, 0.96f, 0.88f, 1};
    float lightIntensity = 1.0f;
    float shadowStrength = 0.55f;

    static Atmosphere Lerp(const Atmosphere& a, const Atmosphere& b, float t);
    static Atmosphere From(const engine::Lighting& l);
    void ApplyTo(engine::Lighting& l) const;
};

class PlaceAtmosphere final : public engine::Component {
public:
    Atmosphere& Settings() { return _settings; }
    const Atmosphere& Settings() const { return _settings; }
    // Half the side of the square the place covers, around its object.
    void SetHalfSize(float h) { _halfSize = h; }
    float HalfSize() const { return _halfSize; }
    bool Contains(engine::Vec3 p) const;

private:
    Atmosphere _settings;
    float _halfSize = 60.0f;
};

class AtmosphereController final : public engine::Component {
public:
    static constexpr float BlendSeconds = 1.2f;
    // The place whose air the view shows now (null outside every place).
    const PlaceAtmosphere* Current() const { return _current; }
    // Where the view looks at the ground, from the main camera; false without a camera.
    bool ViewCentre(engine::Vec3& out) const;
    void Start() override;
    void LateUpdate() override;

private:
    void Step(float dt);
    const PlaceAtmosphere* _current = nullptr;
    bool _started = false;
};

class GroundTexture final : public engine::Component {
public:
    // Known kinds; an unknown one is a layout problem.
    static const std::vector<std::string_view>& Kinds();
    static bool IsKind(std::string_view kind);
    // The shared texture of a kind (made on first use, kept by the render scene).
    static const engine::Texture& Get(engine::RenderScene& scene, std::string_view kind);

    void Setup(std::string kind, float tileMetres) {
        _kind = std::move(kind);
        _tile = tileMetres;
    }
    void Start() override;

private:
    std::string _kind;
    float _tile = 8.0f;
};

class WaterMotion final : public engine::Component {
public:
    void Setup(engine::Vec2 flow, float swell) {
        _flow = flow;
        _swell = swell;
    }
    void Start() override;
    void Update() override;

private:
    engine::Vec2 _flow{0.02f, 0.01f};
    float _swell = 0.04f;
    float _baseY = 0.0f;
};

}  // namespace game
