/*
 * Checks canvas scaling, anchoring, layout groups and text wrapping against rects worked out by
 * hand. The tests build widgets under the fixture's canvas, change sizes or settings, and compare
 * what RectInParent gives in canvas units, with y growing upwards from the bottom-left corner.
 * Canvas units are screen pixels divided by the canvas scale. Tests that set no screen size count
 * on a 720 x 1280 canvas, so another fixture size would shift their expected numbers.
 */
#include "UiTestCanvas.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UiFixture;

namespace {
// The four checks are non-fatal, so one call reports each side that is off. Failures carry the
// line inside this helper, not that of the caller.
void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}
}  // namespace

TEST(CanvasScale, MatchesWidthHeightOrBlend) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Against the 720 x 1280 reference, 1080 wide gives 1080 / 720 = 1.5. The last row has ratios
    // 2 and 1, and a plain average would give 1.5 instead of sqrt(2), so it pins the blend as
    // logarithmic.
    const Case cases[] = {
        {{720, 1280}, 0.5f, 1.0f},       // reference
        {{360, 640}, 0.0f, 0.5f},        // half size, any match
        {{1080, 1280}, 0.0f, 1.5f},      // wider: width decides
        {{1080, 1280}, 1.0f, 1.0f},      // height decides
        {{1440, 1280}, 0.5f, 1.41421f},  // log blend: sqrt(2 * 1)
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ComputeScaleFactor(c.screen, {720, 1280}, c.match), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y;
}

TEST_F(UiFixture, AnchorsAndPivotsAtTwoScreenSizes) {
    canvas->SetMatchWidthOrHeight(0.0f);  // width-matched: canvas is always 720 wide
    // Top-right corner pin, pivot at its own top-right, 20 units in from the corner.
    auto& corner = Widget("corner", nullptr, {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-20, -20}).transform();
    // Bottom strip stretched over the width with 10-unit margins, 80 tall.
    auto& strip = Widget("strip", nullptr, {0, 0}, {1, 0}, {0.5f, 0}, {-20, 80}, {0, 10}).transform();
    // Centered child of the strip, pivot bottom-left.
    auto& child = Widget("child", &strip, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}).transform();

    auto rect = [](Transform& t) { return t.gameObject().GetComponent<RectTransform>()->RectInParent(); };
    Ui().SetScreenSize({720, 1280});
    ExpectRect(rect(corner), 600, 1210, 100, 50);
    ExpectRect(rect(strip), 10, 10, 700, 80);
    // The strip starts at (10, 10) and its centre is half of 700 x 80 further on, which gives
    // (360, 50). The strip's own origin is therefore included in the child's rect.
    ExpectRect(rect(child), 360, 50, 40, 20);

    Ui().SetScreenSize({1440, 3200});  // scale 2, canvas 720 x 1600
    ExpectRect(rect(corner), 600, 1530, 100, 50);
    ExpectRect(rect(strip), 10, 10, 700, 80);
    // The position is that of the pivot, here the top-right corner: canvas (700, 1580) times scale
    // 2 gives pixels (1400, 3160).
    EXPECT_NEAR(corner.gameObject().GetComponent<RectTransform>()->ScreenPosition().x, 1400, 0.01f);
    EXPECT_NEAR(corner.gameObject().GetComponent<RectTransform>()->ScreenPosition().y, 3160, 0.01f);
}

TEST_F(UiFixture, OffsetsRoundTripAndScaleAboutPivot) {
    auto& rt = *Widget("w", nullptr, {0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}).GetComponent<RectTransform>();
    // The pivot is off-centre on purpose: each setter has to adjust both size and anchored
    // position, and setting the maximum must leave the minimum where it was. The final rect is 720
    // - 10 - 30 = 680 by 1280 - 20 - 40 = 1220.
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_NEAR(rt.OffsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(rt.OffsetMin().y, 20, 1e-4f);
    EXPECT_NEAR(rt.OffsetMax().x, -30, 1e-4f);
    EXPECT_NEAR(rt.OffsetMax().y, -40, 1e-4f);
    ExpectRect(rt.RectInParent(), 10, 20, 680, 1220);

    // Scaling by 2 about the pivot keeps the pivot and doubles the corners' spread.
    auto& box = *Box("b", {100, 100}, {50, 50}).GetComponent<RectTransform>();
    box.transform().SetLocalScale({2, 2, 1});
    const auto c = box.CanvasCorners();
    EXPECT_NEAR(c[0].x, 50, 1e-3f);
    EXPECT_NEAR(c[2].y, 150, 1e-3f);
    // This point is inside only because of the scale: unscaled, the box spans 75 to 125, scaled it
    // spans 50 to 150.
    EXPECT_TRUE(box.ContainsCanvasPoint({55, 55}));
    box.SetCanvasPosition({300, 400});
    EXPECT_NEAR(box.AnchoredPosition().x, 300, 1e-3f);
}

TEST_F(UiFixture, LayoutGroupsPlaceChildrenWithPaddingSpacingAndAlignment) {
    GameObject& row = Widget("row", nullptr, {0, 0}, {0, 0}, {0, 0}, {400, 100});
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.SetPadding({10, 10, 5, 5});
    h.SetSpacing(20);
    h.SetChildAlignment(TextAnchor::MiddleCenter);
    auto* a = Widget("a", &row.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 40}).GetComponent<RectTransform>();
    auto* b = Widget("b", &row.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 60}).GetComponent<RectTransform>();
    GameObject& hidden = Widget("hidden", &row.transform(), {0, 0}, {0, 0}, {0, 0}, {500, 500});
    // An inactive child must take no room; counted in, its 500 units would overflow the row and
    // move both neighbours.
    hidden.SetActive(false);
    world.RunFrames(1);
    // Content 50 + 20 + 70 = 140 inside 380 wide: 120 free, centred.
    ExpectRect(a->RectInParent(), 130, 30, 50, 40);
    // b begins after a and the spacing: 130 + 50 + 20 = 200. Vertically the paddings leave 90, so
    // b sits at 5 + (90 - 60) / 2 = 20.
    ExpectRect(b->RectInParent(), 200, 20, 70, 60);

    // A vertical list that controls widths, fits its height and stacks downwards.
    GameObject& col = Widget("col", nullptr, {0, 1}, {0, 1}, {0, 1}, {300, 0});
    auto& v = col.AddComponent<VerticalLayoutGroup>();
    v.SetSpacing(10);
    v.SetChildControlWidth(true);
    v.SetChildForceExpandWidth(true);
    v.SetFitContent(true);
    RectTransform* items[3];
    for (int i = 0; i < 3; ++i)
        items[i] = Widget("item", &col.transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 50}).GetComponent<RectTransform>();
    world.RunFrames(1);
    // Three items of 50 and two gaps of 10 make 170, replacing the authored height of 0.
    EXPECT_NEAR(col.GetComponent<RectTransform>()->SizeDelta().y, 170, 1e-3f);
    // Rects are in canvas units: the column hangs from the canvas top (1280).
    ExpectRect(items[0]->RectInParent(), 0, 1230, 300, 50);
    ExpectRect(items[2]->RectInParent(), 0, 1110, 300, 50);
}

TEST_F(UiFixture, TextWrapsAndMeasures) {
    GameObject& o = Widget("label", nullptr, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    auto& t = o.AddComponent<Text>("one two three four five six", 20.0f);
    const auto lines = t.Lines(200, Ui().FontMetrics());
    // More than one line proves that wrapping took place before the width of each line is checked.
    ASSERT_GT(lines.size(), 1u);
    for (const auto& l : lines) EXPECT_LE(Ui().FontMetrics().LineWidth(l, 20, false), 200.0f) << l;
    t.SetWordWrap(false);
    EXPECT_EQ(t.Lines(200, Ui().FontMetrics()).size(), 1u);
    // Wrapping is still off here, so the two lines come from the newline alone, and the preferred
    // width is that of the wider one.
    t.SetText("a\nlonger line");
    EXPECT_EQ(t.Lines(1000, Ui().FontMetrics()).size(), 2u);
    EXPECT_NEAR(t.PreferredWidth(), Ui().FontMetrics().LineWidth("longer line", 20, false), 1e-4f);
}
