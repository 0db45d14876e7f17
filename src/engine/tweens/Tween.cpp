/*
 * Turns a position on a tween's own timeline into a loop number and an eased progress, then shows
 * it through the subclass's Render. GotoTime waits out the delay, runs Startup once, reports the
 * loops it crossed and returns true at the end. _lastLoop carries the loop number between calls,
 * so a step can tell which boundaries it passed.
 */
#include "engine/tweens/Tween.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenBase::SetOwner(const GameObject* object) { owner = object ? object->Handle() : ObjectHandle{}; }

bool TweenBase::OwnerAlive(const World& world) const { return !owner || world.IsAlive(owner); }

float TweenBase::Eased(double legPos, int loopIndex) const {
    float p = static_cast<float>(legPos);
    if (loopType == LoopType::Yoyo && (loopIndex & 1)) p = 1.0f - p;
    float e = EvaluateEase(ease, p, easeParam1, easeParam2);
    return ClampsEase() ? std::clamp(e, 0.0f, 1.0f) : e;
}

bool TweenBase::GotoTime(double t, TweenManager& manager) {
    elapsed = t;
    if (t < delay) {
        // Only a sequence playing backwards brings a started tween back before its delay.
        if (started) Render(Eased(0.0, 0), 0);
        return false;
    }
    if (!started) {
        started = true;
        _lastLoop = 0;
        Startup();
        manager.Call(onStart, "OnStart");
    }
    const double tt = t - delay;
    bool end = false;
    int loop = 0;
    double legPos = 1.0;
    if (duration <= 0) {
        loop = IsEndless() ? 0 : loops - 1;
        end = true;
    } else if (!IsEndless() && tt >= static_cast<double>(duration) * loops - kTweenEpsilon) {
        // legPos keeps its initial 1.0 here. In a Yoyo of 2 loops the last loop is 1, where Eased
        // mirrors 1.0 to 0.
        loop = loops - 1;
        end = true;
    } else {
        double q = tt / duration;
        double whole = std::floor(q);
        // Endless tweens keep the loop number in range for years of play.
        if (whole > 1e9) whole = std::fmod(whole, 2e8);
        loop = static_cast<int>(whole);
        // With delay 0.5, duration 2 and t = 5.5, tt is 5 and q is 2.5: loop 2, halfway through.
        legPos = q - std::floor(q);
    }
    if (loop > _lastLoop) {
        // Going from loop 0 to 3 reports 0, 1 and 2; a huge step reports just the latest 1000.
        const int crossed = std::min(loop - _lastLoop, 1000);
        for (int k = loop - crossed; k < loop; ++k) {
            if (NeedsLoopBoundaries()) Render(Eased(1.0, k), k);
            manager.Call(onStepComplete, "OnStepComplete");
            if (NeedsLoopBoundaries()) BeginLoop(k + 1, manager);
        }
    }
    _lastLoop = loop;
    Render(Eased(legPos, loop), loop);
    if (end) manager.Call(onStepComplete, "OnStepComplete");
    manager.Call(onUpdate, "OnUpdate");
    return end;
}

void TweenBase::GotoLoopEnd(TweenManager& manager) {
    // Raising the time to at least the delay gets GotoTime past its early return, so Startup has
    // run before Render.
    if (!started) GotoTime(std::max<double>(elapsed, delay), manager);
    Render(Eased(1.0, _lastLoop), _lastLoop);
    manager.Call(onUpdate, "OnUpdate");
}

void TweenBase::RenderStart() {
    if (!started) return;
    _lastLoop = 0;
    Render(Eased(0.0, 0), 0);
}

}  // namespace engine
