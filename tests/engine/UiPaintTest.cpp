/*
 * Checks what painting the UI puts into a draw list, what the sprite atlas holds, and that the UI
 * tween shortcuts change their targets. The paint tests set up widgets on the fixture's canvas,
 * call Paint and read the commands, whose points and strings live in shared arrays of the list.
 * Canvas positions have y growing upwards, while painted pixels count downwards from the top, so
 * the expected values are flipped as well as scaled. The atlas test needs no canvas, and the tween
 * test reads the components after running frames instead of painting.
 */
#include "UiTestCanvas.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;
using uitest::UiFixture;

namespace {
// Area of the fan polygon of one command (shoelace), pixels^2.
float PolygonArea(const UiDrawList& list, const UiDrawCommand& c) {
    // Points of all polygons share one array, so indices start at c.first, and the modulo joins
    // the last point back to the first. The sum is signed by winding direction, hence the absolute
    // value; a command with no points gives 0.
    float a = 0;
    for (int i = 0; i < c.count; ++i) {
        const Vec2 p = list.points[c.first + i], q = list.points[c.first + (i + 1) % c.count];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2;
}
}  // namespace

TEST_F(UiFixture, FillAmountsCoverTheirShareOfTheRect) {
    GameObject& o = Box("bar", {200, 200}, {100, 100});
    auto& img = *o.GetComponent<Image>();
    img.SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    const Case cases[] = {{FillMethod::Horizontal, 0, 0.3f}, {FillMethod::Horizontal, 1, 0.6f},
                          {FillMethod::Vertical, 0, 0.25f},  {FillMethod::Radial360, 2, 0.125f},
                          {FillMethod::Radial360, 0, 0.5f},  {FillMethod::Radial360, 1, 0.75f}};
    // Area shows that the right share is covered, whatever the origin: 0.125 of the 100 x 100 box
    // must come to 1250. It cannot tell which side was filled, so the left-origin case is checked
    // by its edge afterwards.
    for (const Case& c : cases) {
        img.SetFillMethod(c.method);
        img.SetFillOrigin(c.origin);
        img.SetFillAmount(c.amount);
        UiDrawList list;
        Ui().Paint(list);
        ASSERT_EQ(list.commands.size(), 1u);
        EXPECT_EQ(list.commands[0].kind, UiDrawKind::Polygon);
        EXPECT_NEAR(PolygonArea(list, list.commands[0]), 100 * 100 * c.amount, 1.0f)
            << static_cast<int>(c.method) << " " << c.amount;
    }
    // Left-origin horizontal fill hugs the left edge: x from 150 to 180.
    img.SetFillMethod(FillMethod::Horizontal);
    img.SetFillOrigin(0);
    img.SetFillAmount(0.3f);
    UiDrawList list;
    Ui().Paint(list);
    float maxX = 0;
    for (int i = 0; i < list.commands[0].count; ++i) maxX = std::max(maxX, list.points[list.commands[0].first + i].x);
    EXPECT_NEAR(maxX, 180, 1e-3f);

    img.SetFillAmount(-1);  // clamped to 0: nothing drawn
    EXPECT_FLOAT_EQ(img.FillAmount(), 0.0f);
    // The list still holds the polygon from the previous Paint, so finding it empty also shows
    // that Paint clears old commands.
    Ui().Paint(list);
    EXPECT_TRUE(list.commands.empty());
    img.SetFillAmount(7);
    EXPECT_FLOAT_EQ(img.FillAmount(), 1.0f);
}

TEST_F(UiFixture, PaintMapsToTopLeftPixelsWithGroupAlphaSpritesAndText) {
    Ui().SetScreenSize({360, 640});                             // canvas scale 0.5
    GameObject& panel = Box("panel", {100, 1180}, {200, 100});  // near the top of the canvas
    panel.GetComponent<Image>()->SetColor(Color(1, 0, 0, 0.8f));
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& icon = Box("icon", {100, 1180}, {50, 50}, &panel.transform());
    icon.GetComponent<Image>()->SetSprite("coin");
    GameObject& round = Box("round", {300, 300}, {80, 40});
    round.GetComponent<Image>()->SetRoundedRectangle(10);
    GameObject& label = Widget("label", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 60}, {360, 640});
    label.AddComponent<Text>("Hello", 40.0f).SetAlignment(TextAnchor::MiddleLeft);

    UiDrawList list;
    Ui().Paint(list);
    // Commands follow the tree, a parent before its child: panel, icon, round, label. The indices
    // below rely on this order, and the fatal assert keeps them from reading past a shorter list.
    ASSERT_EQ(list.commands.size(), 4u);
    const UiDrawCommand& p = list.commands[0];
    EXPECT_EQ(p.kind, UiDrawKind::Quad);
    // The image's own alpha times that of its group: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(p.color.a, 0.4f, 1e-5f);
    EXPECT_NEAR(p.corners[0].x, 0, 1e-3f);  // top-left at canvas (0, 1230) -> pixels (0, 25)
    EXPECT_NEAR(p.corners[0].y, 25, 1e-3f);
    // Corner 2 is at the bottom, canvas y 1130, so its pixel row is (1280 - 1130) * 0.5 = 75.
    EXPECT_NEAR(p.corners[2].y, 75, 1e-3f);
    EXPECT_TRUE(list.commands[1].textured);
    const Sprite* coin = Ui().Atlas().Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(list.commands[1].uv, coin->uv);
    EXPECT_EQ(list.commands[2].kind, UiDrawKind::RoundedRect);
    // Radius and font size are given in canvas units and scale like positions: 10 becomes 5 here,
    // and the label's 40 becomes 20.
    EXPECT_NEAR(list.commands[2].radius, 5, 1e-3f);
    const UiDrawCommand& t = list.commands[3];
    EXPECT_EQ(t.kind, UiDrawKind::Text);
    // The command holds an index into the list's strings, not the text itself.
    EXPECT_EQ(list.strings[t.text], "Hello");
    EXPECT_NEAR(t.fontSize, 20, 1e-3f);
    EXPECT_NEAR(t.corners[0].x, 80, 1e-3f);  // left edge of the 400-wide label at 160 units

    panel.GetComponent<CanvasGroup>()->SetAlpha(0);
    Ui().Paint(list);
    EXPECT_EQ(list.commands.size(), 2u);  // the faded group's subtree is skipped
}

TEST(SpriteAtlas, ProceduralIconsAreDistinctAndOpaqueInside) {
    SpriteAtlas atlas(32);
    for (const std::string& name : SpriteAtlas::IconNames()) {
        const Sprite* s = atlas.Find(name);
        ASSERT_NE(s, nullptr) << name;
        int opaque = 0;
        // Counts nearly opaque pixels through the alpha byte, the fourth of each pixel's four.
        // Rows step by the width of the whole atlas, not of the sprite, because the icons share
        // one image.
        for (int y = 0; y < s->height; ++y)
            for (int x = 0; x < s->width; ++x)
                if (atlas.Pixels()[((s->y + y) * atlas.Width() + s->x + x) * 4 + 3] > 200) ++opaque;
        // With 32 x 32 icons the count must lie between 103 and 1023, so neither an almost empty
        // picture nor a solid square passes.
        EXPECT_GT(opaque, 32 * 32 / 10) << name;
        EXPECT_LT(opaque, 32 * 32) << name;
    }
    EXPECT_EQ(atlas.Find("no_such_icon"), nullptr);
    const unsigned before = atlas.Version();
    atlas.Add("custom", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    EXPECT_GT(atlas.Version(), before);
    // An 8 x 8 sprite needs 8 * 8 * 4 = 256 bytes, so an empty buffer is refused with an
    // exception.
    EXPECT_THROW(atlas.Add("bad", 8, 8, {}), std::invalid_argument);
}

#include "engine/audio/AudioSource.h"
#include "engine/ui/UiTweens.h"

TEST_F(UiFixture, UiTweenShortcutsReachTheirTargets) {
    GameObject& o = Box("fade", {100, 100}, {50, 50});
    auto& group = o.AddComponent<CanvasGroup>();
    auto& img = *o.GetComponent<Image>();
    img.SetType(ImageType::Filled);
    img.SetFillAmount(0);
    auto& rt = *o.GetComponent<RectTransform>();
    auto& src = o.AddComponent<AudioSource>();
    DOFade(group, 0.0f, 0.5f);
    DOFillAmount(img, 1.0f, 0.5f);
    // This tween and the next run on the same RectTransform at once, one on its size and one on
    // its y position; both must arrive, so neither may replace the other.
    DOSizeDelta(rt, {100, 20}, 0.5f);
    DOAnchorPosY(rt, 300, 0.5f);
    DOFade(src, 0.2f, 0.5f);
    world.RunFrames(60);
    EXPECT_NEAR(group.Alpha(), 0, 1e-4f);
    EXPECT_NEAR(img.FillAmount(), 1, 1e-4f);
    EXPECT_NEAR(rt.SizeDelta().x, 100, 1e-3f);
    EXPECT_NEAR(rt.AnchoredPosition().y, 300, 1e-3f);
    EXPECT_NEAR(src.Volume(), 0.2f, 1e-4f);
}
