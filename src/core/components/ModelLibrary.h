#pragma once
// ModelLibrary: the low-poly models the game builds in code (trucks, trash, enemies), one file each
// under assets/models/, read once at boot in the model-part format of a ComposedModel plus the few
// fields those models need (trails, a bobbing part, a shine colour, wheel geometry, paint sets).
// One per world; BuildModelParts puts a model's parts under an object, each renderer with its own
// copy of its material (painting or pulsing one copy leaves the others alone).
#include "engine/render/Model.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

// A TrailRenderer on the part (the truck's wheel tracks).
struct ModelTrail {
    bool emitting = false;
    float time = 2.5f;  // seconds a point stays
    float startWidth = 0.3f, endWidth = 0.3f;
    engine::Color startColor = engine::Color::White(), endColor = engine::Color::White();
    float minVertexDistance = 0.25f;
    bool flatOnGround = true;
};

// A MoveYoYoAnimator on the part (the hauler's beacon).
struct ModelBob {
    engine::Vec3 direction{0, 1, 0};
    float amplitude = 0.1f;  // units
    float frequency = 1.0f;  // seconds per leg
};

struct ModelPartExtras {
    std::optional<ModelTrail> trail;
    std::optional<ModelBob> bob;
    std::optional<engine::Color> shine;  // the emission a shining part pulses to
};

// A driven model's wheels: the radius the spin is worked out from, how far and fast the front ones steer.
struct ModelWheels {
    float radius = 0.5f;             // units
    float maxSteeringAngle = 30.0f;  // degrees
    float steeringSpeed = 120.0f;    // degrees per second
};

struct ModelLook {
    engine::Model model;
    std::vector<ModelPartExtras> extras;  // one per part
    std::optional<ModelWheels> wheels;
    std::optional<engine::Color> steadyGlow;  // a shining part's emission where nobody looks
    std::optional<engine::Vec3> sparkleAt;    // where a shining model's sparkle plays

    // The indices of the parts with `role`, in order.
    std::vector<std::size_t> PartsWithRole(std::string_view role) const;
};

class ModelLibrary {
public:
    static constexpr const char* Folder = "models";                     // under the assets folder
    static constexpr const char* PaintFile = "models/paint_sets.json";  // not a model

    // What a part's "role" may say, for the check and the guide.
    static const std::vector<std::string_view>& KnownRoles();

    static ModelLibrary& Of(engine::World& world);

    // Reads every model file (<name>.json, the name being the model's) and the paint sets; returns
    // the problems (file, path, problem). A broken file is left out, the others are kept.
    std::vector<std::string> Load(const std::filesystem::path& assetsDir);
    // Reads one model document (tests, the check); problems are added to `problems`.
    static std::optional<ModelLook> Read(const nlohmann::json& doc, const std::string& file, std::vector<std::string>& problems);

    const ModelLook* Find(std::string_view name) const;
    // The colours of a paint set by slot ("body", "trim", "accent"), null when there is none.
    const std::map<std::string, engine::Color>* PaintSet(std::string_view name) const;

private:
    static const ModelLibrary& Default();

    bool _loaded = false;  // a library never loaded answers from Default()
    std::map<std::string, ModelLook, std::less<>> _looks;
    std::map<std::string, std::map<std::string, engine::Color>, std::less<>> _paint;
};

// Builds the parts of `look` under `parent` in file order and returns them by index. Every renderer
// reports its visibility to `visibilityTarget` when given; trails and bobbing are added here.
std::vector<engine::GameObject*> BuildModelParts(const ModelLook& look, engine::Transform& parent,
                                                 engine::GameObject* visibilityTarget);

}  // namespace game
