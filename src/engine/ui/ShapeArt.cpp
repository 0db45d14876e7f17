/*
 * Turns JSON shape lists into pictures, and pictures into pixels. Load reads the art folder's
 * files, and ShapeListReader builds each picture's trees of ShapeNodes, adding mistakes to a
 * shared problem list; a picture that added one is dropped. Rasterise asks every layer's tree for
 * its distance at each pixel centre and blends the coverage. Distance checks nothing itself and
 * leans on the reader for non-empty child lists, positive radii and distinct segment ends.
 */
#include "engine/ui/ShapeArt.h"

#include "engine/base/AssetsFolder.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

namespace engine {

namespace sdf {

float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }

// Measures in a space where the ellipse is a unit circle, then scales back by the smaller radius.
// The result is zero on the edge but approximate away from it: with radii (1, 0.5), the point (2,
// 0) gives (2 - 1) * 0.5 = 0.5 although the edge is 1 away. Both radii must be above 0, as they
// divide.
float Ellipse(Vec2 p, Vec2 c, Vec2 radii) { return (glm::length((p - c) / radii) - 1.0f) * std::min(radii.x, radii.y); }

float Box(Vec2 p, Vec2 c, Vec2 half, float round) {
    // The half size is shrunk by the rounding here and the rounding is taken off the distance
    // below, so round corners stay within `half`. With half 0.5 and round 0.1, a point 0.7 to the
    // right of the centre gives d.x = 0.3 and a distance of 0.3 - 0.1 = 0.2.
    const Vec2 d = glm::abs(p - c) - half + Vec2(round);
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    // h is how far from a to b the nearest point lies; clamping it to 0..1 gives the round caps.
    // Equal ends would divide 0 by 0.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

// Keeps the smallest squared distance to an edge, and flips the sign for each edge that a
// horizontal ray from p crosses, so an odd number of crossings makes the result negative. The list
// must not be empty, since v[0] is read and size() - 1 would wrap.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // One end is tested with >= and the other with <, so a corner shared by two edges is not
        // counted twice when p is level with it.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// The thickness counts to each side of the circle: radius 0.5 with thickness 0.1 fills 0.4 to 0.6.
float Ring(Vec2 p, Vec2 c, float r, float thickness) { return std::abs(glm::length(p - c) - r) - thickness; }

}  // namespace sdf

float ShapeNode::Distance(Vec2 p) const {
    switch (kind) {
        case Kind::Circle:
            return sdf::Circle(p, a, radius);
        case Kind::Ellipse:
            return sdf::Ellipse(p, a, b);
        case Kind::Box:
            return sdf::Box(p, a, b, extra);
        case Kind::Segment:
            return sdf::Segment(p, a, b, radius);
        case Kind::Polygon:
        case Kind::Star:
            return sdf::Polygon(p, points);
        case Kind::Ring:
            return sdf::Ring(p, a, radius, extra);
        case Kind::Heart: {
            // The implicit heart curve, scaled into the square; its gradient is steep enough to
            // use the value as a distance near the edge.
            const float x = p.x * radius, y = p.y * radius + extra;
            // The point is multiplied by the scale, so a larger scale draws a smaller heart: with
            // scale 2 and no lift, (0.5, 0) becomes x = 1, k = 0 and lies on the edge.
            const float k = x * x + y * y - 1.0f;
            return (k * k * k - x * x * y * y * y) * 0.35f;
        }
        case Kind::Gear: {
            const float angle = std::atan2(p.y, p.x);
            // The angle alone picks the outer or the root radius, so the flanks of a tooth run
            // along rays from the origin. The cosine has `count` periods per turn, one tooth each,
            // and is above 0.3 for about 40% of a period.
            const float teeth = std::cos(angle * static_cast<float>(count)) > 0.3f ? a.x : a.y;
            return std::max(glm::length(p) - teeth, -(glm::length(p) - radius));
        }
        case Kind::HalfPlane:
            // The normal is not brought to unit length, so its length also moves the edge: normal
            // (0, 2) with offset 1 puts it at y = 0.5.
            return extra - glm::dot(a, p);
        case Kind::Union: {
            float d = children[0].Distance(p);
            for (std::size_t i = 1; i < children.size(); ++i) d = std::min(d, children[i].Distance(p));
            return d;
        }
        case Kind::Intersect: {
            float d = children[0].Distance(p);
            for (std::size_t i = 1; i < children.size(); ++i) d = std::max(d, children[i].Distance(p));
            return d;
        }
        case Kind::Difference: {
            float d = children[0].Distance(p);
            // Negating a child swaps its inside and outside, so the maximum keeps what lies in the
            // first child and in none of the others.
            for (std::size_t i = 1; i < children.size(); ++i) d = std::max(d, -children[i].Distance(p));
            return d;
        }
        case Kind::Hide: {
            // Each bound narrows the hidden area, so xBelow 0 with yBelow 0 hides only the lower
            // left quarter. Without bounds this would stay true and hide the whole shape, which
            // the reader reports as a problem.
            bool hidden = true;
            for (auto [axis, v] : hideBelow) hidden = hidden && p[axis] < v;
            for (auto [axis, v] : hideAbove) hidden = hidden && p[axis] > v;
            return hidden ? 1.0f : children[0].Distance(p);
        }
    }
    return 1.0f;
}

std::vector<std::uint8_t> Rasterise(const ShapePicture& layers, int size) {
    if (layers.empty() || size <= 0) return {};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 4, 0);
    const float pixel = 2.0f / static_cast<float>(size);  // units per pixel
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres and turns y over, because rows run down while the picture's
            // y runs up. At size 4 a pixel is 0.5 units, so the first one samples (-0.75, 0.75).
            const Vec2 p{(x + 0.5f) * pixel - 1.0f, 1.0f - (y + 0.5f) * pixel};
            // Composite premultiplied, then store straight alpha.
            float r = 0, g = 0, b = 0, a = 0;
            for (const ShapeLayer& l : layers) {
                // Coverage falls from 1 to 0 over one pixel around the edge: half a pixel inside
                // gives 1, on the edge 0.5, half a pixel outside 0. The layer's own alpha then
                // scales it.
                const float cover = std::clamp(0.5f - l.shape.Distance(p) / pixel, 0.0f, 1.0f) * l.color.a;
                if (cover <= 0) continue;
                // Each layer goes over what the earlier ones left, so the list runs from back to
                // front.
                r = l.color.r * cover + r * (1 - cover);
                g = l.color.g * cover + g * (1 - cover);
                b = l.color.b * cover + b * (1 - cover);
                a = cover + a * (1 - cover);
            }
            std::uint8_t* px = &out[(static_cast<std::size_t>(y) * size + x) * 4];
            // Dividing by alpha lets a soft edge keep its full colour: a lone red layer at
            // coverage 0.5 holds r = 0.5 and a = 0.5, and is stored as 255 with alpha 128. An
            // untouched pixel has a = 0 and stays all zero.
            const float inv = a > 0 ? 1.0f / a : 0.0f;
            px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(r * inv, 0.0f, 1.0f) * 255));
            px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(g * inv, 0.0f, 1.0f) * 255));
            px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(b * inv, 0.0f, 1.0f) * 255));
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
    return out;
}

namespace {

// Reads one shape list, reporting "<file>.<picture>[i].shape.<kind>.<field>: problem".
class ShapeListReader {
public:
    ShapeListReader(std::string file, std::vector<std::string>& problems) : _file(std::move(file)), _problems(problems) {}

    // Goes on to the next layer after a problem, so one run reports as many as it can. Success is
    // judged by whether the shared list grew, as it may already hold problems of other pictures.
    // On false, `out` may hold part of the picture.
    bool Picture(const nlohmann::ordered_json& layers, const std::string& name, ShapePicture& out) {
        const std::size_t before = _problems.size();
        const std::string where = _file + "." + name;
        if (!layers.is_array() || layers.empty()) {
            Problem(where, "expected a non-empty list of layers [{\"color\", \"shape\"}, ...]");
            return false;
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            const auto& layer = layers[i];
            if (!layer.is_object()) {
                Problem(at, "expected {\"color\", \"shape\"}");
                continue;
            }
            Keys(layer, at, {"color", "shape", "_doc"});
            ShapeLayer l;
            if (!layer.contains("color"))
                Problem(at + ".color", "missing field");
            else
                ColorOf(layer["color"], at + ".color", l.color);
            if (!layer.contains("shape"))
                Problem(at + ".shape", "missing field");
            else
                Node(layer["shape"], at + ".shape", l.shape, 0);
            out.push_back(std::move(l));
        }
        return _problems.size() == before;
    }

private:
    void Problem(const std::string& where, const std::string& text) { _problems.push_back(where + ": " + text); }

    // Catches misspelt names, which would otherwise go unnoticed where a field is optional. `o`
    // must be an object, since it.key() throws on array elements.
    void Keys(const nlohmann::ordered_json& o, const std::string& where, std::initializer_list<std::string_view> allowed) {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                Problem(where, "unknown key \"" + it.key() + "\"");
    }

    bool ColorOf(const nlohmann::ordered_json& v, const std::string& where, Color& out) {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            unsigned value = 0;
            int used = 0;
            // %n tells how many characters %x took, which must be all those after the '#':
            // "#12g456" stops after 2 of 6 and is refused.
            if ((s.size() == 7 || s.size() == 9) && s[0] == '#' && std::sscanf(s.c_str() + 1, "%x%n", &value, &used) == 1 &&
                used == static_cast<int>(s.size()) - 1) {
                // With eight digits the alpha is the low byte: "#ff000080" gives colour ff0000 and
                // alpha 128 / 255, about 0.5.
                out = s.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255.0f);
                return true;
            }
        } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
                   std::all_of(v.begin(), v.end(), [](const auto& c) { return c.is_number(); })) {
            float c[4] = {0, 0, 0, 1};
            for (std::size_t i = 0; i < v.size(); ++i) c[i] = v[i].template get<float>();
            if (std::all_of(std::begin(c), std::end(c), [](float f) { return f >= 0.0f && f <= 1.0f; })) {
                out = {c[0], c[1], c[2], c[3]};
                return true;
            }
            Problem(where, "every channel must lie in 0..1");
            return false;
        }
        Problem(where, "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)], found " + v.dump());
        return false;
    }

    // A number in min..max; `required` reports it missing.
    float Number(const nlohmann::ordered_json& o, const char* key, const std::string& where, float min, float max, float fallback,
                 bool required = true) {
        if (!o.contains(key)) {
            if (required) Problem(where + "." + key, "missing field");
            return fallback;
        }
        const auto& v = o[key];
        if (!v.is_number()) {
            Problem(where + "." + key, "expected a number, found " + v.dump());
            return fallback;
        }
        const float f = v.get<float>();
        // Written as a negation so that a NaN, which fails both comparisons, is refused too. The
        // fallback lets the caller carry on and find further problems.
        if (!(f >= min && f <= max)) {
            char text[80];
            std::snprintf(text, sizeof text, "%g is outside %g..%g", static_cast<double>(f), static_cast<double>(min),
                          static_cast<double>(max));
            Problem(where + "." + key, text);
            return fallback;
        }
        return f;
    }

    // [x, y], each in -2..2 (the picture is -1..1; a little beyond lets a shape run off its edge).
    Vec2 Point(const nlohmann::ordered_json& v, const std::string& where, Vec2 fallback = {0, 0}) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            Problem(where, "expected [x, y], found " + v.dump());
            return fallback;
        }
        const Vec2 p{v[0].get<float>(), v[1].get<float>()};
        if (!(std::abs(p.x) <= 2 && std::abs(p.y) <= 2)) {
            Problem(where, v.dump() + " is outside -2..2");
            return fallback;
        }
        return p;
    }

    Vec2 PointField(const nlohmann::ordered_json& o, const char* key, const std::string& where, bool required = true) {
        if (!o.contains(key)) {
            if (required) Problem(where + "." + key, "missing field");
            return {0, 0};
        }
        return Point(o[key], where + "." + key);
    }

    // Fills `n` from an object whose single key names the shape, calling itself for children.
    // After a problem `n` may be part filled or hold fallback values; the recorded problem is what
    // makes Picture return false.
    void Node(const nlohmann::ordered_json& v, const std::string& where, ShapeNode& n, int depth) {
        // The order must match ShapeNode::Kind, since the position found is cast to the enum
        // below: "ring" is at 5, as is Kind::Ring. A new kind must go in at the same place in
        // both.
        static const char* const kinds[] = {"circle", "ellipse", "box",       "segment", "polygon",   "ring",       "star",
                                            "heart",  "gear",    "halfPlane", "union",   "intersect", "difference", "hide"};
        if (!v.is_object() || v.size() != 1) {
            Problem(where,
                    "expected one shape: {\"circle\" | \"ellipse\" | \"box\" | \"segment\" | \"polygon\" | \"ring\" | "
                    "\"star\" | \"heart\" | \"gear\" | \"halfPlane\" | \"union\" | \"intersect\" | \"difference\" | "
                    "\"hide\": {...}}");
            return;
        }
        // The outermost shape has depth 0, so nine levels pass and a tenth is reported. This also
        // bounds the recursion of Distance for pictures read here.
        if (depth > 8) {
            Problem(where, "shapes nest deeper than 8");
            return;
        }
        const std::string kind = v.begin().key();
        const auto& f = v.begin().value();
        const std::string at = where + "." + kind;
        const auto* known = std::find_if(std::begin(kinds), std::end(kinds), [&](const char* k) { return kind == k; });
        if (known == std::end(kinds)) {
            Problem(where, "unknown shape \"" + kind + "\"");
            return;
        }
        n.kind = static_cast<ShapeNode::Kind>(known - std::begin(kinds));
        const bool list =
            n.kind == ShapeNode::Kind::Union || n.kind == ShapeNode::Kind::Intersect || n.kind == ShapeNode::Kind::Difference;
        if (list) {
            if (!f.is_array() || f.size() < 2) {
                Problem(at, "expected a list of two or more shapes");
                return;
            }
            n.children.resize(f.size());
            for (std::size_t i = 0; i < f.size(); ++i) Node(f[i], at + "[" + std::to_string(i) + "]", n.children[i], depth + 1);
            return;
        }
        if (!f.is_object()) {
            Problem(at, "expected an object of the shape's fields");
            return;
        }
        switch (n.kind) {
            case ShapeNode::Kind::Circle:
                Keys(f, at, {"center", "radius"});
                n.a = PointField(f, "center", at);
                n.radius = Number(f, "radius", at, 0, 2, 0);
                break;
            case ShapeNode::Kind::Ellipse:
                Keys(f, at, {"center", "radii"});
                n.a = PointField(f, "center", at);
                n.b = PointField(f, "radii", at);
                // A zero radius would divide by zero in sdf::Ellipse. PointField has already
                // reported a missing field, hence the contains test.
                if (f.contains("radii") && !(n.b.x > 0 && n.b.y > 0)) Problem(at + ".radii", "both radii must lie above 0");
                if (!(n.b.x > 0 && n.b.y > 0)) n.b = {1, 1};
                break;
            case ShapeNode::Kind::Box:
                Keys(f, at, {"center", "half", "round"});
                n.a = PointField(f, "center", at);
                n.b = PointField(f, "half", at);
                n.extra = Number(f, "round", at, 0, 1, 0, false);
                break;
            case ShapeNode::Kind::Segment:
                Keys(f, at, {"from", "to", "radius"});
                n.a = PointField(f, "from", at);
                n.b = PointField(f, "to", at);
                n.radius = Number(f, "radius", at, 0, 1, 0);
                if (n.a == n.b) Problem(at + ".to", "a segment needs two different ends");
                break;
            case ShapeNode::Kind::Polygon: {
                Keys(f, at, {"points"});
                const auto* points = f.contains("points") ? &f["points"] : nullptr;
                if (!points || !points->is_array() || points->size() < 3 || points->size() > 64) {
                    Problem(at + ".points", points ? "expected a list of 3 to 64 points [x, y]" : "missing field");
                    // Three points keep the corner list from being empty, which sdf::Polygon
                    // cannot take.
                    n.points = {{0, 0}, {0, 0}, {0, 0}};
                    break;
                }
                for (std::size_t i = 0; i < points->size(); ++i)
                    n.points.push_back(Point((*points)[i], at + ".points[" + std::to_string(i) + "]"));
                break;
            }
            case ShapeNode::Kind::Ring:
                Keys(f, at, {"center", "radius", "thickness"});
                n.a = PointField(f, "center", at);
                n.radius = Number(f, "radius", at, 0, 2, 0);
                n.extra = Number(f, "thickness", at, 0, 1, 0);
                break;
            case ShapeNode::Kind::Star: {
                // Corners alternating between the outer and inner radius, the first straight up.
                Keys(f, at, {"center", "points", "outer", "inner"});
                const Vec2 c = PointField(f, "center", at, false);
                const int points = static_cast<int>(Number(f, "points", at, 2, 32, 5));
                const float outer = Number(f, "outer", at, 0, 2, 1), inner = Number(f, "inner", at, 0, 2, 0.5f);
                // The cast above cuts 5.5 down to 5, so fractions are caught here on the raw
                // value.
                if (f.contains("points") && f["points"].is_number() && !f["points"].is_number_integer())
                    Problem(at + ".points", "expected a whole number");
                constexpr float pi = std::numbers::pi_v<float>;
                for (int i = 0; i < points * 2; ++i) {
                    // Corners are half a turn divided by `points` apart: 5 points give ten corners
                    // 36 degrees apart, at 90 (outer), 126 (inner), 162 (outer) and so on.
                    const float angle = pi / 2 + static_cast<float>(i) * pi / static_cast<float>(points);
                    const float r = (i % 2 == 0) ? outer : inner;
                    n.points.push_back({std::cos(angle) * r + c.x, std::sin(angle) * r + c.y});
                }
                break;
            }
            case ShapeNode::Kind::Heart:
                Keys(f, at, {"scale", "lift"});
                n.radius = Number(f, "scale", at, 0.1f, 10, 1, false);
                n.extra = Number(f, "lift", at, -2, 2, 0, false);
                break;
            case ShapeNode::Kind::Gear:
                Keys(f, at, {"teeth", "outer", "root", "hole"});
                n.count = static_cast<int>(Number(f, "teeth", at, 1, 64, 8));
                // Here `a` holds two radii, not a point: x for the tips of the teeth, y for the
                // gaps between them.
                n.a = {Number(f, "outer", at, 0, 2, 0.9f), Number(f, "root", at, 0, 2, 0.7f)};
                n.radius = Number(f, "hole", at, 0, 2, 0, false);
                break;
            case ShapeNode::Kind::HalfPlane:
                // Inside on the side the normal points to, beyond `offset` along it.
                Keys(f, at, {"normal", "offset"});
                n.a = PointField(f, "normal", at);
                n.extra = Number(f, "offset", at, -2, 2, 0);
                if (n.a == Vec2(0, 0)) Problem(at + ".normal", "the normal must not be [0, 0]");
                break;
            case ShapeNode::Kind::Hide: {
                Keys(f, at, {"shape", "xBelow", "xAbove", "yBelow", "yAbove"});
                const char* bounds[] = {"xBelow", "yBelow", "xAbove", "yAbove"};
                // The order of `bounds` drives both choices: i < 2 picks the below list and i % 2
                // the axis, so yAbove at 3 goes to hideAbove with axis 1.
                for (int i = 0; i < 4; ++i)
                    if (f.contains(bounds[i]))
                        (i < 2 ? n.hideBelow : n.hideAbove).emplace_back(i % 2, Number(f, bounds[i], at, -2, 2, 0));
                if (n.hideBelow.empty() && n.hideAbove.empty())
                    Problem(at, "hides nothing: give xBelow, xAbove, yBelow or yAbove");
                n.children.resize(1);
                if (!f.contains("shape"))
                    Problem(at + ".shape", "missing field");
                else
                    Node(f["shape"], at + ".shape", n.children[0], depth + 1);
                break;
            }
            // The list kinds have no case of their own, having returned above.
            default:
                break;
        }
    }

    std::string _file;
    std::vector<std::string>& _problems;
};

}  // namespace

std::map<std::string, ShapePicture> ShapeArtLibrary::Read(const nlohmann::json& doc, const std::string& file,
                                                          std::vector<std::string>& problems) {
    // Goes through text to reach the ordered type the reader works on. The incoming type keeps its
    // keys sorted, so file order is already lost and none is asked for.
    return ReadOrdered(nlohmann::ordered_json::parse(doc.dump()), file, problems, nullptr);
}

// The returned map is sorted by name, so `order`, if given, carries the names of the kept pictures
// in document order.
std::map<std::string, ShapePicture> ShapeArtLibrary::ReadOrdered(const nlohmann::ordered_json& doc, const std::string& file,
                                                                 std::vector<std::string>& problems,
                                                                 std::vector<std::string>* order) {
    std::map<std::string, ShapePicture> out;
    if (!doc.is_object()) {
        problems.push_back(file + ": expected an object of pictures {\"<name>\": [layers], ...}");
        return out;
    }
    ShapeListReader reader(file, problems);
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "_doc") continue;
        ShapePicture picture;
        if (!reader.Picture(it.value(), it.key(), picture)) continue;
        out[it.key()] = std::move(picture);
        if (order) order->push_back(it.key());
    }
    return out;
}

// Makes the world's library on first use. One made here is not loaded yet, so until Load runs its
// lookups are answered by Default().
ShapeArtLibrary& ShapeArtLibrary::Of(World& world) {
    if (ShapeArtLibrary* l = world.GetSystem<ShapeArtLibrary>()) return *l;
    return world.OwnSystem(std::make_unique<ShapeArtLibrary>());
}

const ShapeArtLibrary& ShapeArtLibrary::Default() {
    static const ShapeArtLibrary library = [] {
        ShapeArtLibrary l;
        for (const std::string& p : l.Load(FallbackAssetsFolder(JH_ART_ASSETS_DIR))) Log::Error("[ShapeArt] {}", p);
        return l;
    }();
    return library;
}

std::vector<std::string> ShapeArtLibrary::Load(const std::filesystem::path& assetsDir) {
    // Set before any reading, so it holds even if no file can be read. Default() relies on this:
    // were its library left unloaded, Find would call Default().Find without end.
    _loaded = true;
    std::vector<std::string> problems;
    const std::vector<std::filesystem::path> files = JsonFilesIn(assetsDir, std::string(Folder), problems);
    for (const auto& path : files) {
        const std::string file = std::string(Folder) + "/" + path.filename().string();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The false turns parse exceptions off, so bad text comes back as a discarded value and
        // the other files are still read. A file that cannot be opened gives empty text and is
        // reported the same way.
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
        if (doc.is_discarded()) {
            problems.push_back(file + ": not valid JSON");
            continue;
        }
        std::vector<std::string> order;
        std::map<std::string, ShapePicture> pictures = ReadOrdered(doc, file, problems, &order);
        std::vector<std::string>& set = _sets[path.stem().string()];
        for (const std::string& name : order) {
            // Find takes a name alone, so names are shared by all files. The file read first keeps
            // the name, and the later picture is left out of its own set as well.
            if (_pictures.count(name)) {
                problems.push_back(file + "." + name + ": a picture of this name is in another shape list");
                continue;
            }
            _pictures[name] = std::move(pictures[name]);
            set.push_back(name);
        }
    }
    return problems;
}

// Null means no such picture. The pointer leads into the library's own map, so it must not outlive
// the library.
const ShapePicture* ShapeArtLibrary::Find(std::string_view name) const {
    if (!_loaded) return Default().Find(name);
    auto it = _pictures.find(name);
    return it == _pictures.end() ? nullptr : &it->second;
}

std::vector<std::string> ShapeArtLibrary::NamesIn(std::string_view set) const {
    if (!_loaded) return Default().NamesIn(set);
    auto it = _sets.find(set);
    return it == _sets.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace engine
