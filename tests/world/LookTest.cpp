// How the world stays readable: decor between the camera and the truck turns see-through and back,
// the damage flash rises and falls (and a second hit restarts the rise), ground textures tile.
#include "camera/MeshTransparentController.h"
#include "camera/OverlappingObjectsTransparencyAdjuster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "world/PlaceLook.h"
#include "world/PostProcessingController.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

// The box stands centred at height 5 with a scale of 10, so it reaches from the ground to 10. The
// sight line from (0, 20, -20) to a truck at the origin drops one unit per unit of z: at z -9, the
// far face of the front wall, it is at 9 and therefore inside the box. Changing the height or the
// camera can lift the line over the wall.
GameObject& Wall(World& w, Vec3 at) {
    GameObject& o = w.CreateObject("Building");
    o.transform().SetPosition(at);
    o.transform().SetLocalScale({6, 10, 2});
    o.AddComponent<MeshRenderer>(PrimitiveType::Box).GetMaterial().SetColor(Color(0.6f, 0.6f, 0.7f));
    o.AddComponent<BoxCollider>(Vec3(1, 1, 1));
    o.AddComponent<MeshTransparentController>();
    return o;
}

}  // namespace

TEST(SeeThroughDecor, OnlyWhatStandsBetweenCameraAndTruckFadesAndComesBackWithinOnePass) {
    World w;
    GameObject& truck = w.CreateObject("Truck");
    GameObject& camera = w.CreateObject("Camera");
    camera.transform().SetPosition({0, 20, -20});
    auto& adjuster = camera.AddComponent<OverlappingObjectsTransparencyAdjuster>();
    GameObject& front = Wall(w, {0, 5, -10});   // on the line of sight
    GameObject& behind = Wall(w, {0, 5, 10});   // beyond the truck
    GameObject& aside = Wall(w, {30, 5, -10});  // off to the side
    w.RunFrames(2);

    adjuster.Cast();  // no watched object: nothing happens
    EXPECT_FALSE(front.GetComponent<MeshTransparentController>()->IsTransparent());

    // The adjuster has a target from here on. The wall behind shares x 0 with the sight line and
    // is spared because the line ends at the truck, at z 0, before reaching z 10.
    adjuster.SetWatchedObject(&truck.transform());
    w.RunFrames(3);  // the 0.1 s pass comes with the frames
    EXPECT_TRUE(front.GetComponent<MeshTransparentController>()->IsTransparent());
    EXPECT_TRUE(front.GetComponent<MeshRenderer>()->EffectiveMaterial().IsTransparent());
    EXPECT_LT(front.GetComponent<MeshRenderer>()->EffectiveMaterial().Alpha(), 0.5f);
    EXPECT_TRUE(front.GetComponent<MeshRenderer>()->EffectiveMaterial().CastsShadow());  // still there: still shades
    EXPECT_FALSE(behind.GetComponent<MeshTransparentController>()->IsTransparent());
    EXPECT_FALSE(aside.GetComponent<MeshTransparentController>()->IsTransparent());

    // The sight line stays at x 0 while the wall now spans x -33 to -27. The eight frames that
    // follow last 0.133 s, so a whole 0.1 s interval fits in.
    front.transform().SetPosition({-30, 5, -10});
    for (int i = 0; i < 8; ++i) w.Frame(1.0 / 60.0);  // a little over one 0.1 s interval
    const Material& back = front.GetComponent<MeshRenderer>()->EffectiveMaterial();
    EXPECT_FALSE(back.IsTransparent());
    EXPECT_FLOAT_EQ(back.Alpha(), 1.0f);
    // The blue of 0.7 comes from the wall's own colour, so fading must not have overwritten it for
    // good. The count below proves that the adjuster has let go of the wall as well.
    EXPECT_NEAR(back.GetColor().b, 0.7f, 1e-5f);
    EXPECT_EQ(adjuster.TransparentCount(), 0u);
}

TEST(SeeThroughDecor, ABoardWithoutColliderFadesByItsDrawnBoundsWithItsLabels) {
    World w;
    GameObject& truck = w.CreateObject("Truck");
    GameObject& camera = w.CreateObject("Camera");
    camera.transform().SetPosition({0, 20, -20});
    auto& adjuster = camera.AddComponent<OverlappingObjectsTransparencyAdjuster>();
    // The controller and the label group sit on the parent while the mesh hangs on a child, so the
    // fade has to reach downwards for the renderer.
    auto board = [&](Vec3 at, bool byBounds) -> GameObject& {
        GameObject& o = w.CreateObject("PopUp");
        o.transform().SetPosition(at);
        auto& label = o.AddComponent<CanvasGroup>();
        label.SetAlpha(1.0f);
        GameObject& mesh = w.CreateObject("Board", &o.transform());
        mesh.transform().SetLocalScale({6.4f, 2.8f, 0.2f});
        mesh.AddComponent<MeshRenderer>(PrimitiveType::RoundedBox);
        o.AddComponent<MeshTransparentController>().SetByBounds(byBounds);
        return o;
    };
    GameObject& inTheWay = board({0, 7, -7}, true);
    // This board is in the way too: at z -7.5 the sight line is at height 7.5, and the board
    // covers 5.6 to 8.4. Only the flag keeps it out of the pass.
    GameObject& noBounds = board({0, 7, -7.5f}, false);  // no collider and not by bounds: never seen
    GameObject& aside = board({15, 7, -7}, true);
    adjuster.SetWatchedObject(&truck.transform());
    w.RunFrames(8);
    EXPECT_TRUE(inTheWay.GetComponent<MeshTransparentController>()->IsTransparent());
    EXPECT_LT(inTheWay.GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(noBounds.GetComponent<MeshTransparentController>()->IsTransparent());
    EXPECT_FALSE(aside.GetComponent<MeshTransparentController>()->IsTransparent());

    // The new line keeps x at 15 and runs from z 0 to z 20. The first board ends at x 3.2, and the
    // board at x 15 lies at z -7, behind the camera.
    truck.transform().SetPosition({15, 0, 20});  // now the line of sight runs clear of the first board
    camera.transform().SetPosition({15, 20, 0});
    w.RunFrames(8);
    EXPECT_FALSE(inTheWay.GetComponent<MeshTransparentController>()->IsTransparent());
    EXPECT_FLOAT_EQ(inTheWay.GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}

TEST(DamageFlash, RisesInATenthFallsInATenthAndASecondHitRisesAgain) {
    World w;
    auto& flash = w.CreateObject("Post").AddComponent<PostProcessingController>();
    w.RunFrames(1);
    auto step = [&](double seconds) {
        // Adding 0.5 before the cut to int rounds to the nearest frame count: 0.05 s gives 5.5 and
        // so 5 frames. Without it a product such as 28.999 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) w.Frame(0.01);
    };
    EXPECT_FLOAT_EQ(flash.Intensity(), 0.0f);
    flash.Flash();
    step(0.05);
    // A full rise in 0.1 s moves the intensity by 0.1 per 0.01 s frame, so the tolerance of 0.11
    // allows for being one frame early or late.
    EXPECT_NEAR(flash.Intensity(), 0.5f, 0.11f);
    step(0.05);
    EXPECT_NEAR(flash.Intensity(), 1.0f, 0.11f);
    step(0.05);
    float falling = flash.Intensity();
    EXPECT_LT(falling, 0.9f);
    flash.Flash();  // hit again while it fades: it climbs from here to full, not from zero
    step(0.1);
    EXPECT_NEAR(flash.Intensity(), 1.0f, 0.11f);
    step(0.2);
    // The comparison leaves no room for a small remainder, so the fall has to end at zero itself
    // and stay there.
    EXPECT_FLOAT_EQ(flash.Intensity(), 0.0f);
    EXPECT_EQ(RenderScene::Of(w).GetScreenEffects().vignetteColor.r, PostProcessingController::FlashColor.r);
}

TEST(GroundTextures, EveryKindIsMadeOnceAndTilesWithoutASeam) {
    World w;
    auto& scene = RenderScene::Of(w);
    for (std::string_view kind : GroundTexture::Kinds()) {
        const Texture& t = GroundTexture::Get(scene, kind);
        // Comparing addresses shows that the second request hands back the same texture instead of
        // making an equal one.
        EXPECT_EQ(&t, &GroundTexture::Get(scene, kind)) << kind;
        // Opposite edges differ no more than neighbouring texels do: the noise wraps.
        int n = t.Width();
        double edge = 0, inside = 0;
        for (int v = 0; v < n; ++v) {
            // The half added to the index aims at the middle of a texel: with 128 texels, index 0
            // samples at 0.5 / 128. Sampling on a border could mix in the neighbour and blur the
            // difference being measured.
            auto at = [&](int u) { return t.Sample({(u + 0.5f) / n, (v + 0.5f) / n}); };
            edge += std::abs(at(0).g - at(n - 1).g);
            inside += std::abs(at(n / 2).g - at(n / 2 - 1).g);
        }
        // The second term allows 0.02 per row, so a nearly flat texture, whose inner difference is
        // close to zero, does not fail on tiny steps at the edge.
        EXPECT_LT(edge, inside * 3 + n * 0.02) << kind;
    }
    EXPECT_FALSE(GroundTexture::IsKind("marble"));
}
