#pragma once
// CameraInstaller: the game scene's camera rig: hands the rig the player, the locations, the
// dialogs and the see-through adjuster of the main camera, and offers the rig as the scene's
// ICameraShake (the hit feedback shakes the view through it).
#include "engine/scene/Installer.h"

namespace game {

class CameraController;
class OverlappingObjectsTransparencyAdjuster;

class CameraInstaller final : public engine::Installer {
public:
    // The rig's injector: the player is required; the locations, the dialogs and the adjuster are
    // optional.
    static void BindInjectors(engine::Container& container, OverlappingObjectsTransparencyAdjuster* adjuster);
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game
