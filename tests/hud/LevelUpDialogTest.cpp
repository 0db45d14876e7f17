// The level-up trigger through the real dialog system and the authored level-up dialog: two level
// changes while the dialog is still loading give one window, which shows the level reached.
#include "HudTestSupport.h"

#include "boot/BootComponents.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/scene/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "hud/LevelUpDialogShower.h"
#include "ui/LevelUpDialog.h"
#include "ui/UiInstaller.h"
#include "uikit/DialogController.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(LevelUpDialog, TwoLevelChangesDuringTheLoadOpenOneDialogShowingTheNewLevel) {
    hud_test::HudScene g;
    engine::ComponentRegistry registry;
    RegisterBootComponents(registry);
    engine::AssetStore store{test_support::PlayerGame::ContentDir()};
    store.AddEntry({"level_up", engine::AssetKind::Prefab, "ui/dialogs/level_up.json", {"Dialog"}, {}});
    store.Attach(g.world);
    engine::PrefabLibrary prefabs{g.world, registry};
    engine::Container app;
    app.BindInstance<engine::World>(g.world);
    app.BindInstance<engine::AssetStore>(store);
    app.BindInstance<engine::PrefabLibrary>(prefabs);
    app.BindInstance<IExperienceService>(g.experience);
    DialogConfig config;
    config.Dialogs.push_back({DialogType::LEVEL_UP, DialogAssetReference("level_up")});
    g.world.Scenes().CreateScene("test");
    g.world.CreateObject("Canvas").SetTag("DialogParent");
    DialogController dialogs(config, g.world, store, prefabs, app);
    UiInstaller::BindInjectors(app);

    auto& shower = g.Ui("LevelUp").AddComponent<LevelUpDialogShower>();
    shower.Initialize(g.experience, dialogs, nullptr);
    // Both changes come before the preload has finished.
    g.experience.AppendExperience(ExperienceAppendedData(g.experience.GetTotalExperienceForLevel(2), ExpSupplierType::Debug),
                                  true);
    g.experience.AppendExperience(ExperienceAppendedData(g.experience.GetExperienceForSpecificLevel(3), ExpSupplierType::Debug),
                                  true);
    g.Seconds(0.5f);
    auto windows = g.world.FindObjectsOfType<LevelUpDialog>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(dialogs.IsDialogOpened(DialogType::LEVEL_UP));
    auto* level = windows.front()->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(level, nullptr);
    bool shows = false;
    for (auto* t : windows.front()->gameObject().GetComponentsInChildren<engine::Text>())
        shows = shows || t->GetText() == std::to_string(g.experience.CurrentLevel());
    EXPECT_TRUE(shows);

    // Closed (it closes itself after a few seconds), the next level change opens a new one.
    windows.front()->Close();
    g.Seconds(0.5f);
    EXPECT_FALSE(dialogs.IsDialogOpened(DialogType::LEVEL_UP));
    g.experience.AppendExperience(ExperienceAppendedData(g.experience.GetExperienceForSpecificLevel(4), ExpSupplierType::Debug),
                                  true);
    g.Seconds(0.5f);
    EXPECT_TRUE(dialogs.IsDialogOpened(DialogType::LEVEL_UP));
    // The services here go before the world: take their users down first.
    g.world.DestroyImmediate(shower.gameObject());
    for (auto* d : g.world.FindObjectsOfType<LevelUpDialog>()) g.world.DestroyImmediate(d->gameObject());
}

}  // namespace
