#include "UiTestCanvas.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/ExpectedErrors.h"

using namespace engine;
using uitest::UiFixture;

TEST_F(UiFixture, HitTestingFromTheTopThroughCanvasGroups) {
    // back spans 100..300 on both axes and panel 150..250, so (200, 200) is in both, (120, 120) in
    // back alone and (500, 500) in neither.
    GameObject& back = Box("back", {200, 200}, {200, 200});
    GameObject& panel = Box("panel", {200, 200}, {100, 100});
    GameObject& label = Box("label", {200, 200}, {50, 50}, &panel.transform());
    label.GetComponent<Image>()->SetRaycastTarget(false);

    EXPECT_EQ(Ui().Raycast({200, 200}), &panel);  // later sibling on top; label is not a target
    EXPECT_EQ(Ui().Raycast({120, 120}), &back);
    EXPECT_EQ(Ui().Raycast({500, 500}), nullptr);

    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Ui().Raycast({200, 200}), &back);  // hits pass through a non-blocking group

    group.SetBlocksRaycasts(true);
    group.SetAlpha(0.0f);  // invisible but still blocking, as authored fades rely on
    EXPECT_EQ(Ui().Raycast({200, 200}), &panel);

    // A second canvas with a higher order is hit first.
    GameObject& overlay = world.CreateObject("Overlay");
    overlay.AddComponent<RectTransform>();
    overlay.AddComponent<Canvas>().SetSortOrder(5);
    GameObject& cover = Widget("cover", &overlay.transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    // Fully transparent, yet still hit: colour, like group alpha, plays no part in hit testing.
    cover.AddComponent<Image>(Color::Clear());
    EXPECT_EQ(Ui().Raycast({200, 200}), &cover);
    overlay.SetActive(false);
    EXPECT_EQ(Ui().Raycast({200, 200}), &panel);
}

TEST_F(UiFixture, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    jh::test::ExpectLoggedErrors();
    GameObject& o = Box("button", {300, 300}, {200, 100});
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });

    Ui().Click({300, 300});
    EXPECT_EQ(clicks, 1);

    Ui().PointerDown(0, {300, 300});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_NE(o.GetComponent<Image>()->Tint(), Color::White());
    Ui().PointerUp(0, {600, 900});  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());

    button.SetInteractable(false);
    Ui().Click({300, 300});
    button.SetInteractable(true);
    o.AddComponent<CanvasGroup>().SetInteractable(false);
    Ui().Click({300, 300});
    EXPECT_EQ(clicks, 1);
    o.GetComponent<CanvasGroup>()->SetInteractable(true);

    // A throwing listener is logged; the next click still works.
    button.onClick.Subscribe([] { throw std::runtime_error("listener failed"); });
    Ui().Click({300, 300});
    Ui().Click({300, 300});
    EXPECT_EQ(clicks, 3);
}

// What a button finds around it (its graphic, the groups above, whether its canvas is a root) is
// kept between frames: a change of the tree is seen at once.
TEST_F(UiFixture, WidgetsSeeGroupsGraphicsAndCanvasesAddedOrMovedLater) {
    GameObject& panel = Box("panel", {300, 300}, {300, 300});
    GameObject& o = Box("button", {300, 300}, {200, 100}, &panel.transform());
    auto& button = o.AddComponent<Button>();
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(button.TargetGraphic(), o.GetComponent<Image>());
    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    group.SetIgnoreParentGroups(true);
    o.transform().SetParent(&canvas->transform(), true);  // out from under the group
    EXPECT_TRUE(button.IsInteractable());
    o.GetComponent<Image>()->gameObject().DestroyComponent(*o.GetComponent<Image>());
    world.Frame(1.0 / 60);
    EXPECT_EQ(button.TargetGraphic(), nullptr);

    GameObject& inner = world.CreateObject("Inner", &panel.transform());
    auto& nested = inner.AddComponent<Canvas>();
    EXPECT_FALSE(nested.IsRoot());
    inner.transform().SetParent(nullptr, true);
    EXPECT_TRUE(nested.IsRoot());
    EXPECT_TRUE(canvas->IsRoot());
}

TEST_F(UiFixture, DragInsideScrollViewCancelsTheButtonClickAndMovesContent) {
    // The view covers 100..500 on both axes. The content hangs from its top edge, 1000 tall, and
    // the item is the content's top 100, so at rest it spans y 400..500.
    GameObject& view = Widget("view", nullptr, {0, 0}, {0, 0}, {0, 0}, {400, 400}, {100, 100});
    // Gives the pointer a target where no item lies, such as (300, 300), where the second drag
    // starts and the wheel turns.
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& content = Widget("content", &view.transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 1000});
    scroll.SetContent(content.GetComponent<RectTransform>());
    GameObject& item = Widget("item", &content.transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 100});
    item.AddComponent<Image>();
    int clicks = 0, begins = 0;
    item.AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });
    scroll.BeginDragEvent.Subscribe([&](const PointerEventData&) { ++begins; });

    Ui().Click({300, 450});
    EXPECT_EQ(clicks, 1);

    Ui().PointerDown(0, {300, 450});
    Ui().PointerMove(0, {300, 470});
    Ui().PointerMove(0, {300, 550});
    Ui().PointerUp(0, {300, 550});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(begins, 1);
    // The drag starts once past the threshold (at 470), so the content follows from there.
    EXPECT_NEAR(content.GetComponent<RectTransform>()->AnchoredPosition().y, 80, 1e-3f);

    // Pulled past the top, the content springs back elastically.
    Ui().PointerDown(0, {300, 300});
    // The content starts at 80 and the drag counts from here, so 200 more downwards takes it past
    // its top limit of 0. Leaving the view does not end the drag.
    Ui().PointerMove(0, {300, 200});
    Ui().PointerMove(0, {300, 0});
    const float pulled = content.GetComponent<RectTransform>()->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);  // resisted
    Ui().PointerUp(0, {300, 0});
    world.RunFrames(120);
    EXPECT_NEAR(content.GetComponent<RectTransform>()->AnchoredPosition().y, 0, 0.5f);

    // Points outside the mask do not hit the clipped item.
    content.GetComponent<RectTransform>()->SetAnchoredPosition({0, 100});  // item now at 500..600
    // The view's own image ends at 500 as well, so nothing at all is hit.
    EXPECT_EQ(Ui().Raycast({300, 550}), nullptr);
    Ui().Scroll({300, 300}, {0, -1});  // wheel towards the user shows what is below
    EXPECT_GT(content.GetComponent<RectTransform>()->AnchoredPosition().y, 100);
}

TEST_F(UiFixture, SliderAndToggleFollowPointer) {
    // The track runs from x 160 to 560, so a press at 260 gives (260 - 160) / 400 = 0.25, which is
    // 2.5 on the 0..10 range.
    GameObject& o = Box("slider", {360, 600}, {400, 40});
    auto& slider = o.AddComponent<Slider>();
    slider.SetMaxValue(10);
    GameObject& fill = Widget("fill", &o.transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    std::vector<float> values;
    slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    Ui().PointerDown(0, {260, 600});  // a quarter along
    EXPECT_NEAR(slider.Value(), 2.5f, 1e-3f);
    Ui().PointerMove(0, {265, 600});  // no drag threshold for sliders
    Ui().PointerMove(0, {900, 600});  // past the end clamps
    Ui().PointerUp(0, {900, 600});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->AnchorMax().x, 1.0f);
    slider.SetWholeNumbers(true);
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.3f);
    slider.SetValue(3.0f);  // unchanged: no event
    // Four events: 2.5 at the press, 2.625 at x 265, 10 at the clamp and 3 from the rounded 3.4.
    // The release adds none.
    EXPECT_EQ(values.size(), 4u);

    GameObject& t = Box("toggle", {100, 100}, {60, 60});
    auto& toggle = t.AddComponent<Toggle>();
    GameObject& check = Box("check", {100, 100}, {40, 40}, &t.transform());
    check.GetComponent<Image>()->SetRaycastTarget(false);
    toggle.SetCheckmark(check.GetComponent<Image>());
    // Assigning the checkmark applies the current off state at once, by disabling the image
    // component.
    EXPECT_FALSE(check.GetComponent<Image>()->Enabled());
    std::vector<bool> states;
    toggle.onValueChanged.Subscribe([&](bool on) { states.push_back(on); });
    Ui().Click({100, 100});
    Ui().Click({100, 100});
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}
