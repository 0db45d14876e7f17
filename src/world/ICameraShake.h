#pragma once
// ICameraShake: shakes the player's view for a moment (the camera rig implements it). The world's
// effects ask for it by this interface so they need not know the rig.
namespace game {

class ICameraShake {
public:
    virtual ~ICameraShake() = default;
    // Stops a running shake and starts this one.
    virtual void ShakeCamera(float amplitude, float frequency, float duration) = 0;
};

}  // namespace game
