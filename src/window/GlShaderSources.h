/*
 * Holds GLSL sources as compile-time strings, where each vertex stage hands its values to a
 * fragment stage through matching out and in names. Mesh vertices go through the instance matrix
 * to world space, then to the camera's clip space and to the light's, where the fragment stage
 * compares them with the shadow map. The depth pass must therefore get the same
 * uLightViewProjection as the mesh pass. A mat4 attribute fills four locations, so aModel takes 3
 * to 6 and the colour starts at 7; the depth shader reuses locations 0 and 3. The sky and the
 * vignette both run on the one screen triangle.
 */
#pragma once
// GlShaderSources: the GLSL 3.30 programs of the scene renderer.

namespace engine::window::shaders {

// Lit meshes, one instance per renderer: model matrix, colour, emission (w = receives shadows),
// texture offset and scale.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec4 aUvTransform;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vEmission;
out vec4 vShadow;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Inverse-transpose of a rotation × scale matrix, without a per-vertex inverse.
    mat3 m = mat3(aModel);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(s2, vec3(1e-8)));
    vUv = aUv * aUvTransform.zw + aUvTransform.xy;
    vColor = aColor;
    vEmission = aEmission;
    vShadow = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Shadow() maps the light's clip space from -1..1 to 0..1 and treats points beside or beyond the
// map as lit. The bias grows as the surface tilts from the light: a dot of 0.2 gives 0.002, and
// above 0.68 the floor of 0.0008 holds. Four comparisons at 0.75 texel offsets are averaged, so
// two lit taps with strength 0.6 give 0.7. Back faces flip the normal, which lights thin sheets
// from both sides. Fog comes after emission, so glowing surfaces fade too; a range of 20 to 60 at
// distance 30 mixes in a quarter.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEmission;
in vec4 vShadow;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uFog;
uniform int uUseTexture;
uniform sampler2D uTexture;
uniform int uShadows;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
out vec4 fragColor;
float Shadow(vec3 n) {
    if (uShadows == 0 || vEmission.w < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = max(0.0025 * (1.0 - dot(n, -uLightDirection)), 0.0008);
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i % 2) - 0.5, float(i / 2) - 0.5) * uShadowTexel * 1.5;
        lit += texture(uShadowMap, vec3(p.xy + o, p.z - bias));
    }
    return mix(1.0 - uShadowStrength, 1.0, lit * 0.25);
}
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec4 albedo = vColor;
    if (uUseTexture != 0) albedo *= texture(uTexture, vUv);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    // A face turned from the light has nothing to shadow: its shadow taps are skipped.
    vec3 color = albedo.rgb * (ambient + (diffuse > 0.0 ? uLightColor * diffuse * Shadow(n) : vec3(0.0))) + vEmission.rgb;
    if (uFog != 0) {
        float d = distance(vWorld, uCameraPosition);
        float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, albedo.a);
}
)";

// Depth only, for the shadow map.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// Empty because the rasteriser writes the depth by itself; with no colour output declared, the
// pass needs only a depth attachment.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Billboards and ribbons built on the CPU: position, uv, colour. Round particles fade at the rim;
// ribbons fade at their edges.
inline constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Both shapes remap uv from 0..1 to -1..1. The round one fades by distance from the centre: full
// up to 0.55, half at 0.775, gone at 1, so the quad's corners never show. A ribbon uses only v,
// its position across the width, and stays full between 0.15 and 0.85. Fragments with alpha under
// 0.003, less than one step of an 8-bit channel, are dropped before blending and depth writes.
inline constexpr const char* kEffectFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform int uRound;
out vec4 fragColor;
void main() {
    float a;
    if (uRound != 0) a = 1.0 - smoothstep(0.55, 1.0, length(vUv * 2.0 - 1.0));
    else a = 1.0 - smoothstep(0.7, 1.0, abs(vUv.y * 2.0 - 1.0));
    fragColor = vec4(vColor.rgb, vColor.a * a);
    if (fragColor.a < 0.003) discard;
}
)";

// Coloured debug lines.
inline constexpr const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Passes the interpolated colour on unlit and without fog, so a line whose ends differ in colour
// shows a gradient between them.
inline constexpr const char* kLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// One triangle that covers the screen, from gl_VertexID (no vertex buffer); vNdc is the position.
inline constexpr const char* kScreenVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky: the view ray's height picks a colour between the horizon (the fog colour, so distant
// ground melts into it) and the top of the sky.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGroundFar;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float up = dir.y;
    vec3 sky = mix(uSkyHorizon, uSkyTop, pow(clamp(up, 0.0, 1.0), 0.6));
    vec3 below = mix(uSkyHorizon, uGroundFar, clamp(-up * 3.0, 0.0, 1.0));
    fragColor = vec4(up >= 0.0 ? sky : below, 1.0);
}
)";

// The screen pass: a vignette (base dark rim plus an animated coloured one), alpha-blended.
inline constexpr const char* kVignetteFragment = R"(#version 330 core
in vec2 vNdc;
uniform vec2 uAspect;
uniform vec4 uBase;   // rgb, strength
uniform vec4 uFlash;  // rgb, strength
uniform float uStart;
out vec4 fragColor;
void main() {
    float r = length(vNdc * uAspect) / length(uAspect);
    float rim = smoothstep(uStart, 1.05, r);
    float base = uBase.a * rim * rim;
    float flash = uFlash.a * smoothstep(uStart * 0.8, 1.0, r);
    float a = clamp(base + flash - base * flash, 0.0, 1.0);
    vec3 c = a > 0.0001 ? (uBase.rgb * base * (1.0 - flash) + uFlash.rgb * flash) / a : vec3(0.0);
    fragColor = vec4(c, a);
}
)";

}  // namespace engine::window::shaders
