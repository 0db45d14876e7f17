/*
 * Holds particle settings by name, one store per World, created by the first Of() call. Load()
 * fills it from a JSON object whose keys are the preset names, and Get() returns a copy.
 */
#include "engine/assets/ParticlePresets.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/ParticleFields.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

ParticlePresets& ParticlePresets::Of(World& world) {
    if (ParticlePresets* p = world.GetSystem<ParticlePresets>()) return *p;
    return world.OwnSystem(std::make_unique<ParticlePresets>());
}

std::vector<std::string> ParticlePresets::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    std::vector<std::string> problems = reader.Problems();
    ContentNode root = reader.Root();
    // IsObject() adds its complaint to the reader, so the list copied above is out of date and
    // must be fetched again.
    if (reader.Ok() && !root.IsObject()) problems = reader.Problems();
    if (!problems.empty()) return problems;
    const nlohmann::json& doc = *root.Value();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "_doc") continue;
        ParticleSettings settings;
        FieldReader fields(&it.value(), reader.Name() + ": " + it.key(), {}, problems);
        ReadParticleSettings(settings, fields);
        fields.Finish();
        // Stored even if fields had problems; a name loaded earlier is replaced.
        _presets[it.key()] = std::move(settings);
    }
    return problems;
}

ParticleSettings ParticlePresets::Get(const std::string& name) const {
    _requested.insert(name);
    if (auto it = _presets.find(name); it != _presets.end()) return it->second;
    // insert() reports true only for a new name, which limits the warning to one per name.
    if (_reported.insert(name).second)
        Log::Warning("[ParticlePresets] No preset \"{}\" (is {} loaded?); the effect plays nothing", name, FileName);
    ParticleSettings silent;
    silent.playOnAwake = false;
    silent.rateOverTime = 0;
    return silent;
}

}  // namespace engine
