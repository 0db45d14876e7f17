/*
 * Turns a list of parts into a tree of objects under a root. BuildInto walks the parts once, in
 * order, creating each object under its parent and giving it a MeshRenderer unless it is a pivot.
 * Materials are looked up in the world's RenderScene first and copied from the model only when
 * missing, so copies of a model share them.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace engine {

Model& Model::AddMaterial(const std::string& materialName, const Color& color, const Color& emission) {
    Material m(materialName, color);
    m.SetEmission(emission);
    if (color.a < 1.0f) m.SetBlend(BlendMode::Transparent);
    materials.push_back(std::move(m));
    return *this;
}

void Model::BuildInto(GameObject& root) const {
    World& world = root.GetWorld();
    RenderScene& scene = RenderScene::Of(world);
    auto sharedMaterial = [&](const std::string& materialName, const std::string& partName) -> Material* {
        if (materialName.empty()) return nullptr;
        const std::string key = name + "/" + materialName;
        // An existing entry is returned as it is, so building another copy keeps changes made to
        // the shared material since.
        if (Material* m = scene.FindMaterial(key)) return m;
        for (const Material& m : materials)
            if (m.Name() == materialName) {
                Material& created = scene.SharedMaterial(key);
                // The assignment also brings over the model's short material name, so the full key
                // has to be set afterwards.
                created = m;
                created.SetName(key);
                return &created;
            }
        throw std::invalid_argument("Model \"" + name + "\" part \"" + partName + "\": unknown material \"" + materialName +
                                    "\"");
    };
    std::vector<GameObject*> built;
    built.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ModelPart& p = parts[i];
        // Part 2 may name parent 0 or 1, not 2 or above; this ensures that built[parent] already
        // exists.
        if (p.parent >= static_cast<int>(i))
            throw std::invalid_argument("Model \"" + name + "\" part \"" + p.name + "\": parent must be an earlier part");
        Transform* parent = p.parent < 0 ? &root.transform() : &built[static_cast<std::size_t>(p.parent)]->transform();
        GameObject& part = world.CreateObject(p.name.empty() ? "Part" : p.name, parent);
        part.transform().SetLocalPosition(p.position);
        part.transform().SetLocalEulerAngles(p.euler);
        part.transform().SetLocalScale(p.scale);
        // Pivots are stored too, before the mesh check, so that indices in built match those in
        // parts.
        built.push_back(&part);
        if (!p.mesh) continue;
        auto& r = part.AddComponent<MeshRenderer>(p.primitive, sharedMaterial(p.material, p.name));
        r.SetVisibilityTarget(&root);
    }
}

GameObject& Model::Instantiate(World& world, Transform* parent) const {
    return world.Instantiate(
        name.empty() ? "Model" : name, [this](GameObject& root) { BuildInto(root); }, parent);
}

}  // namespace engine
