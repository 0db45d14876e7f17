/*
 * Looks up named floats with find, so reading an unknown name adds no entry.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? fallback : it->second;
}

}  // namespace engine
