#pragma once
// GlEffectRenderer: particles (camera-facing quads), trails (ribbons) and debug lines, built on
// the CPU each frame into one streaming vertex buffer.
#include "engine/base/Math.h"
#include "window/GlProgram.h"

#include <string>
#include <vector>

namespace engine {
class RenderScene;
class Camera;
struct DebugLines;
}  // namespace engine

namespace engine::window {

class GlEffectRenderer {
public:
    GlEffectRenderer() = default;
    GlEffectRenderer(const GlEffectRenderer&) = delete;
    GlEffectRenderer& operator=(const GlEffectRenderer&) = delete;
    ~GlEffectRenderer();

    bool Initialize(std::string& error);
    // Blended, depth-tested, no depth writes; returns draw calls issued.
    int DrawEffects(RenderScene& scene, const Camera& camera, const Mat4& viewProjection);
    int DrawLines(const DebugLines& lines, const Mat4& viewProjection);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };
    struct LineVertex {
        Vec3 position;
        Vec4 color;
    };
    void Upload(const void* data, std::size_t bytes);

    GlProgram _effectProgram;
    GlProgram _lineProgram;
    unsigned _vao = 0, _vbo = 0;
    unsigned _lineVao = 0;
    std::size_t _capacity = 0;
    std::vector<Vertex> _vertices;
    std::vector<LineVertex> _lineVertices;
};

}  // namespace engine::window
