#pragma once
// Time: the frame's clocks as the loop sees them (read-only for the game).
namespace engine {

struct Time {
    float deltaTime = 0;           // scaled seconds of this frame (or of this fixed step inside one)
    float unscaledDeltaTime = 0;   // real seconds of this frame
    float fixedDeltaTime = 0.02f;  // length of one fixed step
    float timeScale = 1.0f;
    double time = 0;                  // scaled seconds since start
    double unscaledTime = 0;          // real seconds since start
    double realtimeSinceStartup = 0;  // same as unscaledTime
    double timeSinceLevelLoad = 0;    // scaled seconds since the last scene load
    long long frameCount = 0;
    bool inFixedStep = false;
    float frameDeltaTime = 0;  // scaled frame delta, also valid inside a fixed step
};

}  // namespace engine
