#pragma once
// TweenFixture: a quiet world with its tween manager, stepped in frames of kFrame seconds.
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"

#include <gtest/gtest.h>

namespace engine {

inline constexpr double kFrame = 1.0 / 60.0;

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }

    // A float tween on `value`, targeted at it.
    TweenHandle Float(float& value, float end, float duration) {
        float* v = &value;
        return tweens.To([v] { return *v; }, [v](float x) { *v = x; }, end, duration, v);
    }

    World world;
    TweenManager& tweens = TweenManager::Of(world);
};

}  // namespace engine
