/*
 * Moves a Vec3 along jump arcs, paths, shakes and punches, reading it through a getter and writing
 * it through a setter. Startup captures the start value and then lets the motion precompute its
 * end point, polyline or offsets. Render turns the eased progress e into a position from that
 * stored data alone, so nothing accumulates between frames and Startup has to run before the first
 * Render. The free functions at the end build a motion and hand its ownership to the TweenManager
 * along with the duration, target and owner.
 */
#include "engine/tweens/VectorTweens.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
Vec3 Snap(const Vec3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// Base of the Vec3 motions: reads the start value and writes through the setter.
class VectorMotion : public TweenBase {
public:
    VectorMotion(Vec3Getter get, Vec3Setter set) : _get(std::move(get)), _set(std::move(set)) {}

protected:
    // Without a getter the start stays at the origin. Prepare comes second because the overrides
    // build on _start.
    void Startup() override {
        if (_get) _start = _get();
        Prepare();
    }
    virtual void Prepare() {}
    // Unlike the getter, the setter is not checked: calling an empty std::function throws, so
    // callers must supply one.
    void Write(const Vec3& v) { _set(v); }

    Vec3Getter _get;
    Vec3Setter _set;
    Vec3 _start{0, 0, 0};
};

class JumpMotion final : public VectorMotion {
public:
    // A jump count below 1 is treated as one jump, so the arc formula has at least one parabola.
    JumpMotion(Vec3Getter get, Vec3Setter set, const Vec3& end, float power, int jumps, bool snapping)
        : VectorMotion(std::move(get), std::move(set)),
          _endParam(end),
          _power(power),
          _jumps(std::max(1, jumps)),
          _snapping(snapping) {}

protected:
    // _endParam is left untouched, so preparing again works from the original argument. With start
    // (1,0,0) and argument (2,0,0), the end is (3,0,0) when relative and (2,0,0) otherwise.
    void Prepare() override { _end = relative ? _start + _endParam : _endParam; }
    void Render(float e, int /*loop*/) override {
        Vec3 p = _start + (_end - _start) * e;
        // One parabola per jump, peaking at `power` above the straight line.
        float f = e * static_cast<float>(_jumps);
        // Progress within the current jump. With two jumps, e = 0.25 gives f = 0.5 and frac = 0.5,
        // and 4 * 0.5 * 0.5 = 1 lifts by the full power.
        float frac = f - std::floor(f);
        // An ease that overshoots leaves 0..1 and would begin an extra arc: one jump at e = 1.1
        // would be lifted by 0.36 * power. Outside the range only the straight line continues.
        if (e <= 0 || e >= 1) frac = 0;
        p.y += _power * 4.0f * frac * (1.0f - frac);
        Write(_snapping ? Snap(p) : p);
    }

private:
    Vec3 _endParam, _end{0, 0, 0};
    float _power;
    int _jumps;
    bool _snapping;
};

class PathMotion final : public VectorMotion {
public:
    PathMotion(Vec3Getter get, Vec3Setter set, std::vector<Vec3> points, PathType type)
        : VectorMotion(std::move(get), std::move(set)), _points(std::move(points)), _type(type) {}

protected:
    // Turns the points into a polyline with running lengths, so Render can look positions up by
    // distance for either path type.
    void Prepare() override {
        std::vector<Vec3> p;
        p.reserve(_points.size() + 1);
        p.push_back(_start);
        // Relative points are offsets from the start value, not from the point before them.
        for (const Vec3& q : _points) p.push_back(relative ? _start + q : q);
        _poly.clear();
        // Two points leave nothing to curve through, so they stay a straight line whatever the
        // type.
        if (_type == PathType::Linear || p.size() < 3) {
            _poly = p;
        } else {
            constexpr int kSub = 16;
            const std::size_t n = p.size();
            _poly.push_back(p[0]);
            for (std::size_t i = 0; i + 1 < n; ++i) {
                // Ends are mirrored so the curve starts and stops heading along its end segments.
                Vec3 p0 = i == 0 ? p[0] * 2.0f - p[1] : p[i - 1];
                Vec3 p1 = p[i], p2 = p[i + 1];
                Vec3 p3 = i + 2 < n ? p[i + 2] : p[n - 1] * 2.0f - p[n - 2];
                // Starts at 1 because t = 0 would repeat the previous segment's last vertex. Three
                // points give 1 + 2 * 16 = 33 vertices.
                for (int s = 1; s <= kSub; ++s) {
                    float t = static_cast<float>(s) / kSub, t2 = t * t, t3 = t2 * t;
                    // Uniform Catmull-Rom: at t = 1 the terms reduce to p2, so the curve passes
                    // through the given points exactly.
                    _poly.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                            (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
                }
            }
        }
        _lengths.assign(_poly.size(), 0.0f);
        // _lengths[i] is the distance from the start to vertex i, so it never decreases, which the
        // binary search in Render needs.
        for (std::size_t i = 1; i < _poly.size(); ++i) _lengths[i] = _lengths[i - 1] + glm::length(_poly[i] - _poly[i - 1]);
    }
    void Render(float e, int /*loop*/) override {
        // A lone point or coinciding points have no length to divide by: hold the first vertex
        // until e reaches 1, then write the last.
        if (_poly.size() < 2 || _lengths.back() <= 0) {
            if (!_poly.empty()) Write(e >= 1 ? _poly.back() : _poly.front());
            return;
        }
        // Clamping keeps an overshooting ease on the path instead of running past its ends.
        const float d = std::clamp(e, 0.0f, 1.0f) * _lengths.back();
        // Searching from the second entry keeps i - 1 valid. With lengths 0, 3, 7 and e = 0.5, d
        // is 3.5, i is 2 and f is 0.5 / 4 = 0.125.
        auto it = std::lower_bound(_lengths.begin() + 1, _lengths.end(), d);
        if (it == _lengths.end()) --it;
        const std::size_t i = static_cast<std::size_t>(it - _lengths.begin());
        const float seg = _lengths[i] - _lengths[i - 1];
        const float f = seg > 0 ? (d - _lengths[i - 1]) / seg : 1.0f;
        Write(_poly[i - 1] + (_poly[i] - _poly[i - 1]) * f);
    }

private:
    std::vector<Vec3> _points;
    PathType _type;
    std::vector<Vec3> _poly;
    std::vector<float> _lengths;
};

class ShakeMotion final : public VectorMotion {
public:
    ShakeMotion(Random& rng, Vec3Getter get, Vec3Setter set, float duration, const Vec3& strength, int vibrato, float randomness,
                bool snapping, bool fadeOut)
        : VectorMotion(std::move(get), std::move(set)),
          _rng(&rng),
          _strength(strength),
          _randomness(randomness),
          _snapping(snapping),
          _fadeOut(fadeOut) {
        // Number of steps between offsets: vibrato 10 over 0.5 seconds gives 5. The minimum of 2
        // leaves at least one random offset between the two zero ends.
        _count = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * duration)));
    }

protected:
    void Prepare() override {
        // One entry more than the steps. The first and last stay zero, which makes the shake begin
        // and end at the start value.
        _offsets.assign(static_cast<std::size_t>(_count) + 1, Vec3(0, 0, 0));
        const float k = std::clamp(_randomness, 0.0f, 180.0f) / 180.0f;
        Vec3 dir = _rng->OnUnitSphere();
        for (int i = 1; i < _count; ++i) {
            Vec3 r = _rng->OnUnitSphere();
            // k blends between straight back (0) and a fully random direction (1). The default
            // randomness of 90 gives k = 0.5.
            Vec3 next = i == 1 ? r : -dir * (1.0f - k) + r * k;
            // The two parts can nearly cancel, and normalising a zero-length vector would give
            // NaN.
            if (glm::length(next) < 1e-4f) next = r;
            dir = glm::normalize(next);
            const float fade = _fadeOut ? 1.0f - static_cast<float>(i) / _count : 1.0f;
            // Strength multiplies per axis, so an axis with zero strength does not move. With 5
            // steps the fade runs 0.8, 0.6, 0.4, 0.2.
            _offsets[static_cast<std::size_t>(i)] = dir * _strength * fade;
        }
    }
    void Render(float e, int /*loop*/) override {
        const float x = std::clamp(e, 0.0f, 1.0f) * _count;
        // At e = 1, x equals _count. Capping i keeps i + 1 inside the array and makes f = 1, which
        // lands on the final zero offset.
        int i = std::min(static_cast<int>(x), _count - 1);
        float f = x - i;
        Vec3 off = _offsets[i] + (_offsets[i + 1] - _offsets[i]) * f;
        Vec3 p = _start + off;
        Write(_snapping ? Snap(p) : p);
    }

private:
    // Borrowed, not owned: it is used in Prepare, so the generator must still exist when the tween
    // starts.
    Random* _rng;
    Vec3 _strength;
    float _randomness;
    bool _snapping, _fadeOut;
    int _count;
    std::vector<Vec3> _offsets;
};

class PunchMotion final : public VectorMotion {
public:
    PunchMotion(Vec3Getter get, Vec3Setter set, const Vec3& punch, int vibrato, float elasticity)
        : VectorMotion(std::move(get), std::move(set)),
          _punch(punch),
          _vibrato(std::max(1, vibrato)),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

protected:
    void Render(float e, int /*loop*/) override {
        // Writes the exact start value at the ends, free of rounding in the sine, and ignores an
        // ease that overshoots.
        if (e <= 0 || e >= 1) {
            Write(_start);
            return;
        }
        // The sine makes _vibrato half swings while 1 - e shrinks them. With vibrato 1, e = 0.5
        // gives s = 1 and an offset of half the punch.
        float s = std::sin(3.14159265358979f * static_cast<float>(_vibrato) * e);
        // Negative half swings go past the start, away from the punch. Elasticity 0 flattens them,
        // 1 keeps them whole.
        if (s < 0) s *= _elasticity;
        Write(_start + _punch * ((1.0f - e) * s));
    }

private:
    Vec3 _punch;
    int _vibrato;
    float _elasticity;
};

}  // namespace

TweenHandle JumpTo(TweenManager& m, Vec3Getter get, Vec3Setter set, const Vec3& end, float power, int jumps, float duration,
                   bool snapping, const void* target, const GameObject* owner) {
    return m.Add(std::make_unique<JumpMotion>(std::move(get), std::move(set), end, power, jumps, snapping), duration, target,
                 owner);
}

TweenHandle PathThrough(TweenManager& m, Vec3Getter get, Vec3Setter set, std::vector<Vec3> points, float duration, PathType type,
                        const void* target, const GameObject* owner) {
    return m.Add(std::make_unique<PathMotion>(std::move(get), std::move(set), std::move(points), type), duration, target, owner);
}

TweenHandle ShakeAround(TweenManager& m, Random& rng, Vec3Getter get, Vec3Setter set, float duration, const Vec3& strength,
                        int vibrato, float randomness, bool snapping, bool fadeOut, const void* target, const GameObject* owner) {
    // The duration is needed twice: the motion sizes its offset table with it, and the manager
    // receives it for the tween itself.
    return m.Add(std::make_unique<ShakeMotion>(rng, std::move(get), std::move(set), duration, strength, vibrato, randomness,
                                               snapping, fadeOut),
                 duration, target, owner);
}

TweenHandle PunchAround(TweenManager& m, Vec3Getter get, Vec3Setter set, const Vec3& punch, float duration, int vibrato,
                        float elasticity, const void* target, const GameObject* owner) {
    return m.Add(std::make_unique<PunchMotion>(std::move(get), std::move(set), punch, vibrato, elasticity), duration, target,
                 owner);
}

}  // namespace engine
