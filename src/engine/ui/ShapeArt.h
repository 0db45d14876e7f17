#pragma once
// ShapeArt: flat art (the UI's icons, the tutorial's portraits) as stacks of coloured shapes, each a
// signed distance (negative inside) in a square of -1..1 with y up, rasterised with anti-aliased
// edges. The shapes come from shape lists under assets/art/ (one file per set, a list of layers
// per picture), read once; the distance helpers live here for every drawing that needs them.
#include "engine/base/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

namespace sdf {
float Circle(Vec2 p, Vec2 center, float radius);
float Ellipse(Vec2 p, Vec2 center, Vec2 radii);
float Box(Vec2 p, Vec2 center, Vec2 half, float round = 0);
float Segment(Vec2 p, Vec2 a, Vec2 b, float radius);
float Polygon(Vec2 p, const std::vector<Vec2>& points);  // a simple polygon
float Ring(Vec2 p, Vec2 center, float radius, float thickness);
}  // namespace sdf

struct ShapeNode {
    enum class Kind {
        Circle,
        Ellipse,
        Box,
        Segment,
        Polygon,
        Ring,
        Star,
        Heart,
        Gear,
        HalfPlane,
        Union,
        Intersect,
        Difference,
        Hide
    };
    Kind kind = Kind::Circle;
    Vec2 a{0, 0}, b{0, 0};        // centre, radii, half size, end points, normal (by kind)
    float radius = 0, extra = 0;  // radius, rounding, thickness, offset, lift (by kind)
    int count = 0;                // a gear's teeth
    std::vector<Vec2> points;     // a polygon's corners (a star's, worked out when read)
    std::vector<ShapeNode> children;
    // Hide: the distance is 1 (far outside) where every bound given holds (x or y below or above).
    std::vector<std::pair<int, float>> hideBelow, hideAbove;  // (axis 0 = x, 1 = y, value)

    float Distance(Vec2 p) const;
};

struct ShapeLayer {
    ShapeNode shape;
    Color color;
};

using ShapePicture = std::vector<ShapeLayer>;

// RGBA8, size x size, top row first: the layers composited in order, stored with straight alpha.
std::vector<std::uint8_t> Rasterise(const ShapePicture& layers, int size);

// Every picture of the shape lists, by name.
class ShapeArtLibrary {
public:
    static constexpr const char* Folder = "art";  // under the assets folder: icons.json, portraits.json, ...

    static ShapeArtLibrary& Of(World& world);
    // A library the boot never filled (a test, a tool) answers from the source tree's shape lists.
    static const ShapeArtLibrary& Default();

    // Reads every *.json of the folder; returns the problems (file, path, problem). A picture with
    // a problem is left out; a name given twice is a problem.
    std::vector<std::string> Load(const std::filesystem::path& assetsDir);
    // One shape list: {"<picture>": [{"color", "shape"}, ...], ...}.
    static std::map<std::string, ShapePicture> Read(const nlohmann::json& doc, const std::string& file,
                                                    std::vector<std::string>& problems);

    const ShapePicture* Find(std::string_view name) const;
    // The pictures of one file (its stem: "icons"), in file order.
    std::vector<std::string> NamesIn(std::string_view set) const;

private:
    static std::map<std::string, ShapePicture> ReadOrdered(const nlohmann::ordered_json& doc, const std::string& file,
                                                           std::vector<std::string>& problems, std::vector<std::string>* order);

    bool _loaded = false;
    std::map<std::string, ShapePicture, std::less<>> _pictures;
    std::map<std::string, std::vector<std::string>, std::less<>> _sets;
};

}  // namespace engine
