/*
 * Copies authored fields one by one into a settings struct the caller already holds. The current
 * value of each setting goes in as the fallback, so defaults come from whatever the struct held
 * before the call. Bursts are the exception, because a present list replaces the old one.
 */
#include "engine/assets/ParticleFields.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {
// [min, max] or one number for both.
FloatRange ReadRange(FieldReader& f, const std::string& name, FloatRange fallback) {
    // The pair travels as a Vec2, with x as the minimum and y as the maximum, both in the fallback
    // and in the result.
    Vec2 range = f.Range(name, {fallback.min, fallback.max});
    return {range.x, range.y};
}
}  // namespace

void ReadParticleSettings(ParticleSettings& s, FieldReader& f) {
    s.duration = f.Float("duration", s.duration);
    s.looping = f.Bool("looping", s.looping);
    s.playOnAwake = f.Bool("playOnAwake", s.playOnAwake);
    s.useUnscaledTime = f.Bool("useUnscaledTime", s.useUnscaledTime);
    s.startLifetime = ReadRange(f, "startLifetime", s.startLifetime);
    s.startSpeed = ReadRange(f, "startSpeed", s.startSpeed);
    s.startSize = ReadRange(f, "startSize", s.startSize);
    s.startColor = f.ColorValue("startColor", s.startColor);
    s.endColor = f.ColorValue("endColor", s.endColor);
    s.endSizeFactor = f.Float("endSizeFactor", s.endSizeFactor);
    s.gravity = f.Vector3("gravity", s.gravity);
    s.drag = f.Float("drag", s.drag);
    s.rateOverTime = f.Float("rateOverTime", s.rateOverTime);
    if (f.Has("bursts")) {
        // Without this, authored bursts would be added to those already in the settings; an empty
        // list therefore leaves none.
        s.bursts.clear();
        for (FieldReader& b : f.Items("bursts")) {
            if (!b.Has("time") || !b.Has("count")) b.Problem("count", "a burst needs its \"time\" and \"count\"");
            float time = b.Float("time");
            int count = b.Int("count");
            b.Finish();
            // A burst with only one of its keys, such as a time of 0.5 and no count, is reported
            // above and dropped here.
            if (b.Has("time") && b.Has("count")) s.bursts.push_back({time, count});
        }
    }
    // Enum settings are updated in place through the reference instead of being returned.
    f.Enum("shape", s.shape);
    s.shapeRadius = f.Float("shapeRadius", s.shapeRadius);
    s.coneAngle = f.Float("coneAngle", s.coneAngle);
    s.boxSize = f.Vector3("boxSize", s.boxSize);
    f.Enum("space", s.space);
    s.maxParticles = f.Int("maxParticles", s.maxParticles);
    f.Enum("blend", s.blend);
}

}  // namespace engine
