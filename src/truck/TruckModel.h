#pragma once
// TruckModel: one visible truck model: binds its wheels, drift effect and body roll to the movement
// core, paints itself with a skin (a colour set per paint slot), and flies apart when the truck dies.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "truck/ITruckModel.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace game {

class DriftEffect;
class ModelAnimator;
class WheelsAnimator;

class TruckModel final : public engine::Component, public ITruckModel {
public:
    // Paint slots a skin colours; renderers outside the slots (glass, tyres) keep their colour.
    enum class PaintSlot : int { Body = 0, Trim = 1, Accent = 2 };
    static constexpr int PaintSlotCount = 3;

    struct Skin {
        TruckSkinType Type = TruckSkinType::DEFAULT;
        engine::Color Colors[PaintSlotCount];
    };

    // ---- authored (by the model builder) ----
    void SetWheelsAnimator(WheelsAnimator* wheels) { _wheels = wheels; }
    void SetDriftEffect(DriftEffect* drift) { _drift = drift; }
    void SetTruckPhysics(engine::GameObject* physics) { _truckPhysics = physics; }
    void SetAppearingEffect(engine::ObjectBuilder effect) { _appearingEffect = std::move(effect); }
    void AddSkin(const Skin& skin) { _skins.push_back(skin); }
    void AddPaintedRenderer(engine::MeshRenderer& renderer, PaintSlot slot) { _painted.push_back({&renderer, slot}); }

    void Awake() override;
    void OnDestroy() override;

    // ITruckModel
    engine::Transform& ModelTransform() override { return transform(); }
    engine::GameObject& ModelObject() override { return gameObject(); }
    TruckSkinType CurrentSkinType() const override { return _currentSkin; }
    void Setup(MovementCoreAgent* agent, TruckSkinType skinType) override;
    // Throws std::invalid_argument when the model has no such skin.
    void SetSkin(TruckSkinType type) override;
    void AnimateDeath() override;
    void PlayAppearingEffect(const engine::Vec3& endPosition) override;
    void RestoreWhole() override;
    bool IsWrecked() const override { return _wrecked; }

    const std::vector<Skin>& Skins() const { return _skins; }
    WheelsAnimator* Wheels() const { return _wheels; }
    engine::GameObject* TruckPhysics() const { return _truckPhysics; }

private:
    struct Painted {
        engine::MeshRenderer* renderer;
        PaintSlot slot;
    };
    // The pose and layer of every object below the model as built, to undo a death.
    struct RestPose {
        engine::GameObject* object;
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 scale;
        int layer;
    };
    void RecordRestPoses();

    WheelsAnimator* _wheels = nullptr;
    DriftEffect* _drift = nullptr;
    engine::GameObject* _truckPhysics = nullptr;
    engine::ObjectBuilder _appearingEffect;
    std::vector<Skin> _skins;
    std::vector<Painted> _painted;
    std::vector<RestPose> _restPoses;
    TruckSkinType _currentSkin = TruckSkinType::DEFAULT;
    bool _wrecked = false;
};

}  // namespace game
