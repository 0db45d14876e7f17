// The player's text size: labels grow by it as far as their rect lets them, never below the
// authored size, and layout reads the grown size.
#include "UiTestCanvas.h"

#include "engine/ui/Text.h"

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
