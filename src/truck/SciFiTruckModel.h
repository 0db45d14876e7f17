#pragma once
// SciFiTruckModel: the hovering sci-fi truck's model: no wheels and no skins; it points its
// scanner beams at the trash the truck collects.
#include "engine/scene/Component.h"
#include "truck/ITruckModel.h"

namespace game {

class SciFiCollectorScannerController;

class SciFiTruckModel final : public engine::Component, public ITruckModel {
public:
    void SetScannerController(SciFiCollectorScannerController* scanners) { _scanners = scanners; }
    void Awake() override;

    engine::Transform& ModelTransform() override { return transform(); }
    engine::GameObject& ModelObject() override { return gameObject(); }
    TruckSkinType CurrentSkinType() const override { return TruckSkinType::DEFAULT; }
    // Binds the scanners to the collector agent of the truck this model sits on.
    void Setup(MovementCoreAgent* agent, TruckSkinType skinType) override;
    void SetSkin(TruckSkinType) override {}
    void AnimateDeath() override {}
    void PlayAppearingEffect(const engine::Vec3&) override {}
    void RestoreWhole() override {}
    bool IsWrecked() const override { return false; }

    SciFiCollectorScannerController* Scanners() const { return _scanners; }

private:
    SciFiCollectorScannerController* _scanners = nullptr;
};

}  // namespace game
