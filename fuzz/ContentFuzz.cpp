// Fuzzes every authored JSON kind. The input's first line names the kind by its file under the
// assets folder (e.g. "economy/experience.json", "audio/coin.json"); the rest is the document.
// Whatever the document holds, a reader reports problems or throws one of the game's own
// errors: anything else (a crash, a sanitizer report, another exception type) is a find.
#include "core/utils/ContentReader.h"
#include "economy/ExperienceData.h"
#include "economy/TruckUpgradesData.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "trash/TrashCatalog.h"
#include "truck/ModelControllerConfig.h"
#include "truck/MovementCoreConfig.h"
#include "uikit/DialogConfig.h"
#include "world/HomeArea.h"
#include "world/SpawnerConfigs.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Reader = std::function<void(std::string_view text, const std::string& name)>;

// Splits each input at its first newline into a name and a document, picks a reader from a table
// by the name's prefix and runs the document through it. Most readers share a wrapper around
// ContentReader; the others parse the text directly or go through a scratch file. The real trash
// catalogue is loaded once at start-up and kept, because the spawner reader needs it as a second
// input.
const game::TrashCatalog& RealCatalog() {
    static const game::TrashCatalog catalog = game::TrashCatalog::Load(std::filesystem::path(JH_ASSETS_DIR) / "trash/trash.json");
    return catalog;
}

// Turns a function that takes a ContentReader into one that takes raw text. The returned closure
// holds its own copy of that function, and it asks for the problems at the end so that this path
// is run as well.
template <typename F>
Reader ThroughContentReader(F read) {
    return [read](std::string_view text, const std::string& name) {
        auto reader = game::ContentReader::FromText(text, name);
        read(reader);
        (void)reader.Problems();
    };
}

// The catalogue is read from a folder; the fuzzed one is written to a scratch folder of its own.
void ReadCatalog(std::string_view text, const std::string&) {
    // The process id keeps fuzzers running side by side out of each other's files. The path is
    // built once, while the file in it is overwritten by each input.
    static const auto dir = std::filesystem::temp_directory_path() / ("jh-fuzz-catalog-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // Binary mode writes the bytes as they are. The inner scope closes the stream, so the
        // whole document is on disk before the store reads it.
        std::ofstream out(dir / "catalog.json", std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    engine::AssetStore store(dir);
    std::vector<std::string> problems;
    store.LoadCatalog(&problems);
    // Looks up every entry by its own id, so the lookup also runs on whatever the document
    // produced.
    for (const auto& e : store.Entries()) (void)store.Find(e->id);
}

// Names are matched by prefix: an entry ending in a slash takes a whole folder, so
// "audio/coin.json" goes to "audio/". No prefix begins with another, so a name fits one entry at
// most.
const std::vector<std::pair<std::string, Reader>>& Kinds() {
    static const std::vector<std::pair<std::string, Reader>> kinds = {
        {"economy/experience.json", ThroughContentReader([](game::ContentReader& r) { game::ExperienceData::Read(r); })},
        {"economy/truck_upgrades.json", ThroughContentReader([](game::ContentReader& r) { game::TruckUpgradesData::Read(r); })},
        {"trash/trash.json", ThroughContentReader([](game::ContentReader& r) { game::TrashCatalog::Read(r); })},
        {"truck/movement.json", ThroughContentReader([](game::ContentReader& r) { game::MovementCoreConfig::Read(r); })},
        {"truck/models.json", ThroughContentReader([](game::ContentReader& r) { game::ModelControllerConfig::Read(r); })},
        {"ui/dialog_config.json", ThroughContentReader([](game::ContentReader& r) { game::DialogConfig::Read(r); })},
        {"world/home_area.json", ThroughContentReader([](game::ContentReader& r) { game::HomeAreaLayout::Read(r); })},
        {"world/spawners.json",
         ThroughContentReader([](game::ContentReader& r) { game::SpawnerConfigs::Read(r, RealCatalog()); })},
        {"physics/layers.json", [](std::string_view text, const std::string& name) { engine::PhysicsLayers::Parse(text, name); }},
        {"animators/", [](std::string_view text, const std::string& name) { engine::AnimatorController::Parse(text, name); }},
        {"audio/", [](std::string_view text,
                      const std::string& name) { engine::AudioClip::FromRecipe(name, nlohmann::json::parse(text)); }},
        {"catalog.json", ReadCatalog},
    };
    return kinds;
}

}  // namespace

// Runs once before the first input, so loading the real catalogue is not charged to an input and
// its errors are not caught as if the input had caused them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    (void)RealCatalog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    // libFuzzer keeps an input out of the corpus when the result is -1.
    if (newline == std::string_view::npos) return -1;  // not in the corpus' shape
    const std::string name(input.substr(0, newline));
    // A view into the fuzzer's buffer, valid for this call only. It is empty when the newline is
    // the last byte, and the reader then gets an empty document.
    const std::string_view text = input.substr(newline + 1);
    const auto& kinds = Kinds();
    const Reader* reader = nullptr;
    for (const auto& [prefix, read] : kinds)
        if (name.rfind(prefix, 0) == 0) reader = &read;
    // An unknown name still reaches a reader, chosen by its hash, so inputs with a mutated first
    // line are not wasted. The same name picks the same reader within a run.
    if (!reader) reader = &kinds[std::hash<std::string>{}(name) % kinds.size()].second;
    // invalid_argument and out_of_range need handlers of their own, as they derive from
    // logic_error and not from runtime_error. Other types, such as bad_alloc, leave this function
    // and stop the fuzzer.
    try {
        (*reader)(text, name);
    } catch (const game::ContentError&) {
    } catch (const nlohmann::json::exception&) {
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    } catch (const std::runtime_error&) {
    }
    return 0;
}
