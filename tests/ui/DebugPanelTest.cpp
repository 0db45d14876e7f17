// The debug panel's actions on a real player's services: resources, experience, upgrades,
// purchases, the panel frame, spawners, and what each writes to the console.
#include "support/PlayerGame.h"
#include "ui/FakeDialogPurchases.h"

#include "economy/TruckCharacteristicsManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/DebugPanel.h"
#include "ui/DebugWidgets.h"
#include "world/HomeArea.h"

#include <gtest/gtest.h>

#include <limits>

using namespace game;

namespace {

// Drives the debug panel with a player's services and a fake for purchases, on a frame, lists and
// text fields made in code. A test picks a list entry with Choose or fills a text field, calls the
// panel's action and then checks two places: the service that should have changed and the newest
// console line, read by Latest. The panel gets its parts first, then Initialize, then two frames
// to start. The parts member holds the same pointers the panel received, so changing a widget
// through it changes what the panel reads.
struct DebugPanelTest : ::testing::Test, test_support::PlayerGame {
    DebugPanelTest() {
        // Logging is silenced for the length of one test; the destructor switches it back on,
        // because the setting is shared by the whole process.
        engine::Log::SetQuiet(true);
        player = &HomeArea::CreatePlayer(world, {0, 0, 0}, Services());
        auto& root = world.CreateObject("DebugPanel");
        frame = &world.CreateObject("Frame", &root.transform());
        body = &world.CreateObject("Body", &frame->transform());
        // Uses body when called, so it must not be called before body is created above.
        auto list = [&](const char* name) {
            return &world.CreateObject(name, &body->transform()).AddComponent<DebugOptionList>();
        };
        DebugPanel::Parts p;
        p.frame = frame;
        p.body = body;
        p.openBtn = &world.CreateObject("Open", &frame->transform()).AddComponent<engine::Button>();
        p.console = &world.CreateObject("Console", &body->transform()).AddComponent<engine::Text>();
        p.resourceType = list("Resource");
        p.upgradeType = list("Upgrade");
        p.purchaseType = list("Purchase");
        p.openSpawners = list("Open");
        p.spawnerType = list("Spawner");
        p.inputField = &world.CreateObject("Input", &body->transform()).AddComponent<DebugTextField>();
        p.spawnDelay = &world.CreateObject("Delay", &body->transform()).AddComponent<DebugTextField>();
        panel = &root.AddComponent<DebugPanel>();
        parts = p;
        panel->SetParts(p);
        panel->Initialize(player, &purchases, &save, nullptr, nullptr);
        world.RunFrames(2);
        // The panel hides its frame when it starts, so the frame is switched on after the two
        // frames; done earlier, it would be hidden again.
        frame->SetActive(true);
    }
    ~DebugPanelTest() override { engine::Log::SetQuiet(false); }
    // The console puts its newest line first, so this is the text up to the first line break. With
    // a single line, find returns npos and substr gives the whole text.
    std::string Latest() const {
        const std::string& c = panel->ConsoleText();
        return c.substr(0, c.find('\n'));
    }
    // Selects by caption and takes the first match: "EXP" occurs at index 0 and index 6 of the
    // resource list, and 0 is chosen. An unknown caption fails the test, but the assertion leaves
    // only this helper, so the caller goes on with the old selection.
    void Choose(DebugOptionList* list, const std::string& caption) {
        const auto& o = list->Options();
        auto it = std::find(o.begin(), o.end(), caption);
        ASSERT_NE(it, o.end()) << caption;
        list->SetValue(static_cast<int>(it - o.begin()));
    }

    ui_test::FakeDialogPurchases purchases;
    PlayerInstanceController* player = nullptr;
    engine::GameObject *frame = nullptr, *body = nullptr;
    DebugPanel* panel = nullptr;
    DebugPanel::Parts parts;
};

}  // namespace

TEST_F(DebugPanelTest, TheListsHoldWhatTheirEntriesStandFor) {
    // EXP stands at both ends of this list, so entries have to be told apart by index, not by
    // caption.
    EXPECT_EQ(parts.resourceType->Options(),
              (std::vector<std::string>{"EXP", "MONEY", "GOLD", "REAL_MONEY", "ADS_KEY", "AD", "EXP"}));
    EXPECT_EQ(parts.upgradeType->Options().front(), "NONE");
    EXPECT_EQ(parts.upgradeType->Options().size(), 9u);
    EXPECT_EQ(parts.openSpawners->Options().front(), "POLYGON_1");
    EXPECT_EQ(parts.spawnerType->Options().front(), "NONE");
    // The purchase list is exactly as long as the table of names, which leaves no room for a NONE
    // entry like those of the upgrade and spawner lists.
    EXPECT_EQ(parts.purchaseType->Options().size(), PurchaseIdNames.size());
}

TEST_F(DebugPanelTest, ResourcesAndExperienceAreAddedAndResetAndBadAmountsChangeNothing) {
    Choose(parts.resourceType, "MONEY");
    panel->HandleAddingResource(1'000'000);
    EXPECT_EQ(Latest(), "Resource added!");
    EXPECT_DOUBLE_EQ(resources.GetResourceAmount(GameResourcesType::MONEY), 1'000'000);
    // An empty optional means reset rather than add: the chosen resource goes back to zero
    // whatever its amount was.
    panel->HandleAddingResource(std::nullopt);
    EXPECT_EQ(Latest(), "Resource is reset");
    EXPECT_DOUBLE_EQ(resources.GetResourceAmount(GameResourcesType::MONEY), 0);

    // These parse as numbers but are not above zero, and zero is refused with the same message as
    // a negative amount.
    for (const char* typed : {"0", "-5"}) {
        parts.inputField->SetText(typed);
        panel->AddFromInputField();
        EXPECT_EQ(Latest(), "Value can`t be less zero") << typed;
    }
    // The whole text must be a plain integer: "12abc" starts with digits and "1e3" would pass a
    // floating-point parser, yet both are rejected, as is an empty field.
    for (const char* typed : {"12abc", "", "1e3"}) {
        parts.inputField->SetText(typed);
        panel->AddFromInputField();
        EXPECT_EQ(Latest(), "Incorrect value in the text field!") << typed;
    }
    // MONEY is still the chosen resource, so this shows that none of the five rejected inputs
    // reached it.
    EXPECT_DOUBLE_EQ(resources.GetResourceAmount(GameResourcesType::MONEY), 0);

    Choose(parts.resourceType, "EXP");
    parts.resourceType->SetValue(0);  // entry 0: experience
    panel->HandleAddingResource(500);
    EXPECT_EQ(experience.TotalExperienceAmount(), 500);
    panel->HandleAddingResource(std::nullopt);
    EXPECT_EQ(experience.TotalExperienceAmount(), 0);
    // The newest line stands on top.
    EXPECT_EQ(panel->ConsoleText().rfind("Resource is reset\nResource added!", 0), 0u);
}

TEST_F(DebugPanelTest, TheLargestExperienceNeitherHangsNorWrapsTheLevel) {
    parts.resourceType->SetValue(0);
    panel->HandleAddingResource(std::numeric_limits<std::int64_t>::max());
    // The first call already adds 9,223,372,036,854,775,807. A plain 64-bit sum with the second
    // would overflow, so the total has to be limited and stay positive.
    panel->HandleAddingResource(std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(experience.TotalExperienceAmount(), 0);
    const int level = experience.CurrentLevel();
    // The level must get at least as far as the last index of the experience table; the bound
    // below catches one that keeps climbing far beyond it.
    EXPECT_GE(level, static_cast<int>(expData.NecessaryExpForLevel().size()) - 1);
    EXPECT_LT(level, 1'000'000);
    Choose(parts.resourceType, "MONEY");
    panel->HandleAddingResource(std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(resources.GetResourceAmount(GameResourcesType::MONEY), 0);
}

TEST_F(DebugPanelTest, UpgradesNeedATypeAndPurchasesAreGrantedByName) {
    // No type has been picked yet, so the request is refused with a hint instead of adding an
    // upgrade.
    panel->GetUpgrade();
    EXPECT_EQ(Latest(), "Choose upgrade type");
    Choose(parts.upgradeType, "STORAGE_VOLUME");
    panel->GetUpgrade();
    EXPECT_EQ(Latest(), "Upgrade added");
    // The count is read from the player's own manager, which shows that the panel's action reached
    // the player and not just the console.
    EXPECT_EQ(player->TruckCharacteristicManager().GetUpgradeCount(TruckCharacteristicType::STORAGE_VOLUME), 1);
    panel->ResetUpgrade();
    EXPECT_EQ(player->TruckCharacteristicManager().GetUpgradeCount(TruckCharacteristicType::STORAGE_VOLUME), 0);

    Choose(parts.purchaseType, "BONUS_EXP");
    panel->GetPurchase();
    // The fake records what it was asked to grant; comparing the whole vector also proves that
    // there was exactly one grant.
    EXPECT_EQ(purchases.debugGranted, std::vector<PurchaseId>{PurchaseId::BONUS_EXP});
    EXPECT_EQ(Latest(), "Added BONUS_EXP");
}

TEST_F(DebugPanelTest, TheFrameIsHiddenUntilTheDeveloperKeyAndTheOpenButtonTogglesTheBody) {
    // A second world is needed because the fixture has already switched its own frame on. This
    // panel gets only a frame and no Initialize, so hiding the frame and answering the key must
    // work without any services.
    engine::World w;
    auto& root = w.CreateObject("P");
    auto& f = w.CreateObject("Frame", &root.transform());
    DebugPanel::Parts p;
    p.frame = &f;
    root.AddComponent<DebugPanel>().SetParts(p);
    w.RunFrames(2);
    EXPECT_FALSE(f.ActiveSelf());  // players never see it
    engine::InputSystem::Of(w).KeyDown(DebugPanel::DeveloperKey);
    w.RunFrames(1);
    EXPECT_TRUE(f.ActiveSelf());

    // Back to the fixture's panel, whose body starts out active, so the first click hides it and
    // the second shows it.
    parts.openBtn->onClick.Invoke();
    EXPECT_FALSE(body->ActiveSelf());
    parts.openBtn->onClick.Invoke();
    EXPECT_TRUE(body->ActiveSelf());
}

TEST_F(DebugPanelTest, SpawnersThatAreNotInTheSceneAreLeftAloneOrReported) {
    // The full text is kept, not just the newest line, so any added message would show up in the
    // comparison.
    const std::string before = panel->ConsoleText();
    panel->OpenCurrentSpawner();
    panel->OpenAllSpawners();
    EXPECT_EQ(panel->ConsoleText(), before);  // nothing opened, nothing written
    Choose(parts.spawnerType, "BEACH_2");
    parts.spawnDelay->SetText("2");
    // The callback would report success for a spawner it was given. The error line shows that the
    // search for BEACH_2 ended without one.
    panel->OnApplySpawnerButtonClick(parts.spawnDelay, [](CompositeSpawnerUnit&, float) { return true; });
    EXPECT_EQ(Latest(), "Spawner is did not found");
}

// The HUD page shows or hides the chosen item, or all of them, through the HUD's hooks; an item
// the HUD lacks is said in the console, not thrown.
TEST_F(DebugPanelTest, TheHudPageShowsAndHidesOneItemOrAll) {
    std::vector<std::string> calls;
    DebugPanel::HudHooks hooks;
    hooks.Items = {"ExperienceBar", "MoneyCounter", "SettingsButton"};
    // One item throws, as a HUD without it would. The throw comes before push_back, so the failed
    // call leaves no entry in calls.
    hooks.Set = [&](const std::string& item, bool show) {
        if (item == "SettingsButton") throw std::out_of_range("No HUD item of type 5");
        calls.push_back((show ? "show " : "hide ") + item);
    };
    hooks.SetAll = [&](bool show) { calls.push_back(show ? "show all" : "hide all"); };
    auto& page = world.CreateObject("HudPage", &body->transform());
    auto button = [&](const char* name) { return &world.CreateObject(name, &page.transform()).AddComponent<engine::Button>(); };
    // Starts from the fixture's widgets and adds the HUD page, so this second panel shares its
    // lists and fields with the first one.
    DebugPanel::Parts p = parts;
    p.interfaceType = &world.CreateObject("Interface", &page.transform()).AddComponent<DebugOptionList>();
    p.enableInterfaceBtn = button("Show");
    p.disableInterfaceBtn = button("Hide");
    p.enableAllInterfaceBtn = button("ShowAll");
    p.disableAllInterfaceBtn = button("HideAll");
    auto& root = world.CreateObject("HudDebugPanel");
    auto& hudPanel = root.AddComponent<DebugPanel>();
    hudPanel.SetParts(p);
    // The hooks are set before Initialize and the frames that follow, after which the interface
    // list is expected to hold exactly their items.
    hudPanel.SetHudHooks(hooks);
    hudPanel.Initialize(player, &purchases, &save, nullptr, nullptr);
    world.RunFrames(2);
    EXPECT_EQ(p.interfaceType->Options(), hooks.Items);
    Choose(p.interfaceType, "MoneyCounter");
    p.disableInterfaceBtn->onClick.Invoke();
    p.enableInterfaceBtn->onClick.Invoke();
    p.disableAllInterfaceBtn->onClick.Invoke();
    p.enableAllInterfaceBtn->onClick.Invoke();
    // The first two entries carry the chosen item; the last two go through SetAll and ignore the
    // choice.
    EXPECT_EQ(calls, (std::vector<std::string>{"hide MoneyCounter", "show MoneyCounter", "hide all", "show all"}));
    Choose(p.interfaceType, "SettingsButton");
    p.enableInterfaceBtn->onClick.Invoke();
    // Latest reads the fixture's panel, so the newest line of this one is cut out by hand. It
    // joins the item's name and the exception text, which means the panel caught the exception;
    // otherwise it would have left Invoke and failed the test.
    const std::string& console = hudPanel.ConsoleText();
    EXPECT_EQ(console.substr(0, console.find('\n')), "SettingsButton: No HUD item of type 5");
}
