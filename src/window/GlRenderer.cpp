/*
 * Draws a whole frame of the 3D scene into whatever framebuffer is bound when Render is called.
 * Render works out the light's matrix, has CollectBatches cull, sort and upload the visible
 * renderers, then draws shadow map, opaque meshes, sky, transparent meshes, effects, debug lines
 * and vignette in that order. Meshes and textures are uploaded on first use, cached by id and
 * dropped by Evict once unused. The passes share one instance buffer and pass GL state on to each
 * other, so moving one means checking the state it inherits and leaves. ReadViewDepth relies on
 * the size, target and clip planes kept from the last Render that had a camera.
 */
#include "window/GlRenderer.h"

#include "engine/physics/DebugLines.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "window/GlShaderSources.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace engine::window {

namespace {
// Group key: mesh, texture and blend, so one instanced call draws every renderer that shares them.
std::uint64_t Key(std::uint64_t mesh, std::uint64_t texture, BlendMode blend) {
    // Blend takes the low bits, the texture id starts at bit 2 and the mesh id at bit 24, so
    // sorting groups by mesh first. Texture ids from 2^22 up reach into the mesh bits, but the key
    // only orders entries: batches are merged by comparing the real mesh and texture.
    return (mesh << 24) ^ (texture << 2) ^ static_cast<std::uint64_t>(blend);
}
// The fourth float comes from w, not from the colour's alpha, so a caller can store something else
// there.
void Copy(float* dst, const Color& c, float w) {
    dst[0] = c.r;
    dst[1] = c.g;
    dst[2] = c.b;
    dst[3] = w;
}
}  // namespace

GlRenderer::GlRenderer() = default;

// The GL context must still be current. Cached entries own their GL names from the moment they are
// added, while the single objects may be zero if Initialize stopped early.
GlRenderer::~GlRenderer() {
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : _textures) glDeleteTextures(1, &t.id);
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTexture) glDeleteTextures(1, &_shadowTexture);
    if (_whiteTexture) glDeleteTextures(1, &_whiteTexture);
    if (_screenVao) glDeleteVertexArrays(1, &_screenVao);
}

// Stops at the first failure with the reason in error; Render needs a successful run. It leaves
// framebuffer 0 bound, so a caller drawing elsewhere must bind its target afterwards.
bool GlRenderer::Initialize(std::string& error) {
    if (!_meshProgram.Build(shaders::kMeshVertex, shaders::kMeshFragment, error)) return false;
    if (!_depthProgram.Build(shaders::kDepthVertex, shaders::kDepthFragment, error)) return false;
    if (!_skyProgram.Build(shaders::kScreenVertex, shaders::kSkyFragment, error)) return false;
    if (!_vignetteProgram.Build(shaders::kScreenVertex, shaders::kVignetteFragment, error)) return false;
    if (!_effects.Initialize(error)) return false;
    // This vertex array has no attributes. The core profile still wants one bound for the
    // full-screen triangles of the sky and the vignette.
    glGenVertexArrays(1, &_screenVao);
    glGenBuffers(1, &_instanceBuffer);

    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling compares a reference depth with the stored one instead of returning the depth. With
    // the linear filter above, the results of neighbouring texels can be blended, which softens
    // shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // The framebuffer has depth only, so colour drawing and reading are switched off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        error = "shadow map framebuffer incomplete";
        return false;
    }

    // A single white texel stands in for meshes without a texture, so that texture unit 0 has
    // something valid bound.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

// Returns the GPU copy of a mesh, uploading it the first time its id is seen. Later calls only
// refresh lastUsed, so new vertex data under the same id would not reach the GPU. Batches keep the
// address of the returned entry, so the cache must not move its entries while others are added.
GlRenderer::GpuMesh& GlRenderer::MeshFor(const Mesh& mesh) {
    auto [it, created] = _meshes.try_emplace(mesh.Id());
    GpuMesh& g = it->second;
    g.lastUsed = _frame;
    if (!created) return g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)), mesh.Vertices().data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to be made while g.vao is
    // bound and must not be cleared before the vertex array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Attributes 3 to 9 advance once per instance: 3 to 6 hold the model matrix, 7 the colour, 8
    // the emission and 9 the uv transform. Their pointers are set for each batch in BindInstances.
    for (unsigned a = 3; a <= 9; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    g.indexCount = static_cast<int>(mesh.Indices().size());
    return g;
}

// Gives the GL name of a texture, uploading it on the first request. A null texture gives 0, which
// DrawBatches replaces with the white texel.
unsigned GlRenderer::TextureFor(const Texture* texture) {
    if (!texture) return 0;
    auto [it, created] = _textures.try_emplace(texture->Id());
    GpuTexture& t = it->second;
    t.lastUsed = _frame;
    if (!created) return t.id;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    // The minifying filter below reads smaller levels, so they must be built from the pixels just
    // uploaded; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t.id;
}

// Runs before the frame's batches are collected, because it frees entries that batches point to.
void GlRenderer::Evict() {
    // Meshes and textures unused for a while (their owners are gone) give their GPU memory back.
    constexpr long long kUnusedFrames = 600;
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // Render calls this every 300 frames, so an entry goes 601 to 900 frames after its last
        // use: one last used in frame 299 goes in frame 900, one from frame 300 in frame 1200.
        if (_frame - it->second.lastUsed > kUnusedFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsed > kUnusedFrames) {
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Points the per-instance attributes at the place where a batch starts. The draw call counts
// instances from 0, so the batch's first instance is expressed as a byte offset: first = 5 starts
// at 5 * sizeof(Instance).
void GlRenderer::BindInstances(GpuMesh& mesh, std::size_t byteOffset) {
    glBindVertexArray(mesh.vao);
    // Each pointer call below records the buffer bound at that moment, so the instance buffer has
    // to be bound first.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    auto stride = static_cast<GLsizei>(sizeof(Instance));
    // A matrix attribute takes one location per column of four floats: column 2 goes to location
    // 5, 32 bytes into the model matrix.
    for (unsigned c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(byteOffset + offsetof(Instance, model) + c * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(byteOffset + offsetof(Instance, color)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(byteOffset + offsetof(Instance, emission)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(byteOffset + offsetof(Instance, uvTransform)));
}

// Expects the mesh program to be in use, with its frame uniforms set and the instances uploaded.
// Sets only what changes from batch to batch.
void GlRenderer::DrawBatches(const std::vector<Batch>& batches, int) {
    for (const Batch& b : batches) {
        BindInstances(*b.mesh, static_cast<std::size_t>(b.first) * sizeof(Instance));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : _whiteTexture);
        if (_meshProgram.Id()) _meshProgram.Set("uUseTexture", b.texture ? 1 : 0);
        glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, GL_UNSIGNED_INT, nullptr, b.count);
        ++_stats.drawCalls;
    }
}

// Fills the shadow, opaque and transparent batch lists and one instance array that serves all
// three, then uploads the array in a single step. Render must set _lightFrustum beforehand, as the
// shadow casters are culled against it. A renderer that is both visible and a caster gets two
// instances.
void GlRenderer::CollectBatches(RenderScene& scene, const Camera& camera) {
    const Lighting& light = scene.GetLighting();
    Frustum view = camera.GetFrustum();
    Vec3 eye = camera.transform().Position();
    _entries.clear();
    _instances.clear();
    _opaque.clear();
    _transparent.clear();
    _casters.clear();

    const World& world = scene.GetWorld();
    auto push = [&](const MeshRenderer& r) {
        Instance inst;
        // A body moved by the fixed steps is drawn between its last two, however the frames fall.
        Mat4 model = r.transform().LocalToWorldMatrix(), delta;
        if (world.DrawnDelta(r.transform(), delta)) model = delta * model;
        std::memcpy(inst.model, glm::value_ptr(model), sizeof(inst.model));
        const Material& m = r.EffectiveMaterial();
        Copy(inst.color, m.GetColor(), m.GetColor().a);
        // The fourth emission value is a flag telling whether the mesh receives shadows.
        Copy(inst.emission, m.Emission(), r.ReceiveShadows() ? 1.0f : 0.0f);
        inst.uvTransform[0] = m.TextureOffset().x;
        inst.uvTransform[1] = m.TextureOffset().y;
        inst.uvTransform[2] = m.TextureScale().x;
        inst.uvTransform[3] = m.TextureScale().y;
        _instances.push_back(inst);
    };
    // Consecutive entries with the same key become one batch.
    auto emit = [&](std::vector<Entry>::iterator from, std::vector<Entry>::iterator to, std::vector<Batch>& out, bool merge) {
        for (auto it = from; it != to; ++it) {
            const MeshRenderer& r = *it->renderer;
            GpuMesh& mesh = MeshFor(*r.GetMesh());
            unsigned tex = TextureFor(r.EffectiveMaterial().MainTexture());
            // A batch is a run of neighbouring instances, so merging also requires that the batch
            // ends where the next instance will be written. Entries A, A, B starting from an empty
            // array give a batch of A with first 0 and count 2, and one of B with first 2 and
            // count 1.
            if (merge && !out.empty() && out.back().mesh == &mesh && out.back().texture == tex &&
                out.back().first + out.back().count == static_cast<int>(_instances.size()))
                ++out.back().count;
            else
                out.push_back({&mesh, tex, static_cast<int>(_instances.size()), 1});
            // Pushed after the batch is recorded, since the batch takes the array's size before
            // the push as its first index.
            push(r);
        }
    };

    // Shadow casters: opaque renderers (and faded solids) inside the light's box (none at low quality).
    if (ShadowsEnabled(light, scene.GetWorld().GetSystem<QualitySettings>()))
        for (MeshRenderer* r : scene.Renderers()) {
            if (!r->GetMesh() || !r->IsActiveAndEnabled() || !r->CastShadows() || !r->EffectiveMaterial().CastsShadow()) continue;
            // Tested against the light's box and not the camera's view: something off screen can
            // still throw its shadow into the picture.
            if (!_lightFrustum.Intersects(r->WorldBounds())) continue;
            _entries.push_back({r, r->GetMesh()->Id(), 0});
        }
    // Equal meshes end up next to each other, which is what lets emit merge them.
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    emit(_entries.begin(), _entries.end(), _casters, true);
    _stats.shadowCasters = static_cast<int>(_entries.size());

    _entries.clear();
    for (MeshRenderer* r : scene.Renderers()) {
        if (!r->GetMesh() || !r->IsActiveAndEnabled()) continue;
        Bounds b = r->WorldBounds();
        if (!view.Intersects(b)) continue;
        const Material& m = r->EffectiveMaterial();
        std::uint64_t tex = m.MainTexture() ? m.MainTexture()->Id() : 0;
        // The key groups the opaque entries; the distance orders the transparent ones.
        _entries.push_back({r, Key(r->GetMesh()->Id(), tex, m.Blend()), Distance(eye, b.Center())});
    }
    // Opaque entries move to the front and split marks the first transparent one. Partition does
    // not keep the order, which does not matter because both parts are sorted next.
    auto split = std::partition(_entries.begin(), _entries.end(),
                                [](const Entry& e) { return !e.renderer->EffectiveMaterial().IsTransparent(); });
    std::sort(_entries.begin(), split, [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Farthest first, so that nearer surfaces blend over what lies behind them.
    std::sort(split, _entries.end(), [](const Entry& a, const Entry& b) { return a.distance > b.distance; });
    emit(_entries.begin(), split, _opaque, true);
    emit(split, _entries.end(), _transparent, false);  // back to front: one by one keeps the order
    // Counts the renderers visible to the camera; the shadow casters were counted separately
    // above.
    _stats.instances = static_cast<int>(_entries.size());

    std::size_t bytes = _instances.size() * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Growth at least doubles the capacity, so a slowly growing scene does not raise it every
    // frame. Both branches ask for new storage, which spares waiting for draws of the previous
    // frame that still read the old one.
    if (bytes > _instanceCapacity) {
        _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    } else {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);  // orphan
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instances.data());
}

Vec3 GlRenderer::DrawnShift(const RenderScene& scene, const Camera& camera) {
    const CameraBrain* brain = camera.gameObject().GetComponent<CameraBrain>();
    const VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr;
    const Transform* target = live ? live->Follow() : nullptr;
    Mat4 delta;
    if (!target || !scene.GetWorld().DrawnDelta(*target, delta)) return Vec3(0);
    const Vec3 at = target->Position();
    return Vec3(delta * Vec4(at, 1.0f)) - at;
}

// Builds the light's view and projection as a square box around the area the camera looks at. The
// result serves both to draw the shadow map and to look it up, and its frustum culls the casters.
Mat4 GlRenderer::LightMatrix(const RenderScene& scene, const Camera& camera) const {
    const Lighting& light = scene.GetLighting();
    Vec3 dir = Normalized(light.direction);
    // A direction without usable length falls back to straight down.
    if (SqrMagnitude(dir) < 1e-6f) dir = vec3::Down;
    // Centre the shadow box where the camera looks at the ground.
    Vec3 eye = camera.transform().Position(), fwd = camera.transform().Forward();
    Vec3 focus = eye + fwd * 30.0f;
    // Follows the view ray to the ground at y = 0: from height 20 with fwd.y = -0.5 the distance
    // is 40. The clamp keeps the point between the eye and the far plane. A level or rising view
    // has no useful hit and keeps the point 30 units ahead.
    if (fwd.y < -0.05f) focus = eye + fwd * std::clamp(-eye.y / fwd.y, 0.0f, camera.FarClip());
    float half = std::max(light.shadowDistance, 1.0f);
    // The look-at matrix breaks down when up is parallel to the view direction, so a nearly
    // vertical light uses forward instead.
    Vec3 up = std::abs(dir.y) > 0.99f ? vec3::Forward : vec3::Up;
    Mat4 view = glm::lookAtLH(focus - dir * 250.0f, focus, up);
    // Snap to whole shadow texels so the edges do not crawl as the camera moves.
    float texel = 2.0f * half / static_cast<float>(_shadowSize);
    // The world origin serves as a fixed reference: shifting the view until it lands on a whole
    // texel puts the grid in the same place each frame. With half = 32 and a 2048 map a texel is
    // 0.03125, so an origin at x = 1.01 is 32.32 texels and moves by -0.01 to 1.0.
    Vec4 origin = view * Vec4(0, 0, 0, 1);
    Vec2 snap(std::round(origin.x / texel) * texel - origin.x, std::round(origin.y / texel) * texel - origin.y);
    view = glm::translate(Mat4(1.0f), Vec3(snap, 0)) * view;
    // The light sits 250 units before the focus, so the depth range of 1 to 500 covers about the
    // same distance on both sides of it.
    return glm::orthoLH_NO(-half, half, -half, half, 1.0f, 500.0f) * view;
}

void GlRenderer::DrawSky(const RenderScene& scene, const Camera& camera) {
    const Lighting& light = scene.GetLighting();
    if (!light.sky) return;
    // Drawn after the opaque world at the far plane: only the pixels nothing covers are shaded, the
    // same picture as painting it first for a fraction of the fill.
    glEnable(GL_DEPTH_TEST);
    // Depth is cleared to 1, the far plane's own value, so a plain less-than test would reject the
    // sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    _skyProgram.Use();
    // The matrix and the camera position below both leave out the drawn shift, so they agree with
    // each other.
    _skyProgram.Set("uInverseViewProjection", glm::inverse(camera.ViewProjectionMatrix()));
    _skyProgram.Set("uCameraPosition", camera.transform().Position());
    _skyProgram.Set("uSkyTop", Vec3(light.skyTop.r, light.skyTop.g, light.skyTop.b));
    // Where the sky meets the world the fog takes over: the same colour hides the seam.
    Color horizon = light.fog ? light.fogColor : light.skyHorizon;
    _skyProgram.Set("uSkyHorizon", Vec3(horizon.r, horizon.g, horizon.b));
    Color ground = light.fog ? light.fogColor : light.ambientGround;
    _skyProgram.Set("uGroundFar", Vec3(ground.r, ground.g, ground.b));
    glBindVertexArray(_screenVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    // Depth writes come back on, but face culling stays off and the sky program stays in use;
    // Render sets both again.
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawScreenEffects(const RenderScene& scene, int w, int h) {
    const ScreenEffects& fx = scene.GetScreenEffects();
    // Skips the full-screen pass when neither the base vignette nor the flash would be visible.
    if (!fx.enabled || (fx.baseVignette <= 0.001f && fx.vignetteIntensity <= 0.001f)) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _vignetteProgram.Use();
    // Width over height, about 1.78 for 1920 by 1080.
    float aspect = static_cast<float>(w) / static_cast<float>(std::max(h, 1));
    _vignetteProgram.Set("uAspect", Vec2(aspect, 1.0f));
    _vignetteProgram.Set("uBase", Vec4(fx.baseColor.r, fx.baseColor.g, fx.baseColor.b, Clamp01(fx.baseVignette)));
    _vignetteProgram.Set("uFlash",
                         Vec4(fx.vignetteColor.r, fx.vignetteColor.g, fx.vignetteColor.b, Clamp01(fx.vignetteIntensity)));
    _vignetteProgram.Set("uStart", std::clamp(fx.vignetteStart, 0.0f, 0.95f));
    glBindVertexArray(_screenVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Gives the distance along the view axis at a pixel of the last picture, or -1 outside it. Rows
// count from the bottom, as glReadPixels does. The read waits for the GPU to finish drawing, so it
// is costly to call often.
float GlRenderer::ReadViewDepth(Vec2 pixel) const {
    int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
    if (x < 0 || y < 0 || x >= static_cast<int>(_lastSize.x) || y >= static_cast<int>(_lastSize.y)) return -1.0f;
    // The picture may live in an off-screen target that is shown later: read from where it was drawn.
    GLint previous = 0;
    // The caller's read framebuffer is remembered and put back after the read.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _lastTarget);
    float d = 1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Perspective depth back to a distance along the view axis.
    float n = _lastNear, f = _lastFar;
    float z = d * 2.0f - 1.0f;
    // Undoes the perspective projection: depth 0 gives the near distance and depth 1 the far one,
    // which is also the answer where nothing was drawn. With n = 1, f = 100 and d = 0.5, z is 0
    // and the result 200 / 101 = 1.98.
    return 2.0f * n * f / (f + n - z * (f - n));
}

void GlRenderer::Render(RenderScene& scene, Vec2 sizePx, const DebugLines* debug) {
    auto start = std::chrono::steady_clock::now();
    ++_frame;
    _stats = Stats{};
    if (_frame % 300 == 0) Evict();

    // The shadow pass binds its own framebuffer, so the caller's is noted here to return to, and
    // for later depth reads.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // At least one pixel each way, so a minimised window does not lead to a division by zero.
    int w = std::max(static_cast<int>(sizePx.x), 1), h = std::max(static_cast<int>(sizePx.y), 1);
    scene.SetViewportSize({static_cast<float>(w), static_cast<float>(h)});
    const Lighting& light = scene.GetLighting();
    Camera* camera = scene.MainCamera();
    Color clear = camera ? camera->Background() : light.fogColor;
    glViewport(0, 0, w, h);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // The depth clear obeys the depth mask, so writes must be on before it.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is just the clear colour, and the values for ReadViewDepth stay
    // as they were.
    if (!camera) {
        _stats.submitMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return;
    }

    _lastSize = Vec2(static_cast<float>(w), static_cast<float>(h));
    _lastTarget = static_cast<unsigned>(target);
    _lastNear = camera->NearClip();
    _lastFar = camera->FarClip();
    // These three steps depend on each other: the matrix gives the frustum, and the frustum picks
    // the casters in CollectBatches.
    Mat4 lightVP = LightMatrix(scene, *camera);
    _lightFrustum = Frustum::FromMatrix(lightVP);
    CollectBatches(scene, *camera);
    _stats.collectMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // With no casters the pass is skipped and uShadows is 0, because the map would still hold an
    // earlier frame's depth.
    bool shadows = ShadowsEnabled(light, scene.GetWorld().GetSystem<QualitySettings>()) && !_casters.empty();
    if (shadows) {
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
        glViewport(0, 0, _shadowSize, _shadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Both sides of a surface cast, so open or thin meshes leave no holes in their shadows.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth slightly away from the light, more on steep slopes, so lit
        // surfaces do not shadow themselves in stripes.
        glPolygonOffset(1.5f, 2.0f);
        _depthProgram.Use();
        _depthProgram.Set("uLightViewProjection", lightVP);
        for (const Batch& b : _casters) {
            BindInstances(*b.mesh, static_cast<std::size_t>(b.first) * sizeof(Instance));
            glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, GL_UNSIGNED_INT, nullptr, b.count);
            ++_stats.drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        // Back to the caller's framebuffer and the full viewport, both of which the shadow pass
        // replaced.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, w, h);
    }

    // The camera follows its target as drawn: by the blend of the target's steps.
    const Vec3 cameraShift = DrawnShift(scene, *camera);
    // Moving the world by minus the shift equals moving the camera by the shift. The target was
    // drawn with the same offset, so it holds still on screen instead of trembling between fixed
    // steps.
    Mat4 viewProj = camera->ViewProjectionMatrix() * glm::translate(Mat4(1.0f), -cameraShift);
    Vec3 dir = Normalized(light.direction);
    Vec3 lightColor = Vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
    _meshProgram.Use();
    _meshProgram.Set("uViewProjection", viewProj);
    _meshProgram.Set("uLightViewProjection", lightVP);
    _meshProgram.Set("uLightDirection", dir);
    _meshProgram.Set("uLightColor", lightColor);
    _meshProgram.Set("uAmbientSky", Vec3(light.ambientSky.r, light.ambientSky.g, light.ambientSky.b));
    _meshProgram.Set("uAmbientGround", Vec3(light.ambientGround.r, light.ambientGround.g, light.ambientGround.b));
    // Carries the same shift as the matrix, so effects that depend on the eye match the drawn
    // view.
    _meshProgram.Set("uCameraPosition", camera->transform().Position() + cameraShift);
    _meshProgram.Set("uFogColor", Vec3(light.fogColor.r, light.fogColor.g, light.fogColor.b));
    _meshProgram.Set("uFogRange", Vec2(light.fogStart, light.fogEnd));
    _meshProgram.Set("uFog", light.fog ? 1 : 0);
    _meshProgram.Set("uShadows", shadows ? 1 : 0);
    _meshProgram.Set("uShadowStrength", Clamp01(light.shadowStrength));
    _meshProgram.Set("uShadowTexel", Vec2(1.0f / static_cast<float>(_shadowSize)));
    // Samplers are given texture unit numbers: DrawBatches binds the mesh texture to unit 0, and
    // the shadow map stays on unit 1 for the opaque and transparent passes.
    _meshProgram.Set("uTexture", 0);
    _meshProgram.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);

    // Our meshes wind outwards in a left-handed frame, which is clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    DrawBatches(_opaque, 0);
    DrawSky(scene, *camera);

    // The sky switched programs. Uniform values stay with their program, so the ones set above
    // still hold.
    _meshProgram.Use();
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are tested against the opaque depth but do not write their own, so they
    // cannot hide what is blended after them.
    glDepthMask(GL_FALSE);
    DrawBatches(_transparent, 0);
    // Trail ribbons can be seen from either side, so effects are drawn without culling. They
    // inherit blending and the closed depth mask from the transparent pass.
    glDisable(GL_CULL_FACE);
    _stats.drawCalls += _effects.DrawEffects(scene, *camera, viewProj);
    // Reopened before the debug lines, which are drawn unblended and tested against the scene's
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (debug && !debug->lines.empty()) _stats.drawCalls += _effects.DrawLines(*debug, viewProj);
    // Comes last so that the vignette covers everything drawn before it.
    DrawScreenEffects(scene, w, h);

    // Unbinds the vertex array and the texture on unit 0 and turns depth testing off, so code that
    // draws next does not change them by accident.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_DEPTH_TEST);
    // Measured from the start of Render, so it includes the collecting time. It is CPU time only;
    // the GPU may still be working.
    _stats.submitMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine::window
