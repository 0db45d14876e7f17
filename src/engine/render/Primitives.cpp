/*
 * Builds the vertices and indices of simple solids from formulas. The shape functions, some
 * through LatLong, give Builder::Grid a lambda that maps a row and column to a position, normal
 * and texture coordinate, and Cylinder and Cone close their open ends with Disc. Builder::Tri
 * picks the winding from the vertex normals, so a generator must supply outward normals but need
 * not care about corner order. Unit builds one default-sized mesh of each kind and shares it.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <memory>
#include <stdexcept>

namespace engine::primitives {

namespace {

// Collects vertices and triangles; triangles are wound against the vertex normals at the end,
// and degenerate ones (poles, tips) are dropped, so every generator can stay simple.
struct Builder {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(const Vec3& p, const Vec3& n, const Vec2& uv) {
        vertices.push_back({p, n, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3& pa = vertices[a].position;
        Vec3 cross = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
        // The squared cross product is four times the squared area, so this drops triangles with
        // two coinciding corners, which have no usable direction to wind by.
        if (glm::dot(cross, cross) < 1e-14f) return;
        Vec3 n = vertices[a].normal + vertices[b].normal + vertices[c].normal;
        // The kept triangle runs counter-clockwise seen from the side its normals point to;
        // swapping two corners reverses it.
        if (glm::dot(cross, n) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // A grid of rows × cols vertices produced by `at(row, col)` joined into quads.
    template <typename F>
    void Grid(int rows, int cols, F at) {
        // Indices are offset by what the builder already holds, so several grids and discs can
        // share one mesh. With 4 vertices present, a 2 × 2 grid joins 4, 6, 7 and 5.
        std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                auto [p, n, uv] = at(r, c);
                Add(p, n, uv);
            }
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c + 1 < cols; ++c) {
                auto i = [&](int rr, int cc) { return base + static_cast<std::uint32_t>(rr * cols + cc); };
                Quad(i(r, c), i(r + 1, c), i(r + 1, c + 1), i(r, c + 1));
            }
    }
    Mesh Build() { return Mesh(std::move(vertices), std::move(indices)); }
};

struct GridPoint {
    Vec3 p;
    Vec3 n;
    Vec2 uv;
};

// The six faces of an axis-aligned box: normal axis, and the two in-face axes.
struct Face {
    Vec3 n, u, v;
};
constexpr std::array<Face, 6> kFaces{{
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
}};

// Disc has its own rim vertices instead of reusing the side's, because a flat cap needs the normal
// (0, ny, 0); this keeps the edge hard. The rim's last vertex repeats the first position, so 16
// segments add 18 vertices and 16 triangles.
void Disc(Builder& b, float radius, float y, float ny, int segments) {
    std::uint32_t centre = b.Add({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float t = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        float c = std::cos(t), sn = std::sin(t);
        std::uint32_t i = b.Add({c * radius, y, sn * radius}, {0, ny, 0}, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
        if (s > 0) b.Tri(centre, i - 1, i);
    }
}

}  // namespace

Mesh Box(const Vec3& size) {
    Builder b;
    Vec3 h = size * 0.5f;
    for (const Face& f : kFaces)
        b.Grid(2, 2, [&](int r, int c) {
            float su = c ? 1.0f : -1.0f, sv = r ? 1.0f : -1.0f;
            // The three face axes are perpendicular units, so the sum is a corner of ±1 per axis,
            // scaled by the half size. On the +X face, c = 1 and r = 0 give (1, -1, -1) * h.
            Vec3 p = (f.n + f.u * su + f.v * sv) * h;
            return GridPoint{p, f.n, {static_cast<float>(c), static_cast<float>(r)}};
        });
    return b.Build();
}

Mesh RoundedBox(const Vec3& size, float radius, int segments) {
    Vec3 h = size * 0.5f;
    float r = Clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    segments = std::max(segments, 1);
    // Without a radius, p - core below would be zero and have no direction to normalize.
    if (r <= 0.0f) return Box(size);
    Vec3 inner = h - Vec3(r);
    // Face coordinates in [-1, 1] spaced so the rounded band gets `segments` steps on each side.
    auto coords = [&](float half) {
        std::vector<float> out;
        float in = half - r;
        // Cosine spacing crowds the steps towards the outer edge. For half 0.5, r 0.1 and 3
        // segments the values are about -0.5, -0.487, -0.45, -0.4, then the mirror image, 8 in
        // all; the wide step between -0.4 and 0.4 is the flat middle.
        for (int k = 0; k <= segments; ++k) out.push_back(-in - r * std::cos(kPi * 0.5f * k / segments));
        for (int k = segments; k >= 0; --k) out.push_back(in + r * std::cos(kPi * 0.5f * k / segments));
        return out;
    };
    Builder b;
    for (const Face& f : kFaces) {
        auto cu = coords(glm::dot(glm::abs(f.u), h));
        auto cv = coords(glm::dot(glm::abs(f.v), h));
        float hn = glm::dot(glm::abs(f.n), h);
        int rows = static_cast<int>(cv.size()), cols = static_cast<int>(cu.size());
        b.Grid(rows, cols, [&](int row, int col) {
            Vec3 p = f.n * hn + f.u * cu[col] + f.v * cv[row];
            // Each point of the sharp box is pulled to distance r from the nearest point of the
            // inner box. In the flat middle that leaves it where it was; near edges and corners it
            // lands on a cylinder or sphere of radius r. Neighbouring faces meet in the same
            // positions and normals, so no seam shows in the shading.
            Vec3 core = glm::clamp(p, -inner, inner);
            Vec3 n = Normalized(p - core);
            Vec2 uv{static_cast<float>(col) / (cols - 1), static_cast<float>(row) / (rows - 1)};
            return GridPoint{core + n * r, n, uv};
        });
    }
    return b.Build();
}

namespace {
// Latitude rows (polar angle, vertical offset) swept around Y: spheres and capsules.
Mesh LatLong(float radius, int segments, const std::vector<std::pair<float, float>>& rows) {
    Builder b;
    int nRows = static_cast<int>(rows.size());
    // The extra column repeats the first one's positions with u = 1 instead of 0; sharing them
    // would squeeze the whole texture backwards into the last segment.
    b.Grid(nRows, segments + 1, [&](int row, int col) {
        auto [phi, y] = rows[row];
        float theta = 2 * kPi * static_cast<float>(col) / static_cast<float>(segments);
        Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
        // v follows the row number, not the distance along the surface, so a long capsule side
        // gets no more of the texture than one cap ring.
        Vec2 uv{static_cast<float>(col) / segments, 1.0f - static_cast<float>(row) / (nRows - 1)};
        return GridPoint{n * radius + Vec3(0, y, 0), n, uv};
    });
    return b.Build();
}
}  // namespace

Mesh Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= rings; ++r) rows.emplace_back(kPi * static_cast<float>(r) / rings, 0.0f);
    return LatLong(radius, segments, rows);
}

Mesh Capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    // Half the straight part: radius 0.5 and height 2 put the cap centres at ±0.5. A height below
    // the diameter gives 0, and the result is a sphere.
    float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= rings; ++r) rows.emplace_back(0.5f * kPi * r / rings, half);
    // The equator is listed again at -half, and the quads between the two equator rows form the
    // straight side. With half at 0 they have no area and Tri drops them.
    for (int r = 0; r <= rings; ++r) rows.emplace_back(0.5f * kPi + 0.5f * kPi * r / rings, -half);
    return LatLong(radius, segments, rows);
}

Mesh Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    float h = height * 0.5f;
    b.Grid(2, segments + 1, [&](int row, int col) {
        float t = 2 * kPi * static_cast<float>(col) / static_cast<float>(segments);
        Vec3 n(std::cos(t), 0, std::sin(t));
        return GridPoint{n * radius + Vec3(0, row ? h : -h, 0), n, {static_cast<float>(col) / segments, static_cast<float>(row)}};
    });
    Disc(b, radius, h, 1.0f, segments);
    Disc(b, radius, -h, -1.0f, segments);
    return b.Build();
}

Mesh Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    float h = height * 0.5f;
    b.Grid(2, segments + 1, [&](int row, int col) {
        float t = 2 * kPi * static_cast<float>(col) / static_cast<float>(segments);
        // This is perpendicular to the slope: the side climbs by (-radius, height), and its dot
        // product with (height, radius) is 0.
        Vec3 n = Normalized(Vec3(height * std::cos(t), radius, height * std::sin(t)));
        // The tip row holds a vertex per column at one point, so each column keeps its own normal
        // there; Tri drops the empty half of each quad.
        Vec3 p = row ? Vec3(0, h, 0) : Vec3(radius * std::cos(t), -h, radius * std::sin(t));
        return GridPoint{p, n, {static_cast<float>(col) / segments, static_cast<float>(row)}};
    });
    Disc(b, radius, -h, -1.0f, segments);
    return b.Build();
}

Mesh Plane(const Vec2& size, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    Builder b;
    int n = subdivisions + 1;
    b.Grid(n, n, [&](int row, int col) {
        float u = static_cast<float>(col) / subdivisions, v = static_cast<float>(row) / subdivisions;
        return GridPoint{{(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v}};
    });
    return b.Build();
}

const Mesh& Unit(PrimitiveType type) {
    // The order must match the PrimitiveType values, since the enum is the index. All seven are
    // built together on the first call, once even if threads race.
    static const std::array<std::unique_ptr<const Mesh>, 7> meshes{
        std::make_unique<const Mesh>(Box()),     std::make_unique<const Mesh>(RoundedBox()),
        std::make_unique<const Mesh>(Sphere()),  std::make_unique<const Mesh>(Cylinder()),
        std::make_unique<const Mesh>(Capsule()), std::make_unique<const Mesh>(Cone()),
        std::make_unique<const Mesh>(Plane()),
    };
    // A negative enum value turns into a huge index here, so the one comparison below rejects it
    // too.
    auto i = static_cast<std::size_t>(type);
    if (i >= meshes.size()) throw std::out_of_range("Unknown primitive type");
    return *meshes[i];
}

}  // namespace engine::primitives
