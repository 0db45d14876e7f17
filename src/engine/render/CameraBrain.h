#pragma once
// CameraBrain: on the real camera; shows the highest-priority live virtual camera, blending
// (ease in-out) from the previous view when the live one changes.
#include "engine/render/CameraState.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderScene;
class VirtualCamera;

class CameraBrain : public Component {
public:
    CameraBrain() = default;
    ~CameraBrain() override;

    // Seconds of a blend between two live cameras (0 = cut).
    float DefaultBlend() const { return _blendTime; }
    void SetDefaultBlend(float s) { _blendTime = std::max(s, 0.0f); }

    VirtualCamera* ActiveVirtualCamera() const { return _active; }
    bool IsBlending() const { return _blendElapsed < _blendDuration; }
    const CameraState& Output() const { return _output; }

    // Picks the live camera and moves its object (and Camera field of view) there.
    void UpdateRig(float dt);
    // The live camera among the scene's enabled ones: highest priority, newest on a tie.
    static VirtualCamera* PickLive(const RenderScene& scene);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    float _blendTime = 2.0f;
    VirtualCamera* _active = nullptr;
    CameraState _from;
    CameraState _output;
    float _blendElapsed = 0;
    float _blendDuration = 0;
    bool _everLive = false;  // the first live camera is cut to, not blended
    RenderScene* _scene = nullptr;
};

}  // namespace engine
