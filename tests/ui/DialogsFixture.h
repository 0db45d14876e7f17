#pragma once
// DialogsFixture: the authored dialogs headless, for the dialog suites: the asset store with its
// prefabs, the localization, the dialog table and the canvas they open on, the application
// container with the services every dialog reads, and the dialog service. A suite binds its own
// services between BuildDialogScene() and StartDialogs().
#include "bonuses/BonusesInstaller.h"
#include "boot/BootComponents.h"
#include "core/components/ComponentsInstaller.h"
#include "core/utils/Localization.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiInstaller.h"
#include "uikit/DialogConfig.h"
#include "uikit/DialogController.h"
#include "uikit/UiKitInstaller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class DialogsFixture : public ::testing::Test {
protected:
    static std::filesystem::path Assets() { return std::filesystem::path(JH_SOURCE_DIR) / "assets"; }

    // The store, the texts and the dialog table loaded, the game scene with its dialog canvas, and
    // the application's core services bound; returns the canvas.
    engine::GameObject& BuildDialogScene(std::vector<std::string>& problems) {
        engine::Log::SetQuiet(true);
        game::RegisterBootComponents(registry);
        store.LoadCatalog();
        store.Attach(world);
        localization.Load(Assets(), problems);
        localization.Initialize(&prefs, "en_US");
        config = game::DialogConfig::Load(Assets() / game::DialogConfig::FileName);
        world.Scenes().CreateScene("game");
        auto& canvas = world.CreateObject("DialogCanvas");
        canvas.SetTag("DialogParent");
        canvas.AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
        app.BindInstance<engine::World>(world);
        app.BindInstance<engine::AssetStore>(store);
        app.BindInstance<engine::PrefabLibrary>(prefabs);
        app.BindInstance<engine::Preferences>(prefs);
        app.BindInstance<game::Localization>(localization);
        game::ComponentsInstaller::BindInjectors(app);
        game::BonusesInstaller::BindInjectors(app);
        return canvas;
    }
    // The dialog service on what is bound so far.
    void StartDialogs() {
        dialogs = std::make_unique<game::DialogController>(config, world, store, prefabs, app);
        game::UiKitInstaller::BindInjectors(app);
        game::UiInstaller::BindInjectors(app);
        app.BindInstance<game::IDialogController>(*dialogs);
    }
    void TearDown() override {
        dialogs.reset();
        engine::Log::SetQuiet(false);
    }

    void Frames(int n = 3) { world.RunFrames(n); }
    template <typename T>
    T* Open(game::DialogType type, std::unique_ptr<game::DialogInitArgs> args = game::DialogInitArgs::Empty()) {
        dialogs->OpenDialog(type, std::move(args));
        Frames();
        return world.FindObjectOfType<T>();
    }

    engine::World world;
    engine::ComponentRegistry registry;
    engine::AssetStore store{Assets()};
    engine::PrefabLibrary prefabs{world, registry};
    engine::Container app;
    engine::Preferences prefs;
    game::Localization localization;
    game::DialogConfig config;
    std::unique_ptr<game::DialogController> dialogs;
};

}  // namespace ui_test
