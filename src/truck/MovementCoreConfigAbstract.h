#pragma once
// MovementCoreConfigAbstract: the movement config a truck model config names (a file under the
// assets folder whose "Core" says which core it tunes): the arcade core's or the hover truck's
// tuning, and the core it builds over that tuning.
#include "core/utils/ContentReader.h"
#include "truck/MovementCoreConfig.h"
#include "truck/SciFiMovementCoreConfig.h"

#include <filesystem>
#include <memory>

namespace engine {
class Transform;
}

namespace game {

class IMovementCore;
class IPlayerInputService;
class TrashCollector;

class MovementCoreConfigAbstract {
public:
    enum class CoreType : int { MovementCore = 0, SciFiMovementCore = 1 };

    explicit MovementCoreConfigAbstract(MovementCoreConfig arcade = {}) : _type(CoreType::MovementCore), _arcade(arcade) {}
    explicit MovementCoreConfigAbstract(SciFiMovementCoreConfig sciFi) : _type(CoreType::SciFiMovementCore), _sciFi(sciFi) {}

    // "Core": "MovementCore" (also when left out) or "SciFiMovementCore", then that core's fields.
    static MovementCoreConfigAbstract Read(ContentReader& reader);
    // Throws naming the file and every problem.
    static MovementCoreConfigAbstract Load(const std::filesystem::path& file);

    CoreType Type() const { return _type; }
    // The tuning the core is built over (shared with it: upgrades overwrite its maximum speed).
    MovementCoreConfig& Arcade() { return _arcade; }
    SciFiMovementCoreConfig& SciFi() { return _sciFi; }

    // camera may be null (the joystick is read in world axes); the collector is read by the hover core only.
    std::unique_ptr<IMovementCore> CreateMovementCore(const IPlayerInputService& input, const engine::Transform* camera,
                                                      const TrashCollector& collector);

private:
    CoreType _type;
    MovementCoreConfig _arcade;
    SciFiMovementCoreConfig _sciFi;
};

}  // namespace game
