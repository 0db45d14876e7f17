// The world's views: the upgrade dialog, the navigation pointers and the ambient crossfade.
#include "support/SpawnersTestSupport.h"

#include "economy/PlayerResourceService.h"
#include "economy/TruckCharacteristicsManager.h"
#include "economy/TruckUpgradesData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UpgradeCurve.h"
#include "truck/HomePointer.h"
#include "truck/Navigation.h"
#include "ui/TruckUpgradeDialog.h"
#include "world/EnvironmentSoundController.h"
#include "world/GameLocation.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// The curve starts at 10 and the first upgrade adds 2, which is where the "12" checked after a
// purchase comes from. The flag decides whether the dialog offers the line.
TruckUpgradeData Curve(TruckCharacteristicType type, bool shown) { return UpgradeCurve(type).Value(10, 2, 1).Shown(shown); }

struct UpgradeDialogTest : ::testing::Test {
    UpgradeDialogTest() {
        engine::Log::SetQuiet(true);
        std::vector<TruckUpgradeData> all;
        // Types 1 to 8 enter the table, but 7 and 8 are built with shown false, so the dialog has
        // to leave them out and list six rows.
        for (int t = 1; t <= 8; ++t) all.push_back(Curve(static_cast<TruckCharacteristicType>(t), t <= 6));
        upgrades = TruckUpgradesData(all);
        // Built here and not in an initialiser because the table it is given is filled just above,
        // in the constructor body.
        characteristics = std::make_unique<TruckCharacteristicsManager>(data, upgrades);
        auto& o = world.CreateObject("TruckUpgradeDialog");
        o.AddComponent<engine::RectTransform>();
        auto& items = world.CreateObject("Items", &o.transform());
        itemsRect = &items.AddComponent<engine::RectTransform>();
        auto& close = world.CreateObject("Close", &o.transform());
        close.AddComponent<engine::RectTransform>();
        closeButton = &close.AddComponent<engine::Button>();
        dialog = &o.AddComponent<TruckUpgradeDialog>();
        dialog->SetItemsParent(itemsRect);
        dialog->SetCloseButton(closeButton);
        // The parent and close button are set before this call. Rows exist as soon as it returns:
        // the tests read Items() without running a frame.
        dialog->Initialize(resources, *characteristics, upgrades);
    }
    // The quiet flag is static and outlives the fixture, so it is put back for the tests that
    // follow.
    ~UpgradeDialogTest() override { engine::Log::SetQuiet(false); }

    spawners_test::FakeDataProvider data;
    TruckUpgradesData upgrades;
    std::unique_ptr<TruckCharacteristicsManager> characteristics;
    PlayerResourceService resources{data};
    // Declared after the services, so it is destroyed before them: the dialog in it goes while the
    // resources, characteristics and table it was given still exist.
    engine::World world;
    // These three pointers do not own anything. They refer to components of objects in the world
    // and are no longer valid once those objects are destroyed.
    engine::RectTransform* itemsRect = nullptr;
    engine::Button* closeButton = nullptr;
    TruckUpgradeDialog* dialog = nullptr;
};

TEST_F(UpgradeDialogTest, ListsTheOfferedLinesInTableOrder) {
    // A fatal check, because front() and back() below are undefined on an empty list.
    ASSERT_EQ(dialog->Items().size(), 6u);
    EXPECT_EQ(dialog->Items().front()->Type(), TruckCharacteristicType::COLLECTING_PER_SECOND);
    EXPECT_EQ(dialog->Items().back()->Type(), TruckCharacteristicType::STORAGE_VOLUME);
    EXPECT_FLOAT_EQ(itemsRect->SizeDelta().y, 20 + TruckUpgradeDialog::ItemHeight * 6);
}

TEST_F(UpgradeDialogTest, BuysWithEnoughMoneyAndRefusesWithout) {
    // This reference is used across the payment and the purchase, so a refresh must update the row
    // in place; rebuilding the rows would leave it dangling.
    TruckUpgradeDialogItem& storage = *dialog->Item(TruckCharacteristicType::STORAGE_VOLUME);
    EXPECT_FALSE(storage.BuyButton()->Interactable());
    // Called directly, past the disabled button: the handler itself has to refuse when the money
    // is short.
    EXPECT_FALSE(storage.OnBuyClicked());
    EXPECT_EQ(characteristics->GetUpgradeCount(TruckCharacteristicType::STORAGE_VOLUME), 0);

    // Money arriving refreshes the row by itself.
    resources.AppendResource(GameResourcesType::MONEY, 120, ResourceSupplierType::NONE, false);
    EXPECT_TRUE(storage.BuyButton()->Interactable());
    // This time the purchase goes through the button's event, which also proves that the click is
    // connected to the row.
    storage.BuyButton()->onClick.Invoke();
    EXPECT_EQ(characteristics->GetUpgradeCount(TruckCharacteristicType::STORAGE_VOLUME), 1);
    // The first upgrade costs 100, so 120 leaves 20. The row then shows the next price, 150.
    EXPECT_NEAR(resources.GetResourceAmount(GameResourcesType::MONEY), 20, 1e-9);
    EXPECT_EQ(storage.Model()->CurrentValueText(), "12");
    EXPECT_EQ(storage.Model()->PriceText(), "150");
    // Another row's button follows the money spent.
    EXPECT_FALSE(dialog->Item(TruckCharacteristicType::MAX_SPEED)->BuyButton()->Interactable());
}

TEST_F(UpgradeDialogTest, CloseButtonClosesTheDialog) {
    // IsClosed() is read before any frame runs, while the pointer is still good; a closed dialog
    // is destroyed once frames advance.
    closeButton->onClick.Invoke();
    EXPECT_TRUE(dialog->IsClosed());
}

struct PointersTest : ::testing::Test {
    PointersTest() { engine::Log::SetQuiet(true); }
    ~PointersTest() override { engine::Log::SetQuiet(false); }
    engine::World world;
};

TEST_F(PointersTest, HomePointerRoundsTheDistanceToEvenMetres) {
    auto& exchanger = world.CreateObject("Exchanger");
    auto& o = world.CreateObject("HomePointer");
    auto& view = world.CreateObject("View", &o.transform());
    auto& home = o.AddComponent<HomePointer>();
    home.SetParts(nullptr, &view);
    home.SetDefaultTarget(&exchanger.transform());
    struct Case {
        float distance;
        bool shown;
        const char* label;
    };
    // Rounding comes before the limit: 29.6 becomes 30 and shows, 29.4 becomes 29 and hides.
    // "Even" concerns ties alone: 30.5 goes to 30, where rounding halves up would give 31, while
    // 45.2 stays at the odd 45.
    for (Case c : {Case{29.6f, true, "30M"}, Case{29.4f, false, ""}, Case{30.5f, true, "30M"}, Case{45.2f, true, "45M"}}) {
        home.UpdatePointer({c.distance, 0, 0});
        EXPECT_EQ(home.IsShown(), c.shown) << c.distance;
        EXPECT_EQ(view.ActiveSelf(), c.shown) << c.distance;
        if (c.shown) {
            EXPECT_EQ(home.DistanceLabel(), c.label) << c.distance;
        }
    }
    // The target lies towards -X from the truck: the arrow turns to -90 degrees.
    home.UpdatePointer({40, 0, 0});
    EXPECT_NEAR(home.transform().Forward().x, -1.0f, 1e-3f);
}

TEST_F(PointersTest, RequestsAreShownOneAtATimeInOrder) {
    auto& o = world.CreateObject("Navigation");
    auto& navigation = o.AddComponent<Navigation>();
    auto& target = world.CreateObject("Target");
    // Captured by reference below, so changing it later ends the first request's condition without
    // touching the request.
    bool firstShows = true;
    auto first = std::make_shared<Navigation::Request>();
    first->TargetTransform = &target.transform();
    first->IndicateWhile = [&] { return firstShows; };
    auto second = std::make_shared<Navigation::Request>();
    // No condition is set on this request, so it stays up until ForceHide() is called.
    second->TargetTransform = &target.transform();
    auto third = std::make_shared<Navigation::Request>();
    third->TargetTransform = &target.transform();
    navigation.ShowPointerToTransform(first);
    navigation.ShowPointerToTransform(second);
    navigation.ShowPointerToTransform(third);
    world.RunFrames(3);
    Pointer* pointer = navigation.NavigationPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->Current(), first.get());
    EXPECT_TRUE(pointer->IsAnimating());
    // The request on display has left the queue: three were made, one is current and two wait.
    EXPECT_EQ(navigation.QueuedRequests(), 2u);

    firstShows = false;  // fades out over 0.2 s, then the second comes
    // Three frames are too few for the fade, so the first request must still be current although
    // its condition is already false.
    world.RunFrames(3);
    EXPECT_EQ(pointer->Current(), first.get());
    world.RunFrames(30);
    EXPECT_EQ(pointer->Current(), second.get());

    second->ForceHide();  // stops at once; the third follows
    EXPECT_FALSE(pointer->IsActive());
    world.RunFrames(1);
    EXPECT_EQ(pointer->Current(), third.get());
    EXPECT_EQ(navigation.QueuedRequests(), 0u);
}

TEST(EnvironmentSoundTest, ChangesWithinAFadeUseAFurtherSource) {
    engine::Log::SetQuiet(true);
    engine::World world;
    auto& audio = engine::AudioSystem::Of(world);
    for (const char* name : {"wind", "surf", "city"}) {
        engine::AudioClip clip(name, std::vector<float>(48000, 0.1f));
        audio.AddClip(std::move(clip));
    }
    auto& o = world.CreateObject("Ambient");
    auto& sound = o.AddComponent<EnvironmentSoundController>();
    auto location = [&](const char* clip) -> GameLocation& {
        // The three locations share one type and level and differ just in their sound, so it is
        // the clip that drives the change. The world holds the component, which keeps the returned
        // reference valid after the lambda ends.
        auto& l = world.CreateObject(clip).AddComponent<GameLocation>(LocationType::BEACH, 1);
        l.SetEnvironmentSound(clip, 0.5f);
        return l;
    };
    GameLocation& glacier = location("wind");
    GameLocation& beach = location("surf");
    GameLocation& city = location("city");
    sound.OnLocationChanged(glacier);
    world.RunFrames(30);
    sound.OnLocationChanged(beach);  // the glacier's source is still fading out
    // The first source is still busy, so the change adds a second one at once, before another
    // frame. The check is fatal because index 1 is read next.
    ASSERT_EQ(sound.Sources().size(), 2u);
    EXPECT_EQ(sound.Sources()[1]->Clip()->Name(), "surf");
    world.RunFrames(120);  // past the fade: the first source stopped
    EXPECT_FALSE(sound.Sources()[0]->IsPlaying());
    // The fade in ends at the volume given to the location, 0.5, and not at full volume.
    EXPECT_NEAR(sound.Sources()[1]->Volume(), 0.5f, 1e-3f);
    sound.OnLocationChanged(city);
    // Source 0 has stopped and is taken again for the city, so the count stays at two while the
    // surf fades out on source 1.
    EXPECT_EQ(sound.Sources().size(), 2u);
    EXPECT_EQ(sound.Sources()[0]->Clip()->Name(), "city");
    engine::Log::SetQuiet(false);
}

}  // namespace

namespace {

TEST_F(UpgradeDialogTest, UpgradeThatUnlocksAModelCelebratesThenHandsOverToTheNewTruck) {
    // The panel hangs under the fixture's dialog, not under Dialog2, so it is not a child of the
    // object that is destroyed at the end.
    auto& panelObject = world.CreateObject("SkinPanel", &dialog->transform());
    auto& icon = world.CreateObject("NewIcon", &panelObject.transform());
    auto& panel = panelObject.AddComponent<TruckUpgradeDialogSkinPanel>();
    panel.SetParts(nullptr, nullptr, &icon.transform());
    // The panel reads this through a callback that captures it by reference, so a new value is
    // seen at its next refresh.
    std::int64_t towardsNext = 2;  // upgrades into the current model's span of 3
    TruckUpgradeDialogSkinPanel::Progress progress{[&] { return towardsNext; }, [] { return std::int64_t{3}; },
                                                   [] { return std::int64_t{3}; }, [] { return false; }};
    // A second dialog over the same rows, now with the panel.
    auto& o = world.CreateObject("Dialog2");
    auto& second = o.AddComponent<TruckUpgradeDialog>();
    // Set before Initialize(), which already fills the label and slider: 2 of 3 gives "2/3" and a
    // target of 0.667.
    second.SetSkinPanel(&panel);
    second.Initialize(resources, *characteristics, upgrades, nullptr, &progress);
    EXPECT_EQ(panel.Label(), "2/3");
    EXPECT_NEAR(panel.SliderTarget(), 2.0f / 3.0f, 1e-6f);

    int filled = 0;
    auto connection = panel.SliderFilled.Connect([&] { ++filled; });
    resources.AppendResource(GameResourcesType::MONEY, 1000, ResourceSupplierType::NONE, false);
    // Changed before the purchase because the panel reads it during that call. The count falls
    // from 2 to 0 instead of reaching 3, and the panel must take this as a finished span:
    // "UNLOCKED" and a full slider, not "0/3" and an empty one.
    towardsNext = 0;  // the next upgrade completes the model
    ASSERT_TRUE(second.Item(TruckCharacteristicType::STORAGE_VOLUME)->OnBuyClicked());
    EXPECT_EQ(panel.Label(), "UNLOCKED");
    EXPECT_FLOAT_EQ(panel.SliderTarget(), 1.0f);
    world.RunFrames(60);  // 0.5 s wait and the first pulse
    // The wait and both pulses end at 0.5 + 2 × 0.4 = 1.3 s. The first 60 frames must stop short
    // of that and the next 60 must pass it, or the checks on either side fail.
    EXPECT_EQ(filled, 0);
    EXPECT_FALSE(second.IsClosed());
    world.RunFrames(60);  // two pulses of 0.4 s end
    // Exactly one signal is expected for the whole celebration, not one for each pulse.
    EXPECT_EQ(filled, 1);
    EXPECT_FALSE(world.IsAlive(&o));  // closed, and a closed dialog is destroyed: ask by its address only
}

}  // namespace
