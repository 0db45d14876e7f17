#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Signed volume by the divergence theorem: positive only when every face is wound outwards.
float SignedVolume(const Mesh& m) {
    const auto& v = m.Vertices();
    const auto& idx = m.Indices();
    double vol = 0;
    for (std::size_t i = 0; i < idx.size(); i += 3)
        vol += glm::dot(v[idx[i]].position, glm::cross(v[idx[i + 1]].position, v[idx[i + 2]].position)) / 6.0;
    return static_cast<float>(vol);
}

struct PrimitiveCase {
    const char* name;
    PrimitiveType type;
    Vec3 extents;  // half-size of the expected bounds
    float volume;  // expected enclosed volume (0 for open surfaces)
};

}  // namespace

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, IsClosedWoundOutwardsAndSized) {
    const auto& c = GetParam();
    const Mesh& m = primitives::Unit(c.type);
    ASSERT_GT(m.TriangleCount(), 0u);
    ASSERT_EQ(m.Indices().size() % 3, 0u);
    const auto& v = m.Vertices();
    for (std::uint32_t i : m.Indices()) ASSERT_LT(i, v.size());
    for (const auto& vert : v) ASSERT_NEAR(glm::length(vert.normal), 1.0f, 1e-4f) << c.name;

    // Every triangle faces where its vertex normals point (no degenerate or flipped faces).
    const auto& idx = m.Indices();
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const auto &a = v[idx[i]], &b = v[idx[i + 1]], &d = v[idx[i + 2]];
        Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        ASSERT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << c.name << " triangle " << i / 3;
    }

    EXPECT_NEAR(m.LocalBounds().Center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(m.LocalBounds().Center().y, 0.0f, 1e-4f);
    EXPECT_NEAR(m.LocalBounds().Center().z, 0.0f, 1e-4f);
    Vec3 e = m.LocalBounds().Extents();
    EXPECT_NEAR(e.x, c.extents.x, 1e-3f) << c.name;
    EXPECT_NEAR(e.y, c.extents.y, 1e-3f) << c.name;
    EXPECT_NEAR(e.z, c.extents.z, 1e-3f) << c.name;

    float vol = SignedVolume(m);
    if (c.volume > 0)
        EXPECT_NEAR(vol, c.volume, c.volume * 0.06f) << c.name;
    else
        EXPECT_NEAR(vol, 0.0f, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveMeshTest,
    ::testing::Values(PrimitiveCase{"box", PrimitiveType::Box, {0.5f, 0.5f, 0.5f}, 1.0f},
                      // rounding the 12 edges and 8 corners of a unit cube with r = 0.1 removes ~2.6 %
                      PrimitiveCase{"rounded box", PrimitiveType::RoundedBox, {0.5f, 0.5f, 0.5f}, 0.975f},
                      PrimitiveCase{"sphere", PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}, 4.0f / 3.0f * kPi * 0.125f},
                      PrimitiveCase{"cylinder", PrimitiveType::Cylinder, {0.5f, 0.5f, 0.5f}, kPi * 0.25f},
                      PrimitiveCase{
                          "capsule", PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}, kPi * 0.25f * 1.0f + 4.0f / 3.0f * kPi * 0.125f},
                      PrimitiveCase{"cone", PrimitiveType::Cone, {0.5f, 0.5f, 0.5f}, kPi * 0.25f / 3.0f},
                      PrimitiveCase{"plane", PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}, 0.0f}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (auto& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(PrimitiveMesh, ParametersShapeTheMesh) {
    Mesh box = primitives::Box({2, 4, 6});
    EXPECT_NEAR(SignedVolume(box), 48.0f, 1e-3f);
    EXPECT_EQ(box.LocalBounds().max, Vec3(1, 2, 3));
    // A radius larger than the box clamps to half the smallest side instead of folding inside out.
    Mesh rounded = primitives::RoundedBox({1, 2, 3}, 5.0f, 4);
    EXPECT_GT(SignedVolume(rounded), 0.0f);
    EXPECT_NEAR(rounded.LocalBounds().Extents().x, 0.5f, 1e-4f);
    // Too few segments are raised to a usable minimum.
    EXPECT_GT(SignedVolume(primitives::Cylinder(1, 1, 1)), 0.0f);
    EXPECT_EQ(primitives::Plane({2, 2}, 4).Vertices().size(), 25u);
    // Each rebuilt geometry gets a fresh id so GPU caches upload it again.
    Mesh m = primitives::Box();
    auto id = m.Id();
    m.Set(primitives::Sphere().Vertices(), primitives::Sphere().Indices());
    EXPECT_NE(m.Id(), id);
}
