#pragma once
// ModelFields: reads a low-poly model (materials and parts) from authored fields: a prefab's
// ComposedModel component or a model file of the game. Each bad entry is reported by its index.
#include "engine/render/Model.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class FieldReader;

// Called for each part before its unknown fields are reported, so a caller can read fields of
// its own beside the common ones.
using ModelPartFields = std::function<void(std::size_t index, FieldReader& part)>;

// "materials": [{"name", "color"?, "emission"?, "blend"?}], "parts": [{"name", "primitive",
// "position"?, "rotation"?, "scale"?, "material"?, "parent"?, "role"?}]; "primitive" "None" is an
// empty pivot, "parent" the index of an earlier part. A material's blend defaults to Transparent
// for a colour with alpha below 1. Leaves the record's own Finish() to the caller.
Model ReadModel(FieldReader& fields, const std::string& fallbackName, const ModelPartFields& partFields = {});

// "Box", "Sphere", ... (every PrimitiveType), for messages.
std::string PrimitiveNames();

}  // namespace engine
