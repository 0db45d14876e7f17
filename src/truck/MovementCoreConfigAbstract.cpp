/*
 * Picks the arcade or hover tuning by the "Core" field of a movement config, then builds the core
 * that matches it. Load runs Read to the end before it throws, so one error can carry several
 * problems.
 */
#include "truck/MovementCoreConfigAbstract.h"

#include "truck/MovementCore.h"
#include "truck/SciFiMovementCore.h"

namespace game {

MovementCoreConfigAbstract MovementCoreConfigAbstract::Read(ContentReader& reader) {
    ContentNode root = reader.Root();
    const std::string core = root.Has("Core") ? root.Field("Core").AsString(false) : "MovementCore";
    if (core == "SciFiMovementCore") return MovementCoreConfigAbstract(SciFiMovementCoreConfig::Read(reader));
    // A wrong name is noted and reading goes on as arcade, so the remaining fields are still
    // checked.
    if (core != "MovementCore") root.Field("Core").Problem("expected MovementCore or SciFiMovementCore");
    return MovementCoreConfigAbstract(MovementCoreConfig::Read(reader));
}

MovementCoreConfigAbstract MovementCoreConfigAbstract::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    MovementCoreConfigAbstract c = Read(reader);
    reader.ThrowIfProblems();
    return c;
}

std::unique_ptr<IMovementCore> MovementCoreConfigAbstract::CreateMovementCore(const IPlayerInputService& input,
                                                                              const engine::Transform* camera,
                                                                              const TrashCollector& collector) {
    if (_type == CoreType::SciFiMovementCore) return std::make_unique<SciFiMovementCore>(_sciFi, input, camera, collector);
    // The core holds a reference to _arcade, so this config must outlive it and stay in place.
    return std::make_unique<MovementCore>(_arcade, input, camera);
}

}  // namespace game
