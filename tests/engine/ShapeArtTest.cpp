// Shape lists: the shapes a picture is made of, what the reader refuses (by file, path and problem)
// and a folder where one list is broken.
#include "engine/scene/World.h"
#include "engine/ui/ShapeArt.h"
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::ShapeArtLibrary;
using engine::Vec2;

// Malformed text makes the parser throw, so the cases must be valid JSON even where the shape in
// them is wrong.
nlohmann::json Doc(const std::string& text) { return nlohmann::json::parse(text); }

// The alpha of the picture's pixel nearest to p (-1..1, y up) at 64 pixels.
int AlphaAt(const engine::ShapePicture& picture, Vec2 p) {
    const std::vector<std::uint8_t> px = engine::Rasterise(picture, 64);
    // One unit is 32 pixels and rows count from the top, so y is flipped: (0.5, 0.1) becomes
    // column 48, row 28. A point at x = 1 or y = -1 would give 64, outside the picture.
    const int x = static_cast<int>((p.x + 1) * 32), y = static_cast<int>((1 - p.y) * 32);
    // Four bytes per pixel, row after row, with alpha as the last: column 48 of row 28 is byte (28
    // * 64 + 48) * 4 + 3 = 7363.
    return px[(static_cast<std::size_t>(y) * 64 + x) * 4 + 3];
}

TEST(ShapeArt, EachShapeCoversWhereItShouldAndHideCutsHard) {
    struct Case {
        const char* shape;
        Vec2 inside, outside;
    };
    // The outside points sit where a wrong shape would most likely show. The box's (0.49, 0.19)
    // lies within its half sizes but beyond the rounded corner, the ring and the gear are probed
    // in their empty middles, and the hide case keeps (-0.3, 0.3) because only x is below its
    // limit there, while (-0.3, -0.3) is below both.
    const Case cases[] = {
        {R"({"circle": {"center": [0.5, 0], "radius": 0.3}})", {0.5f, 0.1f}, {0, 0}},
        {R"({"ellipse": {"center": [0, 0], "radii": [0.8, 0.2]}})", {0.6f, 0}, {0, 0.4f}},
        {R"({"box": {"center": [0, 0], "half": [0.5, 0.2], "round": 0.1}})", {0.45f, 0.1f}, {0.49f, 0.19f}},
        {R"({"segment": {"from": [-0.5, 0], "to": [0.5, 0], "radius": 0.1}})", {0.3f, 0.05f}, {0.3f, 0.2f}},
        {R"({"polygon": {"points": [[-0.5, -0.5], [0.5, -0.5], [0, 0.5]]}})", {0, 0}, {-0.4f, 0.3f}},
        {R"({"ring": {"center": [0, 0], "radius": 0.5, "thickness": 0.05}})", {0.5f, 0}, {0, 0}},
        {R"({"star": {"points": 5, "outer": 0.9, "inner": 0.4}})", {0, 0.8f}, {0.6f, 0.8f}},
        {R"({"heart": {"scale": 1.25, "lift": 0.1}})", {0, 0}, {0, 0.9f}},
        {R"({"gear": {"teeth": 8, "outer": 0.9, "root": 0.7, "hole": 0.3}})", {0.5f, 0}, {0, 0}},
        {R"({"halfPlane": {"normal": [0, 1], "offset": 0.2}})", {0, 0.5f}, {0, 0}},
        {R"({"union": [{"circle": {"center": [-0.5, 0], "radius": 0.2}}, {"circle": {"center": [0.5, 0], "radius": 0.2}}]})",
         {0.5f, 0},
         {0, 0}},
        {R"({"intersect": [{"circle": {"center": [0, 0], "radius": 0.6}}, {"halfPlane": {"normal": [1, 0], "offset": 0}}]})",
         {0.3f, 0},
         {-0.3f, 0}},
        {R"({"difference": [{"circle": {"center": [0, 0], "radius": 0.8}}, {"circle": {"center": [0, 0], "radius": 0.4}}]})",
         {0.6f, 0},
         {0, 0}},
        {R"({"hide": {"shape": {"circle": {"center": [0, 0], "radius": 0.8}}, "xBelow": 0, "yBelow": 0}})",
         {-0.3f, 0.3f},
         {-0.3f, -0.3f}},
    };
    // Alpha must be exactly 255 or 0, so a new case needs points clear of the edge, where a pixel
    // may be partly covered.
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        // Wraps the shape as the only layer of a picture named p. The path is just the name that
        // problems are reported under, as the document is already parsed.
        const auto pictures = ShapeArtLibrary::Read(
            Doc(std::string(R"({"p": [{"color": "#ff0000", "shape": )") + c.shape + "}]}"), "art/test.json", problems);
        // Reported before the assertion below, so that a refused shape shows its reason and not
        // only a missing picture.
        for (const auto& p : problems) ADD_FAILURE() << p;
        // Must stop the test here: at() throws when the picture is absent.
        ASSERT_EQ(pictures.count("p"), 1u) << c.shape;
        EXPECT_EQ(AlphaAt(pictures.at("p"), c.inside), 255) << c.shape;
        EXPECT_EQ(AlphaAt(pictures.at("p"), c.outside), 0) << c.shape;
    }
}

TEST(ShapeArt, ReportsEachBadFieldByFileAndPath) {
    struct Case {
        const char* picture;
        const char* expected;
    };
    // Each picture has a single fault, since exactly one problem is expected. The expected text
    // starts with the file, then the picture, the layer's index and the keys down to the bad
    // field, as in p[0].shape.circle.radius. A fault in the layer itself stops at p[0], and an
    // empty list at p.
    const Case cases[] = {
        {R"([{"color": "#ff0000", "shape": {"circle": {"center": [0, 0], "radius": 0.5}}, "size": 2}])",
         "art/test.json.p[0]: unknown key \"size\""},
        {R"([{"color": "#ff0000", "shape": {"circle": {"center": [0, 0], "radius": 0.5, "r": 1}}}])",
         "art/test.json.p[0].shape.circle: unknown key \"r\""},
        {R"([{"shape": {"circle": {"center": [0, 0], "radius": 0.5}}}])", "art/test.json.p[0].color: missing field"},
        {R"([{"color": "#ff0000", "shape": {"circle": {"center": [0, 0]}}}])",
         "art/test.json.p[0].shape.circle.radius: missing field"},
        {R"([{"color": "#ff0000", "shape": {"circle": {"center": [0, 3], "radius": 0.5}}}])",
         "art/test.json.p[0].shape.circle.center: [0,3] is outside -2..2"},
        {R"([{"color": "#ff0000", "shape": {"ring": {"center": [0, 0], "radius": 0.5, "thickness": 4}}}])",
         "art/test.json.p[0].shape.ring.thickness: 4 is outside 0..1"},
        {R"([{"color": [1, 2, 0], "shape": {"circle": {"center": [0, 0], "radius": 0.5}}}])",
         "art/test.json.p[0].color: every channel must lie in 0..1"},
        {R"([{"color": "red", "shape": {"circle": {"center": [0, 0], "radius": 0.5}}}])",
         "art/test.json.p[0].color: expected \"#rrggbb\""},
        {R"([{"color": "#ff0000", "shape": {"blob": {}}}])", "art/test.json.p[0].shape: unknown shape \"blob\""},
        {R"([{"color": "#ff0000", "shape": {"polygon": {"points": [[0, 0], [1, 1]]}}}])",
         "art/test.json.p[0].shape.polygon.points: expected a list of 3 to 64 points"},
        {R"([{"color": "#ff0000", "shape": {"union": [{"circle": {"center": [0, 0], "radius": 0.5}}]}}])",
         "art/test.json.p[0].shape.union: expected a list of two or more shapes"},
        {R"([{"color": "#ff0000", "shape": {"hide": {"shape": {"circle": {"center": [0, 0], "radius": 0.5}}}}}])",
         "art/test.json.p[0].shape.hide: hides nothing"},
        {R"([{"color": "#ff0000", "shape": {"segment": {"from": [0, 0], "to": [0, 0], "radius": 0.1}}}])",
         "art/test.json.p[0].shape.segment.to: a segment needs two different ends"},
        {R"([])", "art/test.json.p: expected a non-empty list of layers"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const auto pictures = ShapeArtLibrary::Read(Doc(std::string(R"({"p": )") + c.picture + "}"), "art/test.json", problems);
        // One bad field drops the whole picture; no partly read picture is handed out.
        EXPECT_EQ(pictures.count("p"), 0u) << c.picture;
        // The assertion guards problems[0] below, and its message checks for an empty list before
        // it indexes.
        ASSERT_EQ(problems.size(), 1u) << c.picture << (problems.empty() ? "" : ": " + problems[0]);
        // rfind from position 0 can match only at the start, so this tests a prefix and lets the
        // message go on after the expected text.
        EXPECT_EQ(problems[0].rfind(c.expected, 0), 0u) << problems[0];
    }
}

TEST(ShapeArt, AFolderKeepsItsGoodListsInFileOrderAndAnAtlasDrawsThem) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "jh_shape_art_test";
    // Clears what an interrupted earlier run may have left, since a stray list would change the
    // problems and names found.
    fs::remove_all(dir);
    fs::create_directories(dir / "art");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Load reads it. Here zed comes before alpha so that a list sorted by name would fail
    // the order check.
    std::ofstream(dir / "art" / "icons.json")
        << R"({"zed": [{"color": "#ffffff", "shape": {"circle": {"center": [0, 0], "radius": 0.5}}}],
        "alpha": [{"color": "#ffffff", "shape": {"box": {"center": [0, 0], "half": [0.5, 0.5]}}}]})";
    // A second alpha in another file: the one in icons.json is kept and this one is reported.
    std::ofstream(dir / "art" / "more.json")
        << R"({"alpha": [{"color": "#000000", "shape": {"circle": {"center": [0, 0], "radius": 0.1}}}]})";
    std::ofstream(dir / "art" / "broken.json") << "{\"a\": [";
    engine::World world;
    ShapeArtLibrary& art = ShapeArtLibrary::Of(world);
    const std::vector<std::string> problems = art.Load(dir);
    // Removed before the first assertion, which could leave the test early and the folder behind.
    // Nothing after this can depend on the files.
    fs::remove_all(dir);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "art/broken.json: not valid JSON");
    EXPECT_EQ(problems[1], "art/more.json.alpha: a picture of this name is in another shape list");
    EXPECT_EQ(art.NamesIn("icons"), (std::vector<std::string>{"zed", "alpha"}));
    engine::SpriteAtlas atlas(16, &art);
    // Guards the dereference of the same lookup below.
    ASSERT_NE(atlas.Find("alpha"), nullptr);
    EXPECT_EQ(atlas.Find("coin"), nullptr) << "the atlas draws this library's icons, not the source tree's";
    const engine::Sprite& s = *atlas.Find("alpha");
    // The middle of a sprite 16 pixels wide, hence the 8. The box reaches from -0.5 to 0.5, so its
    // centre is filled.
    EXPECT_EQ(atlas.Pixels()[((s.y + 8) * atlas.Width() + s.x + 8) * 4 + 3], 255);
}

}  // namespace
