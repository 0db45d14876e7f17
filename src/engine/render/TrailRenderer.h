#pragma once
// TrailRenderer: a ribbon left behind by a moving object (tyre tracks), points fading over `time`.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <deque>

namespace engine {

class TrailRenderer : public Component {
public:
    struct Point {
        Vec3 position;
        double born;  // game time of the sample
    };

    TrailRenderer() = default;
    ~TrailRenderer() override;

    // New points are added only while emitting; old ones fade out either way.
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool e) { _emitting = e; }
    float Time() const { return _time; }  // seconds a point stays
    void SetTime(float seconds) { _time = std::max(seconds, 0.0f); }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidths(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    const Color& StartColor() const { return _startColor; }
    const Color& EndColor() const { return _endColor; }
    void SetColors(const Color& start, const Color& end) {
        _startColor = start;
        _endColor = end;
    }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float d) { _minVertexDistance = d; }
    // Lie flat on the ground (tyre tracks) instead of facing the camera.
    bool FlatOnGround() const { return _flat; }
    void SetFlatOnGround(bool f) { _flat = f; }
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode b) { _blend = b; }

    void Clear() { _points.clear(); }
    // Oldest first; the live head is the object's position.
    const std::deque<Point>& Points() const { return _points; }
    double Now() const { return _now; }

    // Samples the object's position and drops expired points (called by the render scene).
    void Sample(double now);
    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<Point> _points;
    bool _emitting = true;
    bool _flat = false;
    float _time = 2.0f;
    float _startWidth = 0.4f;
    float _endWidth = 0.0f;
    Color _startColor{0.15f, 0.13f, 0.12f, 0.6f};
    Color _endColor{0.15f, 0.13f, 0.12f, 0.0f};
    float _minVertexDistance = 0.2f;
    BlendMode _blend = BlendMode::Transparent;
    double _now = 0;
    class RenderScene* _scene = nullptr;
};

}  // namespace engine
