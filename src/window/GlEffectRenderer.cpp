/*
 * Builds particles, trails and debug lines as world-space vertices on the CPU and draws them with
 * two small programs. DrawEffects and DrawLines each refill their own vertex list, push it through
 * Upload into the one shared buffer and draw from it at once. Two vertex arrays describe that
 * buffer, one for each vertex layout. Initialize must succeed before either draw, and the caller
 * sets up blending, depth testing and depth writes.
 */
#include "window/GlEffectRenderer.h"

#include "engine/physics/DebugLines.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "window/GlShaderSources.h"

#include <epoxy/gl.h>

namespace engine::window {

namespace {
Vec4 V(const Color& c) { return {c.r, c.g, c.b, c.a}; }
void SetBlend(BlendMode mode) {
    // Additive adds the source, scaled by its alpha, to what is there and so only brightens; the
    // other mode fades between the two by alpha.
    if (mode == BlendMode::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
}  // namespace

GlEffectRenderer::~GlEffectRenderer() {
    // The names are still zero when Initialize failed or never ran. The GL context must be current
    // here.
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_lineVao) glDeleteVertexArrays(1, &_lineVao);
    if (_vbo) glDeleteBuffers(1, &_vbo);
}

bool GlEffectRenderer::Initialize(std::string& error) {
    if (!_effectProgram.Build(shaders::kEffectVertex, shaders::kEffectFragment, error)) return false;
    if (!_lineProgram.Build(shaders::kLineVertex, shaders::kLineFragment, error)) return false;
    glGenBuffers(1, &_vbo);
    glGenVertexArrays(1, &_vao);
    // The vertex array records the attribute pointers together with the buffer bound when they are
    // set. Upload gives the same buffer name new storage, so this setup is done once.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glGenVertexArrays(1, &_lineVao);
    // The second vertex array reads the same buffer with the line layout, which has no uv.
    glBindVertexArray(_lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    auto lineStride = static_cast<GLsizei>(sizeof(LineVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, lineStride, reinterpret_cast<void*>(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, lineStride, reinterpret_cast<void*>(offsetof(LineVertex, color)));
    glBindVertexArray(0);
    return true;
}

void GlEffectRenderer::Upload(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // Capacity at least doubles when it is too small: from 1000 bytes, a need of 1200 gives 2000
    // and a need of 5000 gives 5000.
    if (bytes > _capacity) _capacity = std::max(bytes, _capacity * 2);
    // Fresh storage on each upload lets draws already issued keep reading the old data without a
    // stall, also when lines follow effects in the same frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

int GlEffectRenderer::DrawEffects(RenderScene& scene, const Camera& camera, const Mat4& viewProjection) {
    _vertices.clear();
    // One draw call: a run of vertices sharing a blend mode and shape. Ranges are drawn in the
    // order they are built, particles before trails, with no sorting by distance.
    struct Range {
        std::size_t first, count;
        BlendMode blend;
        bool round;
    };
    std::vector<Range> ranges;
    Vec3 right = camera.transform().Right(), up = camera.transform().Up();
    Vec3 eye = camera.transform().Position();

    for (const ParticleSystem* ps : scene.ParticleSystems()) {
        if (ps->Particles().empty() || !ps->IsActiveAndEnabled()) continue;
        std::size_t first = _vertices.size();
        const auto& s = ps->Settings();
        for (const Particle& p : ps->Particles()) {
            float t = p.age / p.lifetime;
            // Half the quad's side, scaled over the particle's life: size 2 with an end factor of
            // 0.5 at t = 0.5 gives 0.5 * 2 * 0.75 = 0.75.
            float half = 0.5f * p.size * LerpUnclamped(1.0f, s.endSizeFactor, t);
            Vec3 c = ps->WorldPosition(p);
            // The camera's own right and up axes span the quad, which turns it to face the view.
            Vec3 r = right * half, u = up * half;
            Vec4 col = V(p.color);
            Vertex a{c - r - u, {0, 0}, col}, b{c + r - u, {1, 0}, col}, d{c + r + u, {1, 1}, col}, e{c - r + u, {0, 1}, col};
            _vertices.insert(_vertices.end(), {a, b, d, a, d, e});
        }
        ranges.push_back({first, _vertices.size() - first, s.blend, true});
    }

    for (const TrailRenderer* tr : scene.Trails()) {
        if (!tr->IsActiveAndEnabled()) continue;
        std::vector<std::pair<Vec3, float>> pts;  // position, age 0..1
        for (const auto& p : tr->Points())
            pts.emplace_back(p.position, tr->Time() > 0 ? static_cast<float>((tr->Now() - p.born) / tr->Time()) : 1.0f);
        // While emitting, the current position closes the gap between the last stored point and
        // the object.
        if (tr->Emitting()) pts.emplace_back(tr->transform().Position(), 0.0f);
        if (pts.size() < 2) continue;
        std::size_t first = _vertices.size();
        auto edge = [&](std::size_t i, Vec3& left, Vec3& rightSide, Vec4& col) {
            // The direction comes from the neighbours on both sides, or from one side at the ends.
            // Two segments meeting at a point get the same edge there, so the ribbon has no
            // cracks.
            Vec3 along = Normalized(pts[std::min(i + 1, pts.size() - 1)].first - pts[i > 0 ? i - 1 : 0].first);
            Vec3 normal = tr->FlatOnGround() ? vec3::Up : Normalized(eye - pts[i].first);
            Vec3 side = Normalized(glm::cross(normal, along));
            float age = Clamp01(pts[i].second);
            // Widths 1 to 0 at age 0.25 give a half width of 0.5 * 0.75 = 0.375.
            float half = 0.5f * LerpUnclamped(tr->StartWidth(), tr->EndWidth(), age);
            Vec3 lift = tr->FlatOnGround() ? Vec3(0, 0.02f, 0) : Vec3(0);  // above the ground it lies on
            left = pts[i].first + lift - side * half;
            rightSide = pts[i].first + lift + side * half;
            col = V(LerpColor(tr->StartColor(), tr->EndColor(), age));
        };
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec3 l0, r0, l1, r1;
            Vec4 c0, c1;
            edge(i, l0, r0, c0);
            edge(i + 1, l1, r1, c1);
            Vertex a{l0, {0, 0}, c0}, b{r0, {0, 1}, c0}, c{r1, {1, 1}, c1}, d{l1, {1, 0}, c1};
            _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
        }
        ranges.push_back({first, _vertices.size() - first, tr->Blend(), false});
    }
    if (_vertices.empty()) return 0;

    Upload(_vertices.data(), _vertices.size() * sizeof(Vertex));
    _effectProgram.Use();
    _effectProgram.Set("uViewProjection", viewProjection);
    glBindVertexArray(_vao);
    for (const Range& r : ranges) {
        SetBlend(r.blend);
        _effectProgram.Set("uRound", r.round ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
    }
    // Back to plain alpha blending, as an additive range may have been the last one.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return static_cast<int>(ranges.size());
}

int GlEffectRenderer::DrawLines(const DebugLines& lines, const Mat4& viewProjection) {
    _lineVertices.clear();
    for (const DebugLine& l : lines.lines) {
        // GL_LINES takes vertices in pairs, so each line adds exactly two.
        _lineVertices.push_back({l.from, V(l.color)});
        _lineVertices.push_back({l.to, V(l.color)});
    }
    if (_lineVertices.empty()) return 0;
    Upload(_lineVertices.data(), _lineVertices.size() * sizeof(LineVertex));
    _lineProgram.Use();
    _lineProgram.Set("uViewProjection", viewProjection);
    glBindVertexArray(_lineVao);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(_lineVertices.size()));
    return 1;
}

}  // namespace engine::window
