#pragma once
// Model: a low-poly object described as parts (primitives with local poses and named materials),
// built into a tree of objects with mesh renderers.
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

struct ModelPart {
    std::string name;
    PrimitiveType primitive = PrimitiveType::Box;
    Vec3 position{0, 0, 0};
    Vec3 euler{0, 0, 0};  // degrees
    Vec3 scale{1, 1, 1};
    std::string material;  // one of the model's materials
    int parent = -1;       // index of an earlier part, or -1 for the model root
    bool mesh = true;      // false: an empty pivot that only carries its children
    std::string role;      // what the code that builds the model does with the part (may be empty)
};

struct Model {
    std::string name;
    std::vector<ModelPart> parts;
    // Materials by name; built into the world's render scene as "<model>/<material>", shared by
    // every copy of the model (a renderer's GetMaterial() makes its own copy to differ).
    std::vector<Material> materials;

    Model& Part(ModelPart p) {
        parts.push_back(std::move(p));
        return *this;
    }
    Model& AddMaterial(const std::string& materialName, const Color& color, const Color& emission = Color::Black());

    // Adds the parts as children of `root`; every part reports visibility to `root`.
    // A part naming an unknown material or a later parent is an error naming the model and part.
    void BuildInto(GameObject& root) const;
    // A new object named after the model, built as above.
    GameObject& Instantiate(World& world, class Transform* parent = nullptr) const;
};

}  // namespace engine
