// The UI at a desktop's window shapes and text sizes: screen canvases expand (the reference always
// fits, anchored widgets keep to their edges), and labels grow with the player's text size as far as
// their rect lets them, never below the authored size, with layout reading the grown size.
#include "UiTestCanvas.h"

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"

namespace {
engine::UiRect ScreenRectOf(engine::GameObject& o) {
    return engine::FocusNavigator::ScreenRect(*o.GetComponent<engine::RectTransform>());
}
}  // namespace

using namespace engine;
using uitest::UiFixture;

TEST_F(UiFixture, TextGrowsWithTheTextSizeAsFarAsItsRectAllows) {
    GameObject& roomy = Widget("roomy", nullptr, {0, 0}, {0, 0}, {0, 0}, {600, 200});
    Text& big = roomy.AddComponent<Text>("Resume", 32.0f);
    GameObject& tight = Widget("tight", nullptr, {0, 0}, {0, 0}, {0, 0}, {120, 40});
    Text& small = tight.AddComponent<Text>("Reach the next level", 32.0f);
    const IFontMetrics& m = Ui().FontMetrics();

    EXPECT_FLOAT_EQ(big.FittedFontSize(600, 200, m), 32.0f);  // 100 %: as authored
    const float preferred = big.PreferredWidth();
    struct Case {
        float scale, roomySize;
    };
    for (const Case& c : {Case{1.25f, 40.0f}, Case{1.5f, 48.0f}}) {
        Ui().SetTextScale(c.scale);
        EXPECT_FLOAT_EQ(big.ScaledFontSize(), c.roomySize);
        EXPECT_NEAR(big.FittedFontSize(600, 200, m), c.roomySize, 1e-3f);
        EXPECT_NEAR(big.PreferredWidth(), preferred * c.scale, 1e-3f);  // layout groups reflow
        // Too long for its box even at the authored size: it stays at the authored size.
        EXPECT_FLOAT_EQ(small.FittedFontSize(120, 40, m), 32.0f);
    }
    // Some room: it grows part of the way.
    const float partial = big.FittedFontSize(m.LineWidth("Resume", 40.0f, false), 200, m);
    EXPECT_GT(partial, 32.0f);
    EXPECT_LT(partial, 48.0f);
}

TEST_F(UiFixture, CanvasesExpandSoTheReferenceFitsAnyWindowShape) {
    GameObject& corner = Widget("corner", nullptr, {1, 1}, {1, 1}, {1, 1}, {100, 100});
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 canvas;
    };
    const Case cases[] = {
        {{720, 1280}, 1.0f, {720, 1280}},
        {{540, 960}, 0.75f, {720, 1280}},         // the reference's shape
        {{1280, 720}, 0.5625f, {2275.6f, 1280}},  // landscape: wider
        {{1080, 2400}, 1.5f, {720, 1600}},        // a tall phone: taller
    };
    for (const Case& c : cases) {
        Ui().SetScreenSize(c.screen);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->RootRect().width, c.canvas.x, 0.1f);
        EXPECT_NEAR(canvas->RootRect().height, c.canvas.y, 0.1f);
        // The top-right widget stays in the top-right corner of the screen.
        const UiRect r = ScreenRectOf(corner);
        EXPECT_NEAR(r.x + r.width, c.screen.x, 0.5f);
        EXPECT_NEAR(r.y + r.height, c.screen.y, 0.5f);
    }
    canvas->SetExpand(false);
    Ui().SetScreenSize({1280, 720});
    EXPECT_NEAR(canvas->ScaleFactor(), 1.0f, 1e-4f);  // the old blend of width and height
}
