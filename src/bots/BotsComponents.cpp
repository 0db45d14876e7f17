/*
 * Registers BotsInstaller as a scene component whose config field names the balance table, with
 * BotsConfig::FileName as the default.
 */
#include "bots/BotsComponents.h"

#include "bots/BotsInstaller.h"
#include "engine/assets/ComponentRegistry.h"

namespace game {

void RegisterBotsComponents(engine::ComponentRegistry& r) {
    r.Register<BotsInstaller>("BotsInstaller", [](BotsInstaller& i, engine::FieldReader& f) {
        i.SetConfigFile(f.String("config", BotsConfig::FileName));
    });
}

}  // namespace game
