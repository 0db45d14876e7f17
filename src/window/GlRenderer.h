#pragma once
// GlRenderer: draws a render scene with OpenGL 3.3: instanced lit meshes grouped by mesh and
// texture, a directional shadow map, fog, then transparent meshes, effects and debug lines.
#include "engine/base/Math.h"
#include "engine/render/Frustum.h"
#include "window/GlEffectRenderer.h"
#include "window/GlProgram.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class RenderScene;
class Mesh;
class Texture;
class MeshRenderer;
class Camera;
struct DebugLines;
}  // namespace engine

namespace engine::window {

class GlRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int instances = 0;  // mesh renderers drawn in the main pass
        int shadowCasters = 0;
        double collectMilliseconds = 0;  // CPU time to cull, sort, batch and upload instances
        double submitMilliseconds = 0;   // CPU time of Render() (with a software driver this includes rasterising)
    };

    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Needs a current GL 3.3 context; false (with `error`) when the shaders do not build.
    bool Initialize(std::string& error);
    // Draws into the bound framebuffer of `sizePx`; `debug` lines are drawn when given.
    void Render(RenderScene& scene, Vec2 sizePx, const DebugLines* debug);
    const Stats& LastStats() const { return _stats; }
    // Depth of the last frame at a pixel (origin bottom-left), as a distance from the camera in
    // world units; call before the frame is presented. Negative when outside the picture.
    float ReadViewDepth(Vec2 pixel) const;
    int ShadowMapSize() const { return _shadowSize; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        long long lastUsed = 0;
    };
    struct GpuTexture {
        unsigned id = 0;
        long long lastUsed = 0;
    };
    struct Instance {
        float model[16];
        float color[4];
        float emission[4];  // w: receives shadows
        float uvTransform[4];
    };
    struct Batch {
        GpuMesh* mesh;
        unsigned texture;
        int first;  // index into _instances
        int count;
    };

    GpuMesh& MeshFor(const Mesh& mesh);
    unsigned TextureFor(const Texture* texture);
    void Evict();
    void CollectBatches(RenderScene& scene, const Camera& camera);
    void DrawBatches(const std::vector<Batch>& batches, int instanceOffset);
    void BindInstances(GpuMesh& mesh, std::size_t byteOffset);
    static Vec3 DrawnShift(const RenderScene& scene, const Camera& camera);  // the follow target's blend
    Mat4 LightMatrix(const RenderScene& scene, const Camera& camera) const;

    GlProgram _meshProgram;
    GlProgram _depthProgram;
    GlProgram _skyProgram;
    GlProgram _vignetteProgram;
    unsigned _screenVao = 0;
    void DrawSky(const RenderScene& scene, const Camera& camera);
    void DrawScreenEffects(const RenderScene& scene, int w, int h);
    Vec2 _lastSize{0, 0};
    unsigned _lastTarget = 0;
    float _lastNear = 0.1f, _lastFar = 1000.0f;
    GlEffectRenderer _effects;
    std::unordered_map<std::uint64_t, GpuMesh> _meshes;
    std::unordered_map<std::uint64_t, GpuTexture> _textures;
    unsigned _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    unsigned _shadowFbo = 0, _shadowTexture = 0;
    int _shadowSize = 1024;
    unsigned _whiteTexture = 0;

    // Per frame, reused.
    std::vector<Instance> _instances;
    std::vector<Batch> _opaque;
    std::vector<Batch> _transparent;
    std::vector<Batch> _casters;
    struct Entry {
        const MeshRenderer* renderer;
        std::uint64_t key;
        float distance;
    };
    std::vector<Entry> _entries;
    Frustum _lightFrustum;
    long long _frame = 0;
    Stats _stats;
};

}  // namespace engine::window
