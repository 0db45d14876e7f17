// Model files: what the reader refuses (by file, path and problem) and what the builder makes.
#include "core/components/ModelLibrary.h"
#include "core/components/MoveYoYoAnimator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using game::ModelLibrary;
using game::ModelLook;

// parse throws on malformed text, so a typo in a model or patch below fails its test at once.
nlohmann::json Doc(const std::string& text) { return nlohmann::json::parse(text); }

// The tests refer to these parts by index, so adding or moving one means updating them. Parents
// point back at earlier entries: Tyre (3) hangs from Spinner (2), which hangs from Axle (1).
// Between them the parts use the extensions: role, bob, shine and trail, with wheels beside them.
constexpr const char* GoodModel = R"({
    "_doc": "a cart",
    "name": "cart",
    "materials": [{"name": "Paint", "color": "#ff8000"}, {"name": "Glow", "color": [1, 1, 0.5, 0.5], "emission": [0.2, 0.2, 0]}],
    "parts": [
        {"name": "Body", "primitive": "RoundedBox", "scale": [2, 1, 3], "material": "Paint", "role": "paintBody"},
        {"name": "Axle", "primitive": "None", "position": [0, 0.4, 1], "role": "frontWheel"},
        {"name": "Spinner", "primitive": "None", "rotation": [0, 0, 90], "parent": 1},
        {"name": "Tyre", "primitive": "Cylinder", "scale": [0.8, 0.3, 0.8], "material": "Paint", "parent": 2},
        {"name": "Lamp", "primitive": "Sphere", "position": [0, 1.2, 0], "material": "Glow",
         "bob": {"amplitude": 0.1, "frequency": 0.5}, "shine": "#b07800"},
        {"name": "Track", "primitive": "None", "trail": {"time": 2, "startWidth": 0.3, "endWidth": 0.2,
         "startColor": [0.1, 0.1, 0.1, 0.5], "endColor": [0.1, 0.1, 0.1, 0], "minVertexDistance": 0.25}}],
    "wheels": {"radius": 0.4, "maxSteeringAngle": 25, "steeringSpeed": 90}
})";

TEST(ModelLibrary, ReadsTheModelPartFormatWithItsExtensions) {
    std::vector<std::string> problems;
    // Read adds to problems and returns no value when the model is refused; the path given here
    // only serves as the prefix of each message.
    std::optional<ModelLook> look = ModelLibrary::Read(Doc(GoodModel), "models/cart.json", problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    ASSERT_TRUE(look);
    ASSERT_EQ(look->model.parts.size(), 6u);
    // extras runs parallel to parts, one entry per part, so the same index works in both.
    ASSERT_EQ(look->extras.size(), 6u);
    EXPECT_EQ(look->model.materials[0].GetColor(), engine::Color::Hex(0xff8000)) << "a hex colour is the code's Hex";
    EXPECT_TRUE(look->model.materials[1].IsTransparent()) << "alpha below 1 blends unless told otherwise";
    // Primitive "None" makes a pivot: a part with a place in the tree but no mesh, and so no need
    // for a material.
    EXPECT_FALSE(look->model.parts[1].mesh);
    // Roles are looked up as part indices, and Axle is entry 1.
    EXPECT_EQ(look->PartsWithRole("frontWheel"), std::vector<std::size_t>{1});
    EXPECT_TRUE(look->extras[4].bob && look->extras[4].shine);
    EXPECT_FLOAT_EQ(look->extras[5].trail->endWidth, 0.2f);
    ASSERT_TRUE(look->wheels);
    EXPECT_FLOAT_EQ(look->wheels->maxSteeringAngle, 25.0f);
}

// Each case breaks the good model in one place and expects a refusal with a message that gives the
// file, the path and the problem.
TEST(ModelLibrary, ReportsEachBadFieldByFileAndPath) {
    struct Case {
        const char* edit;  // a JSON patch (RFC 6902) on the good model
        const char* expected;
    };
    // Several cases sit right on a limit: a trail time of 0 is refused because the range starts
    // above it, and part 3 naming itself as parent fails because a parent must come earlier in the
    // list.
    const Case cases[] = {
        {R"([{"op": "add", "path": "/parts/0/colour", "value": [1, 0, 0]}])",
         "models/cart.json.parts[0]: unknown key \"colour\""},
        {R"([{"op": "add", "path": "/shape", "value": 1}])", "models/cart.json: unknown key \"shape\""},
        {R"([{"op": "remove", "path": "/parts/3/primitive"}])", "models/cart.json.parts[3].primitive: missing field"},
        {R"([{"op": "remove", "path": "/name"}])", "models/cart.json.name: missing field"},
        {R"([{"op": "remove", "path": "/wheels/radius"}])", "models/cart.json.wheels.radius: missing field"},
        {R"([{"op": "replace", "path": "/parts/0/scale", "value": [2, 0, 3]}])", "models/cart.json.parts[0].scale: every axis"},
        {R"([{"op": "replace", "path": "/parts/2/rotation", "value": [0, 0, 900]}])", "models/cart.json.parts[2].rotation:"},
        {R"([{"op": "replace", "path": "/wheels/maxSteeringAngle", "value": 120}])",
         "models/cart.json.wheels.maxSteeringAngle: 120 is outside 0..90"},
        {R"([{"op": "replace", "path": "/parts/5/trail/time", "value": 0}])",
         "models/cart.json.parts[5].trail.time: 0 is outside above 0..60"},
        {R"([{"op": "replace", "path": "/materials/0/color", "value": [1.5, 0, 0]}])",
         "models/cart.json.materials[0].color: every channel must lie in 0..1"},
        {R"([{"op": "replace", "path": "/parts/4/shine", "value": "#12345"}])",
         "models/cart.json.parts[4].shine: expected \"#rrggbb\""},
        {R"([{"op": "replace", "path": "/parts/3/parent", "value": 3}])",
         "models/cart.json.parts[3].parent: 3 is not an earlier part"},
        {R"([{"op": "replace", "path": "/parts/3/material", "value": "Chrome"}])",
         "models/cart.json.parts[3].material: no material \"Chrome\" in this model"},
        {R"([{"op": "remove", "path": "/parts/3/material"}])", "models/cart.json.parts[3].material: missing field"},
        {R"([{"op": "replace", "path": "/parts/0/role", "value": "wing"}])",
         "models/cart.json.parts[0].role: unknown role \"wing\""},
        {R"([{"op": "replace", "path": "/parts/0/primitive", "value": "Teapot"}])",
         "models/cart.json.parts[0].primitive: expected None or one of Box"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        // The good model is parsed anew and patch returns a changed copy, so cases cannot affect
        // each other.
        std::optional<ModelLook> look = ModelLibrary::Read(Doc(GoodModel).patch(Doc(c.edit)), "models/cart.json", problems);
        EXPECT_FALSE(look) << c.edit;
        // Exactly one problem: a single mistake must not set off follow-on messages. The size is
        // asserted because problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u) << c.edit << (problems.empty() ? "" : ": " + problems[0]);
        // rfind with position 0 is a starts-with test, so the expected text may stop before the
        // end of the message.
        EXPECT_EQ(problems[0].rfind(c.expected, 0), 0u) << problems[0];
    }
}

// Goes from files on disk to objects in the world: Load keeps the good model and reports the bad
// files, then two copies are built from that one look.
TEST(ModelLibrary, BuildsPivotsAndOwnMaterialsAndLoadsAFolderLeavingBrokenFilesOut) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "jh_model_library_test";
    // An earlier run that stopped halfway may have left files here, and Load would pick them up.
    fs::remove_all(dir);
    fs::create_directories(dir / "models");
    std::ofstream(dir / "models" / "cart.json") << GoodModel;
    // Valid content under the wrong file name: the name field says "cart", so the file must be
    // reported.
    std::ofstream(dir / "models" / "wrong_name.json") << GoodModel;
    std::ofstream(dir / "models" / "broken.json") << "{\"name\": ";
    // A document with a root is a prefab; it is passed over without a problem and must not be
    // found as a model.
    std::ofstream(dir / "models" / "prefab.json") << R"({"root": {"name": "A catalogue prefab, not a model"}})";
    // The paint sets share the folder, but go to PaintSet instead of being read as a model.
    std::ofstream(dir / "models" / "paint_sets.json") << R"({"DEFAULT": {"body": "#102030"}})";
    engine::World world;
    ModelLibrary& library = ModelLibrary::Of(world);
    const std::vector<std::string> problems = library.Load(dir);
    // Five files, two problems. The checks below also rely on the order, broken.json before
    // wrong_name.json.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("broken.json"), std::string::npos) << problems[0];
    EXPECT_EQ(problems[1], "models/wrong_name.json.name: \"cart\" differs from the file's name");
    ASSERT_NE(library.PaintSet("DEFAULT"), nullptr);
    EXPECT_EQ(library.PaintSet("DEFAULT")->at("body"), engine::Color::Hex(0x102030));
    const ModelLook* look = library.Find("cart");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(library.Find("prefab"), nullptr);
    // The files go before anything is built, so the build must work from what the library holds in
    // memory.
    fs::remove_all(dir);

    engine::GameObject* first = nullptr;
    // The parts are added inside the Instantiate callback, with the new root passed twice: as
    // their parent and as the visibility target of their renderers.
    engine::GameObject& a = world.Instantiate("A", [&](engine::GameObject& root) {
        const auto parts = game::BuildModelParts(*look, root.transform(), &root);
        ASSERT_EQ(parts.size(), 6u);
        first = parts[0];
        EXPECT_EQ(parts[1]->GetComponent<engine::MeshRenderer>(), nullptr) << "a pivot has no mesh";
        // The parent index from the file becomes a transform parent, so Tyre sits under Spinner
        // and turns with it.
        EXPECT_EQ(&parts[3]->transform().Parent()->gameObject(), parts[2]);
        // The mesh reports being seen to the root, so components there can react to any of its
        // parts.
        EXPECT_EQ(&parts[3]->GetComponent<engine::MeshRenderer>()->VisibilityTarget(), &root);
        EXPECT_NE(parts[4]->GetComponent<game::MoveYoYoAnimator>(), nullptr);
        const auto* trail = parts[5]->GetComponent<engine::TrailRenderer>();
        ASSERT_NE(trail, nullptr);
        EXPECT_FLOAT_EQ(trail->Time(), 2.0f);
        // A new trail starts switched off; otherwise it would draw before anything asked for it.
        EXPECT_FALSE(trail->Emitting());
    });
    engine::GameObject& b =
        world.Instantiate("B", [&](engine::GameObject& root) { game::BuildModelParts(*look, root.transform(), nullptr); });
    (void)a;
    // Painting one copy leaves the other alone: every renderer has its own material.
    first->GetComponent<engine::MeshRenderer>()->GetMaterial().SetColor(engine::Color(0, 0, 1));
    // Body is the first part and has no parent, so it is child 0 of the second root, the
    // counterpart of the part just painted.
    auto* other = b.transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(other->EffectiveMaterial().GetColor(), engine::Color::Hex(0xff8000));
}

}  // namespace
