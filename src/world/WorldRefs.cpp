#include "world/WorldRefs.h"

#include "engine/scene/Transform.h"

#include <sstream>

namespace game {

// Finds an object of the same document by its path ("World/Locations/CANYON"): up from `from` to
// the ancestor named like the first segment, then down by child names.
engine::GameObject* FindByPath(engine::GameObject& from, const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string s; std::getline(ss, s, '/');) parts.push_back(s);
    if (parts.empty()) return nullptr;
    engine::Transform* t = &from.transform();
    while (t && t->gameObject().Name() != parts[0]) t = t->Parent();
    for (std::size_t i = 1; t && i < parts.size(); ++i) {
        engine::Transform* next = nullptr;
        for (std::size_t c = 0; c < t->ChildCount() && !next; ++c)
            if (t->GetChild(c)->gameObject().Name() == parts[i]) next = t->GetChild(c);
        t = next;
    }
    return t ? &t->gameObject() : nullptr;
}

// A list of {"ref": path} as objects; problems name the field and the item.
std::vector<engine::GameObject*> ObjectList(engine::FieldReader& f, engine::GameObject& self, const std::string& name) {
    return f.Objects(name, [&self](const std::string& path) { return FindByPath(self, path); });
}

}  // namespace game
