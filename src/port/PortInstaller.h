#pragma once
// PortInstaller: the game scene's container yard: hands each cranes controller the locations, so
// the trash collected in the port counts towards its next layout switch. It binds nothing.
#include "engine/scene/Installer.h"

namespace game {

class PortInstaller final : public engine::Installer {
public:
    // The yard's injector: the locations are optional (a yard built without them never switches on
    // its own; a test drives it directly).
    static void BindInjectors(engine::Container& container);
    void InstallBindings(engine::Container& container) override { BindInjectors(container); }
};

}  // namespace game
