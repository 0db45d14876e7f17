/*
 * Walks the direct children of each listed decor object, picks those whose name starts with a
 * known prefix, and fits each with a controller built from the shared settings plus what its own
 * crown dictates. Configure has to run before Start, which goes through the settings once and does
 * all the work.
 */
#include "world/TreeAnimationSetup.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Presentation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/TreeAnimationController.h"

#include <algorithm>

namespace game {

namespace {
bool StartsWithAny(const std::string& name, const std::vector<std::string>& prefixes) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // an empty prefix matches every name.
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return name.rfind(p, 0) == 0; });
}
}  // namespace

void TreeAnimationSetup::Start() {
    // Swaying and leaves exist only to be seen: a headless world keeps its trees still and pays nothing.
    if (!engine::IsPresented(GetWorld())) return;
    for (engine::GameObject* decor : _settings.Decor) {
        if (!decor) continue;
        for (engine::Transform* child : decor->transform().Children()) {
            engine::GameObject& tree = child->gameObject();
            // The second test keeps a tree that is listed twice, or already fitted, from getting
            // another controller.
            if (!StartsWithAny(tree.Name(), _settings.NamePrefixes) || tree.GetComponentInChildren<TreeAnimationController>(true))
                continue;
            // Stays null when no direct child bears a crown name; the controller then sheds leaves
            // without swaying.
            engine::Transform* crown = nullptr;
            for (engine::Transform* part : child->Children())
                if (std::find(_settings.CrownNames.begin(), _settings.CrownNames.end(), part->gameObject().Name()) !=
                    _settings.CrownNames.end()) {
                    crown = part;
                    break;
                }
            // A copy for each tree, so one crown's colour and radius don't carry over to the next.
            engine::ParticleSettings leaves = _settings.Leaves;
            if (crown)
                if (auto* r = crown->gameObject().GetComponentInChildren<engine::MeshRenderer>(true)) {
                    const engine::Color c = r->GetMaterial().GetColor();
                    leaves.startColor = c.WithAlpha(1.0f);
                    leaves.endColor = c.WithAlpha(0.0f);
                    // A crown scaled to 4 asks for a radius of 1.4; a larger authored radius wins.
                    leaves.shapeRadius = std::max(leaves.shapeRadius, crown->LocalScale().x * 0.35f);
                }
            // On the part with the collider (collisions reach it there), else on the tree itself.
            engine::Collider* collider = tree.GetComponentInChildren<engine::Collider>(true);
            engine::GameObject& holder = collider ? collider->gameObject() : tree;
            holder.AddComponent<TreeAnimationController>(crown, _settings.OffsetEulerAngles, _settings.Duration, leaves);
            ++_trees;
        }
    }
}

}  // namespace game
