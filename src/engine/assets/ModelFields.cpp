/*
 * Builds a Model from two authored lists, materials first and then parts. A material without a
 * name is reported and dropped, while a part with an unknown primitive is reported and kept. Each
 * entry is finished after its last field is read, for parts after the caller's hook.
 */
#include "engine/assets/ModelFields.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/NamedEnum.h"

#include <optional>
#include <utility>

namespace engine {

std::string PrimitiveNames() {
    std::string s;
    for (PrimitiveType t : EnumMembers<PrimitiveType>()) s += (s.empty() ? "" : ", ") + std::string(EnumName(t));
    return s;
}

Model ReadModel(FieldReader& f, const std::string& fallbackName, const ModelPartFields& partFields) {
    Model model;
    model.name = f.String("name", fallbackName);
    for (FieldReader& m : f.Items("materials")) {
        if (!m.Has("name")) m.Problem("name", "a material needs a name");
        std::string name = m.String("name");
        Color color = m.ColorValue("color", Color::White());
        Color emission = m.ColorValue("emission", Color::Black());
        // Stays empty when no blend is authored; SetBlend() is then not called and the material
        // keeps what AddMaterial() gave it.
        std::optional<BlendMode> blend;
        if (m.Has("blend")) {
            // The starting value follows alpha: 0.5 gives Transparent, 1 gives Opaque.
            BlendMode b = color.a < 1.0f ? BlendMode::Transparent : BlendMode::Opaque;
            m.Enum("blend", b);
            blend = b;
        }
        // Comes before the skip below, so a nameless material is finished too.
        m.Finish();
        if (name.empty()) continue;
        model.AddMaterial(name, color, emission);
        if (blend) model.materials.back().SetBlend(*blend);
    }
    std::size_t index = 0;
    for (FieldReader& p : f.Items("parts")) {
        ModelPart part;
        part.name = p.String("name");
        if (p.Has("primitive")) {
            const std::string primitive = p.String("primitive");
            if (primitive == "None") {
                part.mesh = false;
            } else if (std::optional<PrimitiveType> type = ParseEnum<PrimitiveType>(primitive)) {
                part.primitive = *type;
            } else {
                p.Problem("primitive", "expected None or one of " + PrimitiveNames());
            }
        }
        part.position = p.Vector3("position", part.position);
        part.euler = p.Vector3("rotation", part.euler);
        part.scale = p.Vector3("scale", part.scale);
        part.material = p.String("material");
        part.parent = p.Int("parent", part.parent);
        part.role = p.String("role");
        if (partFields) partFields(index, p);
        p.Finish();
        // Entries with problems are pushed as well; dropping one would shift the positions that
        // later `parent` indexes refer to.
        model.parts.push_back(std::move(part));
        ++index;
    }
    return model;
}

}  // namespace engine
