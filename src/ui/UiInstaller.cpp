/*
 * Binds one lambda per view type; when a view of that type is injected, its lambda looks up the
 * services and passes them to the view's setters and Initialize. Nothing is resolved while
 * binding, so a service only has to be bound before the first injection that needs it. Lookups go
 * through the container given to the lambda, not the one the lambda was bound in, which is how
 * scene services reach the view. Resolve is used for what a view cannot do without, and TryResolve
 * yields null for what it can.
 */
#include "ui/UiInstaller.h"

#include "audio/AudioController.h"
#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "camera/CameraController.h"
#include "core/save/IDataProvider.h"
#include "core/utils/Localization.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "economy/TruckUpgradesData.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "monetization/IAdsService.h"
#include "monetization/IDialogPurchases.h"
#include "monetization/PurchaseHandler.h"
#include "monetization/TavikController.h"
#include "platform/DeviceInfo.h"
#include "platform/IUrlOpener.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckModelController.h"
#include "ui/CaptionsView.h"
#include "ui/CollectingBonusDialog.h"
#include "ui/ControlsDialog.h"
#include "ui/DebugPanel.h"
#include "ui/DebugPanelLoader.h"
#include "ui/DesktopSettings.h"
#include "ui/DialogSwitchButton.h"
#include "ui/DisplaySettingsDialog.h"
#include "ui/ExternalLinks.h"
#include "ui/GetBoostDialog.h"
#include "ui/LevelUpDialog.h"
#include "ui/NavigationBar.h"
#include "ui/NewTruckDialog.h"
#include "ui/PauseController.h"
#include "ui/PauseMenuDialog.h"
#include "ui/PremShopDialog.h"
#include "ui/RateUsDialog.h"
#include "ui/RateUsShower.h"
#include "ui/SettingsDialog.h"
#include "ui/TruckUpgradeDialog.h"
#include "ui/UITouchPad.h"
#include "uikit/AnimationSource.h"
#include "uikit/IDialogController.h"
#include "world/LocationController.h"

#include <stdexcept>

namespace game {

namespace {

// The settings and display dialogs take a Services struct of plain pointers: the addresses of
// required services, and null for an optional one that is absent.
void BindSettingsInjectors(engine::Container& container) {
    container.BindInjector<SettingsDialog>([](engine::Container& c, SettingsDialog& dialog) {
        SettingsDialog::Services s;
        s.audio = c.TryResolve<AudioController>();
        s.vibration = &c.Resolve<IVibrationService>();
        s.localization = &c.Resolve<Localization>();
        s.preferences = &c.Resolve<engine::Preferences>();
        s.urlOpener = &c.Resolve<platform::IUrlOpener>();
        s.links = &c.Resolve<ExternalLinks>();
        // The support mail describes the machine when the program knows it.
        if (auto* device = c.TryResolve<platform::DeviceInfo>()) s.device = *device;
        // Graphics quality is a system of the world, so it is reached through World, which is
        // itself required.
        s.quality = c.Resolve<engine::World>().GetSystem<engine::QualitySettings>();
        dialog.Initialize(std::move(s));
    });
    container.BindInjector<DisplaySettingsDialog>([](engine::Container& c, DisplaySettingsDialog& dialog) {
        DisplaySettingsDialog::Services s;
        s.settings = &c.Resolve<DesktopSettings>();
        s.localization = &c.Resolve<Localization>();
        s.audio = c.TryResolve<AudioController>();
        s.dialogs = &c.Resolve<IDialogController>();
        dialog.Initialize(s);
    });
    container.BindInjector<ControlsDialog>([](engine::Container& c, ControlsDialog& dialog) {
        ControlsDialog::Services s;
        s.settings = &c.Resolve<DesktopSettings>();
        s.pause = &c.Resolve<PauseController>();
        s.localization = &c.Resolve<Localization>();
        s.audio = c.TryResolve<AudioController>();
        dialog.Initialize(s);
    });
    // Pausing is this dialog's purpose, so its controller is required, while the sounds may be
    // null.
    container.BindInjector<PauseMenuDialog>([](engine::Container& c, PauseMenuDialog& dialog) {
        dialog.Initialize(&c.Resolve<PauseController>(), c.TryResolve<AudioController>());
    });
    // Settings and localization go in as references; the player and the purchases may be null, so
    // captions work in a scene that has neither.
    container.BindInjector<CaptionsView>([](engine::Container& c, CaptionsView& view) {
        view.Initialize(c.Resolve<DesktopSettings>(), c.Resolve<Localization>(), c.TryResolve<PlayerInstanceController>(),
                        c.TryResolve<PurchaseHandler>());
    });
}

void BindShopInjectors(engine::Container& container) {
    container.BindInjector<PremShopDialog>([](engine::Container& c, PremShopDialog& dialog) {
        PurchaseView::Services s;
        s.purchases = c.TryResolve<IDialogPurchases>();
        s.resources = &c.Resolve<IPlayerResourceService>();
        s.audio = c.TryResolve<AudioController>();
        s.localization = &c.Resolve<Localization>();
        // The truck models come from the player's controller; in a scene without a player the
        // field keeps its default.
        if (auto* player = c.TryResolve<PlayerInstanceController>()) s.models = &player->ModelController();
        dialog.SetConsent(c.TryResolve<TavikController>());
        // Missing purchases are only logged: Initialize still runs and gets the null pointer.
        if (!s.purchases) engine::Log::Warning("[PremShopDialog] No purchases in this scene; the cards wait for their prices");
        dialog.Initialize(s);
    });
    container.BindInjector<NavigationBar>(
        [](engine::Container& c, NavigationBar& bar) { bar.Initialize(c.TryResolve<AudioController>()); });
    // Purchases and audio may be null here, but localization and resources are required even
    // though they are passed as pointers too.
    container.BindInjector<CollectingBonusDialog>([](engine::Container& c, CollectingBonusDialog& dialog) {
        dialog.Initialize(c.TryResolve<IDialogPurchases>(), c.TryResolve<AudioController>(), &c.Resolve<Localization>(),
                          &c.Resolve<IPlayerResourceService>());
    });
    container.BindInjector<GetBoostDialog>([](engine::Container& c, GetBoostDialog& dialog) {
        // Without adverts the GET button is drawn as unavailable.
        dialog.SetServices(c.TryResolve<IAdsService>(), &c.Resolve<Localization>());
        // The reward flights of the scene's HUD, bound by the HUD's installer.
        dialog.SetFlights(c.TryResolve<AnimationSource>());
    });
}

void BindProgressInjectors(engine::Container& container) {
    // Sounds and localization are set before Initialize, so they are in place when the dialog
    // first gets its data. The player is required here, unlike in NewTruckDialog.
    container.BindInjector<TruckUpgradeDialog>([](engine::Container& c, TruckUpgradeDialog& dialog) {
        if (auto* audio = c.TryResolve<AudioController>()) {
            // The lambda holds the audio pointer by value, and both callbacks below hold a copy of
            // the lambda, so they can be called long after this injector returns. Only
            // out_of_range is swallowed; other exceptions reach the caller.
            auto play = [audio](SoundPlayer::SoundType type, float volume) {
                try {
                    audio->GetSoundPlayer().PlaySoundByType(type, volume);
                } catch (const std::out_of_range&) {
                    // Not authored in this scene's sound player: silent.
                }
            };
            // The first callback is the quiet click at 0.1, the second the cash register at 0.8.
            // Without an audio controller SetSounds is not called at all.
            dialog.SetSounds([play] { play(SoundPlayer::SoundType::CLICK, 0.1f); },
                             [play] { play(SoundPlayer::SoundType::CASH_REGISTER, 0.8f); });
        }
        dialog.SetLocalization(&c.Resolve<Localization>());
        auto& player = c.Resolve<PlayerInstanceController>();
        // This is a local whose address goes to Initialize, so the pointer is valid only during
        // that call and the dialog must copy whatever it keeps. Without a TruckModelController
        // null is passed instead of an empty progress.
        TruckUpgradeDialogSkinPanel::Progress progress;
        auto* models = c.TryResolve<TruckModelController>();
        if (models) progress = TruckUpgradeDialogSkinPanel::Progress::Of(*models);
        dialog.Initialize(c.Resolve<IPlayerResourceService>(), player.TruckCharacteristicManager(),
                          c.Resolve<TruckUpgradesData>(), &c.Resolve<IDialogController>(), models ? &progress : nullptr);
    });
    container.BindInjector<NewTruckDialog>([](engine::Container& c, NewTruckDialog& dialog) {
        // A missing player leads to a warning and a null model controller, not to a failed
        // injection.
        auto* player = c.TryResolve<PlayerInstanceController>();
        if (!player) engine::Log::Warning("[NewTruckDialog] No player truck in this scene");
        dialog.Initialize(player ? &player->ModelController() : nullptr, c.TryResolve<AudioController>());
    });
    container.BindInjector<LevelUpDialog>([](engine::Container& c, LevelUpDialog& dialog) {
        dialog.Initialize(c.Resolve<IExperienceService>(), c.TryResolve<AudioController>());
    });
    // The store page is read from ExternalLinks at injection, so the dialog receives just that one
    // link and not the whole set.
    container.BindInjector<RateUsDialog>([](engine::Container& c, RateUsDialog& dialog) {
        dialog.Initialize(c.TryResolve<AudioController>(), &c.Resolve<platform::IUrlOpener>(),
                          c.Resolve<ExternalLinks>().StorePage);
    });
    // All three services are required, so injecting this component in a scene without a player
    // fails.
    container.BindInjector<RateUsShower>([](engine::Container& c, RateUsShower& shower) {
        shower.Initialize(c.Resolve<PlayerInstanceController>().ModelController(), c.Resolve<IDataProvider>(),
                          c.Resolve<IDialogController>());
    });
    container.BindInjector<DialogSwitchButton>(
        [](engine::Container& c, DialogSwitchButton& button) { button.Initialize(c.Resolve<IDialogController>()); });
}

void BindDebugInjectors(engine::Container& container) {
    container.BindInjector<UITouchPad>([](engine::Container& c, UITouchPad& pad) {
        // A vibration service that was already set on the pad is kept; the container's one only
        // fills the gap, and may itself be null.
        if (!pad.Vibration()) pad.SetVibration(c.TryResolve<IVibrationService>());
    });
    // The loader also receives the container it was injected from, so what it resolves there comes
    // from the same scene as the loader.
    container.BindInjector<DebugPanelLoader>([](engine::Container& c, DebugPanelLoader& loader) {
        loader.Initialize(c.Resolve<engine::AssetStore>(), c.Resolve<engine::PrefabLibrary>(), c);
    });
    // Player and save data are required, while purchases and location may be null. The three hook
    // sets are added after Initialize, independently of each other, so the panel has to cope with
    // any of them being absent.
    container.BindInjector<DebugPanel>([](engine::Container& c, DebugPanel& panel) {
        // The scene's camera rig is not a service: the panel takes the one the scene holds.
        panel.Initialize(&c.Resolve<PlayerInstanceController>(), c.TryResolve<IDialogPurchases>(), &c.Resolve<IDataProvider>(),
                         c.Resolve<engine::World>().FindObjectOfType<CameraController>(), c.TryResolve<LocationController>());
        // Each hook is there when its owner (the tutorial, the crash reporter, the HUD) runs.
        if (auto* hooks = c.TryResolve<DebugPanel::TutorHooks>()) panel.SetTutorHooks(*hooks);
        if (auto* report = c.TryResolve<DebugPanel::ReportHook>()) panel.SetReportHook(*report);
        if (auto* hooks = c.TryResolve<DebugPanel::HudHooks>()) panel.SetHudHooks(*hooks);
    });
}

}  // namespace

// Each view type is bound in exactly one of the four groups, so the order of these calls does not
// matter. A new view needs its injector in one of them.
void UiInstaller::BindInjectors(engine::Container& container) {
    BindSettingsInjectors(container);
    BindShopInjectors(container);
    BindProgressInjectors(container);
    BindDebugInjectors(container);
}

}  // namespace game
