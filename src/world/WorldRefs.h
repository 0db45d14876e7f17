#pragma once
// Object references of the world's layout documents: {"ref": "World/Locations/PORT/..."} paths,
// looked up from the referring object up to the root named by the first segment, then down by
// child names (so a document built under another one can point into it).
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace game {

engine::GameObject* FindByPath(engine::GameObject& from, const std::string& path);

// A list of {"ref": path} as objects; problems name the field and the item.
std::vector<engine::GameObject*> ObjectList(engine::FieldReader& f, engine::GameObject& self, const std::string& name);

template <typename T>
std::vector<T*> ComponentList(engine::FieldReader& f, engine::GameObject& self, const std::string& name) {
    return f.ComponentRefs<T>(name, [&self](const std::string& path) { return FindByPath(self, path); });
}

}  // namespace game
