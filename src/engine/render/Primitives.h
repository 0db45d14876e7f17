#pragma once
// Primitives: procedural low-poly meshes the game is built from (all centred on the origin).
#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Box = 0, RoundedBox = 1, Sphere = 2, Cylinder = 3, Capsule = 4, Cone = 5, Plane = 6 };

namespace primitives {
// `size` is the full extent on each axis.
Mesh Box(const Vec3& size = vec3::One);
// A box with rounded edges and corners of `radius` (clamped to half the smallest side).
Mesh RoundedBox(const Vec3& size = vec3::One, float radius = 0.1f, int segments = 3);
Mesh Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
// Along Y, `height` from bottom cap to top cap.
Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
// Along Y, `height` tip to tip (at least 2 × radius).
Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int rings = 6);
// Along Y, base at -height/2, tip at +height/2.
Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
// In the XZ plane facing +Y.
Mesh Plane(const Vec2& size = Vec2(10, 10), int subdivisions = 1);

// Shared unit-sized instance of each primitive (box 1³, sphere Ø1, cylinder Ø1×1, capsule Ø1×2,
// cone Ø1×1, plane 10×10): immutable, lives for the process.
const Mesh& Unit(PrimitiveType type);
}  // namespace primitives

}  // namespace engine
