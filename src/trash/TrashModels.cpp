/*
 * Builds the visible model of a trash piece under a given root from the look found in the world's
 * model library. A missing look gives a plain box instead of failing. Parts with a shine colour
 * then get either a fixed glow or a TrashShine component, depending on whether the world is
 * presented. CheckTrashModels lets a caller find missing looks beforehand.
 */
#include "trash/TrashModels.h"

#include "core/components/ModelLibrary.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Presentation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/TrashShine.h"

#include <cstdint>

namespace game {

namespace {

// An unknown kind (or a model file the boot refused): a grey box, so the junk is still there.
void UnknownTrash(engine::GameObject& root) {
    // The centre height is half of the 0.8 scale, so a unit box rests on the root's origin.
    engine::GameObject& go = root.GetWorld().CreateObject("part", &root.transform());
    go.transform().SetLocalPosition({0, 0.4f, 0});
    go.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    auto& r = go.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box);
    r.GetMaterial().SetColor(engine::Color::Hex(0x888888));
    r.SetVisibilityTarget(&root);
}

// Parts with a shine colour pulse to it while the model is seen, under a sparkle; a run nobody
// watches gives them the steady glow and runs no pulse.
void AddShine(engine::GameObject& root, const ModelLook& look, const std::vector<engine::GameObject*>& parts) {
    std::vector<std::pair<engine::MeshRenderer*, engine::Color>> shining;
    // Parts and extras are matched by index, and the loop ends with the shorter list. A part
    // without a MeshRenderer is passed over even if it has a shine colour.
    for (std::size_t i = 0; i < parts.size() && i < look.extras.size(); ++i)
        if (look.extras[i].shine)
            if (auto* r = parts[i]->GetComponent<engine::MeshRenderer>()) shining.emplace_back(r, *look.extras[i].shine);
    if (shining.empty()) return;
    engine::World& world = root.GetWorld();
    if (!engine::IsPresented(world)) {
        // Without a steadyGlow in the look, each part glows in its own shine colour.
        for (auto& [renderer, colour] : shining) renderer->GetMaterial().SetEmission(look.steadyGlow.value_or(colour));
        return;
    }
    auto& shine = root.AddComponent<TrashShine>();
    for (auto& [renderer, colour] : shining) shine.AddPart(*renderer, colour);
    // The sparkle is optional: without a position for it, the parts still pulse and TrashShine
    // keeps a null sparkle.
    if (!look.sparkleAt) return;
    engine::GameObject& fx = world.CreateObject("Sparkle", &root.transform());
    fx.transform().SetLocalPosition(*look.sparkleAt);
    shine.SetSparkle(&fx.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Of(world).Get("TrashGoldSparkle"),
                                                              std::uint64_t{0x90d5ULL}));
}

}  // namespace

void BuildTrashModel(engine::GameObject& root, std::string_view modelRef) {
    const ModelLook* look = ModelLibrary::Of(root.GetWorld()).Find(modelRef);
    if (!look) return UnknownTrash(root);
    // AddShine relies on the returned parts being in the same order as look.extras.
    AddShine(root, *look, BuildModelParts(*look, root.transform(), &root));
}

void CheckTrashModels(const ModelLibrary& library, const std::vector<std::string_view>& modelRefs,
                      std::vector<std::string>& problems) {
    // Adds one line per missing model and leaves earlier entries in problems alone. A missing
    // trash_box adds the library folder followed by "/trash_box.json: missing (a trash kind's
    // model)".
    for (std::string_view ref : modelRefs)
        if (!library.Find(ref))
            problems.push_back(std::string(ModelLibrary::Folder) + "/" + std::string(ref) +
                               ".json: missing (a trash kind's model)");
}

}  // namespace game
