// Fuzzes scene and prefab documents: the input is one document ({"objects": [...]} builds as a
// scene, anything else as a prefab), built with every component type of the game into a scratch
// world and torn down again, as --check-data and the scene loader do with the real files.
#include "boot/BootComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
const engine::ComponentRegistry& Registry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        game::RegisterBootComponents(r);
        return r;
    }();
    return registry;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    (void)Registry();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return -1;  // malformed JSON is the asset store's concern, fuzzed elsewhere
    std::vector<std::string> problems;
    engine::World world;
    for (const char* clip : {"click", "coin", "collect", "sell", "engine_loop", "music_loop"})
        engine::AudioSystem::Of(world).AddClip(engine::AudioClip(clip, {}));
    try {
        if (doc.is_object() && doc.contains("objects")) {
            engine::Scene& scene = world.Scenes().CreateScene("fuzz");
            engine::SceneDocument::BuildScene(world, Registry(), doc, "fuzz.json", scene, problems);
        } else {
            engine::SceneDocument::BuildPrefab(world, Registry(), doc, "fuzz.json", nullptr, nullptr, problems);
        }
    } catch (const std::exception&) {
        // A document the builder refuses as a whole; the loader reports it the same way.
    }
    return 0;
}
