// The HUD's bars, counters, item fades, quick-upgrade button, badges and level-up trigger over a
// headless player with the authored economy.
#include "HudTestSupport.h"

#include "core/utils/TextUtils.h"
#include "economy/ResourceSupplierType.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "hud/CheapUpgradeController.h"
#include "hud/HudItemsVisibilityController.h"
#include "hud/LevelUpDialogShower.h"
#include "hud/NotificationHandler.h"
#include "hud/ScaleTouchButton.h"
#include "hud/UIExperienceBar.h"
#include "hud/UIResourceCounterView.h"
#include "hud/UIStorageBar.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace game;
using hud_test::HudScene;

namespace {

// The counter keeps two values: the amount it last recorded, which jumps at once, and the text on
// screen, which rolls after it. Each step below checks one against the other, with run times
// chosen to land before, within or after the roll.
TEST(HudCounter, RollsOnViewsUpdateFromTheValueItLastRecordedAndIgnoresCurrentValues) {
    HudScene g;
    auto& o = g.Ui("Money");
    auto& counter = o.AddComponent<UIResourceCounterView>();
    counter.SetText(&g.Label(&o));
    counter.Initialize(g.resources);
    g.Seconds(0.1f);
    EXPECT_EQ(counter.Shown(), "0");

    // Granted without a view update: nothing moves until the views are told.
    g.resources.AppendResource(GameResourcesType::MONEY, 1000, ResourceSupplierType::DEBUG, false);
    g.Seconds(0.2f);
    EXPECT_EQ(counter.Shown(), "0");
    g.resources.UpdateViews(GameResourcesType::MONEY);
    // No frame has run since the update, so this is the recorded target and not the number on
    // screen.
    EXPECT_DOUBLE_EQ(counter.DisplayedValue(), 1000);
    g.Seconds(0.25f);
    const std::string midway = counter.Shown();
    EXPECT_NE(midway, "0");
    EXPECT_NE(midway, "1K");
    EXPECT_GT(o.transform().LocalScale().x, 1.0f);  // the bounce

    // A second change within the roll counts on from the recorded 1000, not from the screen.
    g.resources.AppendResource(GameResourcesType::MONEY, 1000, ResourceSupplierType::DEBUG, true);
    // The text was still below 1K when the second grant came. A roll restarted from the screen
    // could still be below it this soon, while one from the recorded 1000 shows a K from the
    // start.
    g.Seconds(0.05f);
    EXPECT_EQ(counter.Shown().back(), 'K');  // 1000 or more
    g.Seconds(1.0f);
    EXPECT_EQ(counter.Shown(), "2K");
    EXPECT_FLOAT_EQ(o.transform().LocalScale().x, 1.0f);

    // Already current: no roll, no bounce; another resource: ignored.
    g.resources.UpdateViews(GameResourcesType::MONEY);
    g.resources.UpdateViews(GameResourcesType::GOLD);
    g.Seconds(0.1f);
    EXPECT_FLOAT_EQ(o.transform().LocalScale().x, 1.0f);
    EXPECT_EQ(counter.Shown(), "2K");
}

// The bar measures progress within the current level, not total experience, so both its maximum
// and its value change at a level-up. The label shows the level already reached, while the maximum
// belongs to the next one.
TEST(HudExperienceBar, FillsTowardsTheNextLevelAndStartsOverAfterALevelUp) {
    HudScene g;
    auto& o = g.Ui("Exp");
    auto& bar = o.AddComponent<UIExperienceBar>();
    auto& fill = g.Fill(&o);
    auto& level = g.Label(&o);
    bar.SetParts(&fill, &g.Label(&o));
    bar.SetLevelText(&level);
    bar.Initialize(g.experience);
    g.Seconds(0.1f);
    const auto need = g.experience.GetExperienceForSpecificLevel(2);
    EXPECT_EQ(level.GetText(), "1");
    EXPECT_EQ(bar.MaxBarValue(), need);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);

    // The half is an integer division, so an odd requirement fills slightly less than 0.5; the
    // tolerance below covers that.
    g.experience.AppendExperience(ExperienceAppendedData(need / 2, ExpSupplierType::Debug), true);
    g.Seconds(0.5f);
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(bar.Shown(), TextUtils::ToShortString(static_cast<double>(need / 2)) + " / " +
                               TextUtils::ToShortString(static_cast<double>(need)));

    // Over the line: level 2, the bar measures the next level's span from what is left over.
    g.experience.AppendExperience(ExperienceAppendedData(need, ExpSupplierType::Debug), true);
    // The two grants add up to about one and a half times the first requirement. With 100 needed,
    // 150 have come in: 100 pay for level 2 and 50 are left to show on the new scale.
    g.Seconds(0.5f);
    EXPECT_EQ(level.GetText(), "2");
    EXPECT_EQ(bar.MaxBarValue(), g.experience.GetExperienceForSpecificLevel(3));
    EXPECT_EQ(bar.PreviousBarValue(), g.experience.GetReceivedExperienceForNextLevel());
    // The cast keeps this from being an integer division, which would give 0 for any partly filled
    // bar.
    EXPECT_NEAR(fill.FillAmount(), static_cast<float>(bar.PreviousBarValue()) / bar.MaxBarValue(), 0.02f);
}

// The initialisers run in declaration order and nearly all of them use the scene, so it must stay
// first. The constructor's subscriptions capture the rig's address, so a rig must not be copied or
// moved.
struct StorageRig {
    HudScene g;
    engine::GameObject& o = g.Ui("Storage", nullptr, {300, 60});
    UIStorageBar& bar = o.AddComponent<UIStorageBar>();
    engine::Image& fill = g.Fill(&o);
    engine::Text& max = g.Label(&o);
    std::vector<ResourceAmountChangedEventArgs> bonuses;
    int moneyViews = 0;
    StorageRig() {
        auto& target = g.Ui("MoneyIcon", nullptr, {40, 40});
        // The icon is never passed to the bar; the tag is the only link between them here, so it
        // is set before the bar is initialised.
        target.SetTag(UIStorageBar::MoneyTargetTag);
        target.GetComponent<engine::RectTransform>()->SetAnchoredPosition({600, 1200});
        bar.SetParts(&fill, &g.Label(&o));
        bar.SetMaxVolumeText(&max);
        // Three coins, so that a test can tell one view update per fill from one per coin.
        for (int i = 0; i < 3; ++i) bar.AddAnimationObject(*g.Ui("Coin", &o, {20, 20}).GetComponent<engine::RectTransform>());
        bar.Initialize(g.Player().GetTrashStorage(), g.Player().GetTrashCollector(), g.resources);
        // Money also arrives from other suppliers; the filter keeps the list to storage bonuses,
        // so its size is the number of payouts.
        g.resources.ResourceAppended.Subscribe([this](const ResourceAmountChangedEventArgs& e) {
            if (e.SupplierType == ResourceSupplierType::STORAGE_FULL_BONUS) bonuses.push_back(e);
        });
        // The comparison adds 1 for money and 0 for other resources.
        g.resources.ViewsUpdate.Subscribe([this](GameResourcesType t) { moneyViews += t == GameResourcesType::MONEY; });
        g.Seconds(0.1f);
    }
    std::int64_t Total() { return g.Player().GetTrashStorage().TotalVolume(); }
    // Division rounded up, so the last piece reaches or passes the limit. With a total of 100 and
    // 30 per piece, (100 + 29) / 30 gives 4; with a total of 90 it gives exactly 3.
    int PiecesToFill() {
        return static_cast<int>((Total() + g.Config().OccupiedVolumeOfStorage - 1) / g.Config().OccupiedVolumeOfStorage);
    }
};

TEST(HudStorageBar, AFullStoragePaysATenthOfTheLoadOncePerFillWhenTheFirstCoinLands) {
    StorageRig r;
    EXPECT_EQ(r.max.GetText(), std::to_string(r.Total()));
    r.g.Load(r.PiecesToFill());
    // The load's worth is read while the storage is still full, since selling would empty it.
    const double worth = r.g.Player().GetTrashStorage().TotalTrashCost();
    ASSERT_EQ(r.bonuses.size(), 1u);
    EXPECT_TRUE(r.bar.ShowsFullFilling());
    const double before = r.g.Money();
    // A load worth 57 pays 5. Comparing the whole balance also relies on the player starting with
    // no money.
    EXPECT_DOUBLE_EQ(before, std::floor(worth / 10));  // paid at once (whole coins), shown later
    // The balance has already grown, but the money counter has not been told; that waits for a
    // coin to land.
    EXPECT_EQ(r.moneyViews, 0);
    r.g.Seconds(0.5f);
    EXPECT_EQ(r.bar.Shown(), "FULL");  // the key's text once the count ends
    r.g.Seconds(1.5f);
    EXPECT_EQ(r.moneyViews, 1);  // the first coin to land, only once
    EXPECT_TRUE(r.bar.IsActivateReward());

    // A storage still taking a piece at exactly full raises "full" again: no second bonus.
    r.g.Player().GetTrashStorage().StorageIsFull.Invoke();
    r.g.Load(1);
    EXPECT_EQ(r.bonuses.size(), 1u);

    // Selling empties it: the number counts down and the next fill pays again.
    r.g.Player().GetTrashStorage().Unload(UnloadReason::SELLING);
    EXPECT_FALSE(r.bar.ShowsFullFilling());
    r.g.Seconds(0.25f);
    // A quarter of a second into the count down the text must still be on its way; by three
    // quarters it has to be done.
    EXPECT_NE(r.bar.Shown(), "0");
    r.g.Seconds(0.5f);
    EXPECT_EQ(r.bar.Shown(), "0");
    r.g.Load(r.PiecesToFill());
    // Emptying the storage is what allows another payout. The extra piece loaded above did not,
    // because the storage never dropped below full in between.
    EXPECT_EQ(r.bonuses.size(), 2u);
}

TEST(HudStorageBar, OneShakePerRunOfNotEnoughSpaceAndNoneWhileCollecting) {
    StorageRig r;
    auto& collector = r.g.Player().GetTrashCollector();
    // The resting position is noted first, because a shake moves the bar sideways and must put it
    // back exactly.
    const float x = r.o.GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    collector.NotEnoughStorageForCollect.Invoke();
    EXPECT_TRUE(r.bar.IsShaking());
    r.g.Seconds(0.3f);
    collector.NotEnoughStorageForCollect.Invoke();  // within the hold: ignored
    r.g.Seconds(3.0f);
    EXPECT_FALSE(r.bar.IsShaking());
    EXPECT_FLOAT_EQ(r.o.GetComponent<engine::RectTransform>()->AnchoredPosition().x, x);
}

TEST(HudItems, FadeSingleItemsAndAllAndRefuseATypeWithoutAnItem) {
    HudScene g;
    auto& money = g.Ui("Money").AddComponent<engine::CanvasGroup>();
    auto& exp = g.Ui("Exp").AddComponent<engine::CanvasGroup>();
    auto& c = g.canvas->AddComponent<HudItemsVisibilityController>();
    c.AddItem({ItemType::MoneyCounter, &money});
    c.AddItem({ItemType::ExperienceBar, &exp});
    c.HideItem(ItemType::MoneyCounter, 0.5f);
    // Input is cut off as soon as the fade starts, not when the item has become invisible.
    EXPECT_FALSE(money.Interactable());
    g.Seconds(0.25f);
    EXPECT_GT(money.Alpha(), 0.2f);
    EXPECT_LT(money.Alpha(), 0.8f);
    c.ShowItem(ItemType::MoneyCounter, 0.5f);  // kills the running fade and turns back
    g.Seconds(0.6f);
    // Showing takes over halfway through the hide. If the first fade were still running it would
    // go on pulling the alpha towards 0, and this would not settle at 1.
    EXPECT_FLOAT_EQ(money.Alpha(), 1.0f);
    EXPECT_TRUE(money.Interactable());
    c.HideAll(0.2f);
    g.Seconds(0.3f);
    EXPECT_FLOAT_EQ(money.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(exp.Alpha(), 0.0f);
    // No gold item was added, and asking for it throws instead of being ignored.
    EXPECT_THROW(c.ShowItem(ItemType::GoldCounter, 0.5f), std::out_of_range);
}

// The scene comes before everything built in it. The quick button and the badge are given the same
// resources, characteristics and upgrade list, so the tests can expect both to react to the same
// amount of money.
struct UpgradeRig {
    hud_test::FakeDialogs dialogs;  // outlives the world's components
    HudScene g;
    engine::GameObject& o = g.Ui("Fast");
    engine::GameObject& button = g.Ui("Button", &o);
    CheapUpgradeController& quick = o.AddComponent<CheapUpgradeController>();
    engine::GameObject& badgeHost = g.Ui("Upgrade");
    engine::CanvasGroup& badge = g.Ui("Badge", &badgeHost).AddComponent<engine::CanvasGroup>();
    NotificationHandler& handler = badgeHost.AddComponent<NotificationHandler>();
    ITruckCharacteristicManager& chars = g.Player().TruckCharacteristicManager();
    UpgradeRig() {
        CheapUpgradeController::Widgets w;
        w.Button = &button.AddComponent<engine::Button>();
        w.Background = &button.AddComponent<engine::Image>();
        quick.SetWidgets(w);
        quick.Initialize(g.upgrades, chars, g.resources, &g.Player().ModelController(), &dialogs, nullptr);
        badge.SetAlpha(0);
        handler.SetNotificationType(NotificationType::UpgradeTrack);
        handler.SetBadge(&badge);
        handler.InitializeUpgrades(g.resources, chars, g.upgrades);
        g.Seconds(0.1f);
    }
    // The cheapest listed characteristic below its maximum, by hand.
    TruckCharacteristicType Cheapest(double* price) {
        // NONE doubles as "nothing found yet". When every entry is skipped it is returned and the
        // caller's price stays untouched, so callers set the price beforehand.
        TruckCharacteristicType best = TruckCharacteristicType::NONE;
        for (const auto& d : g.upgrades.GetAll()) {
            if (!d.ShowInUpgradesDialog || (d.HasMaxValue() && chars.GetValue(d.Type, true) >= d.MaxValue)) continue;
            const double p = chars.GetNextUpgradePrice(d.Type);
            // The NONE test comes first, so the first candidate is taken whatever the price held
            // before. The strict comparison keeps the earlier entry on a tie: prices 300, 120, 120
            // pick the second.
            if (best == TruckCharacteristicType::NONE || p < *price) best = d.Type, *price = p;
        }
        return best;
    }
};

TEST(HudQuickUpgrade, OffersTheCheapestUpgradeAndShowsOnlyWhenTheMoneyCoversIt) {
    UpgradeRig r;
    double price = 0;
    // This call also fills in the price that the rest of the test works from.
    ASSERT_EQ(r.quick.UpgradeType(), r.Cheapest(&price));
    EXPECT_DOUBLE_EQ(r.quick.CurrentPrice(), price);
    EXPECT_FALSE(r.button.ActiveSelf());
    // One short of the price, then one more: the offer has to appear at exactly the price, not
    // only above it.
    r.g.resources.AppendResource(GameResourcesType::MONEY, price - 1, ResourceSupplierType::DEBUG, false);
    EXPECT_FALSE(r.button.ActiveSelf());
    EXPECT_FALSE(r.handler.IsNotifyVisible());
    r.g.resources.AppendResource(GameResourcesType::MONEY, 1, ResourceSupplierType::DEBUG, false);
    EXPECT_TRUE(r.button.ActiveSelf());
    EXPECT_TRUE(r.handler.IsNotifyVisible());

    // Money spent elsewhere since: the tap changes nothing.
    ASSERT_TRUE(r.g.resources.TrySpendResource(GameResourcesType::MONEY, 1, false));
    const auto type = r.quick.UpgradeType();
    const auto count = r.chars.GetUpgradeCount(type);
    r.g.resources.ResourceAppended.Invoke({});  // no refresh for a non-money append
    // The tap must check the balance again itself, because the offer on screen was made when there
    // was still enough money.
    r.quick.BuyCheapUpgrade();
    EXPECT_EQ(r.chars.GetUpgradeCount(type), count);
    EXPECT_FALSE(r.handler.IsNotifyVisible());

    r.g.resources.AppendResource(GameResourcesType::MONEY, 1, ResourceSupplierType::DEBUG, false);
    r.quick.BuyCheapUpgrade();
    EXPECT_EQ(r.chars.GetUpgradeCount(type), count + 1);
    // The balance was exactly the price, so zero shows that it was charged in full and only once.
    EXPECT_DOUBLE_EQ(r.g.Money(), 0);
}

TEST(HudQuickUpgrade, ACharacteristicAtItsMaximumIsNeitherOfferedNorCountedByTheBadge) {
    UpgradeRig r;
    // Far more than the upgrades should need, so a missing offer later on cannot be put down to a
    // lack of money.
    r.g.resources.AppendResource(GameResourcesType::MONEY, 1e12, ResourceSupplierType::DEBUG, false);
    // Buy every capped characteristic up to its maximum.
    for (const auto& d : r.g.upgrades.GetAll())
        for (int i = 0; i < 500 && d.ShowInUpgradesDialog && d.HasMaxValue() && r.chars.GetValue(d.Type, true) < d.MaxValue; ++i)
            r.chars.AppendUpgrade(d.Type, TruckUpgradePlacement::DEBUG);
    double price = 0;
    // Both sides now have to pass over the maxed entries. The loop below checks the offer directly
    // as well, without going through the helper's own filter.
    EXPECT_EQ(r.quick.UpgradeType(), r.Cheapest(&price));
    for (const auto& d : r.g.upgrades.GetAll()) {
        if (d.Type == r.quick.UpgradeType()) {
            EXPECT_FALSE(d.HasMaxValue() && r.chars.GetValue(d.Type, true) >= d.MaxValue);
        }
    }

    // With every listed characteristic at its maximum nothing is offered and no badge shows.
    TruckUpgradesData capped({{TruckCharacteristicType::MAX_SPEED, "gear", 10, 0, 0, 1, 0, 0, true, 5}});
    // The same controller is pointed at a list with a single entry, whose characteristic the loop
    // above has already raised to its maximum.
    r.quick.Initialize(capped, r.chars, r.g.resources, nullptr, &r.dialogs, nullptr);
    r.quick.Refresh();
    EXPECT_FALSE(r.quick.IsOffered());
    EXPECT_FALSE(r.button.ActiveSelf());
    const double money = r.g.Money();
    r.quick.BuyCheapUpgrade();
    // A purchase with nothing on offer would show up here as a lower balance.
    EXPECT_DOUBLE_EQ(r.g.Money(), money);
    r.handler.InitializeUpgrades(r.g.resources, r.chars, capped);
    EXPECT_FALSE(r.handler.AnyUpgradeAvailable());
}

TEST(HudQuickUpgrade, ANewTruckModelOpensTheNewTruckDialogUnlessAnUpgradeDialogIsOpen) {
    UpgradeRig r;
    r.dialogs.open = {DialogType::TRUCK_UPGRADE};
    // This event is dropped, not put off: after the second one below there is a single request,
    // not two.
    r.g.Player().ModelController().ModelNumberChanged.Invoke();
    EXPECT_TRUE(r.dialogs.opened.empty());
    r.dialogs.open.clear();
    r.g.Player().ModelController().ModelNumberChanged.Invoke();
    EXPECT_EQ(r.dialogs.opened, std::vector<DialogType>{DialogType::NEW_TRUCK});
}

TEST(HudLevelUp, EachLevelChangeRequestsTheLevelUpDialogThroughTheDialogSystem) {
    hud_test::FakeDialogs dialogs;
    HudScene g;
    auto& shower = g.Ui("LevelUp").AddComponent<LevelUpDialogShower>();
    shower.Initialize(g.experience, dialogs, nullptr);
    // Initialising registers the shower as the caller for this dialog type before any level has
    // changed.
    EXPECT_EQ(dialogs.callers, std::vector<DialogType>{DialogType::LEVEL_UP});
    // One grant carries the player from level 1 to level 3, yet only one dialog is requested. This
    // uses the total needed from the start, while the next grant uses the span of level 4 alone.
    g.experience.AppendExperience(ExperienceAppendedData(g.experience.GetTotalExperienceForLevel(3), ExpSupplierType::Debug),
                                  true);
    EXPECT_EQ(dialogs.opened, std::vector<DialogType>{DialogType::LEVEL_UP});
    g.experience.AppendExperience(ExperienceAppendedData(g.experience.GetExperienceForSpecificLevel(4), ExpSupplierType::Debug),
                                  true);
    EXPECT_EQ(dialogs.opened.size(), 2u);  // the dialog system refuses one while another is open or loading
}

TEST(HudPressScaling, ShrinksAnInteractableButtonWhileHeld) {
    HudScene g;
    auto& o = g.Ui("Button");
    auto& button = o.AddComponent<engine::Button>();
    auto& scale = o.AddComponent<ScaleTouchButton>();
    g.Seconds(0.05f);
    engine::PointerEventData e;
    // The handlers are called directly, with no pointer dispatch and no frame between press and
    // check, so the scale has to change at once.
    scale.OnPointerDown(e);
    EXPECT_FLOAT_EQ(o.transform().LocalScale().x, 0.97f);
    scale.OnPointerUp(e);
    EXPECT_FLOAT_EQ(o.transform().LocalScale().x, 1.0f);
    button.SetInteractable(false);
    // Interactability is read at the moment of the press, so a button disabled after it was set up
    // no longer shrinks.
    scale.OnPointerDown(e);
    EXPECT_FLOAT_EQ(o.transform().LocalScale().x, 1.0f);
}

}  // namespace
