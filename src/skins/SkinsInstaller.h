#pragma once
// SkinsInstaller: the game scene's skin stands: hands the shop stand the skin shop and the player's
// truck models, and the toggle stand the truck models. It binds nothing; the shop itself
// (ISkinShop over the purchases) is an application service bound by the bootstrap.
#include "engine/scene/Installer.h"

namespace game {

class SkinsInstaller final : public engine::Installer {
public:
    // The stands' injectors: the player is required; the shop and the words are optional (a world
    // built for a test of something else has no purchases, and its shop stands stay empty).
    static void BindInjectors(engine::Container& container);
    void InstallBindings(engine::Container& container) override { BindInjectors(container); }
};

}  // namespace game
