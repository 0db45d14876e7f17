/*
 * Creates the UI services in the constructor and lends them to the container by reference in
 * InstallBindings, so the installer must outlive whoever uses them. Graphics quality takes another
 * way: it is set as a system of the world. Load problems from the term tables and the addresses
 * gather in one list and are logged together.
 */
#include "boot/UiServicesInstaller.h"

#include "core/components/ComponentsInstaller.h"
#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/DeviceInfo.h"
#include "ui/ExternalLinks.h"
#include "ui/SettingsDialog.h"
#include "ui/UiInstaller.h"

#include <vector>

namespace game {

UiServicesInstaller::UiServicesInstaller(engine::World& world, engine::Preferences& preferences,
                                         const std::filesystem::path& assetsDir, std::string appVersion)
    : _localization(std::make_unique<Localization>()),
      _urlOpener(std::make_unique<platform::DesktopUrlOpener>()),
      _device(std::make_unique<platform::DeviceInfo>(platform::DeviceInfo::ThisMachine(std::move(appVersion)))),
      _quality(std::make_unique<engine::QualitySettings>()) {
    std::vector<std::string> problems;
    _localization->Load(assetsDir, problems);
    _links = std::make_unique<ExternalLinks>(ExternalLinks::Load(assetsDir, problems));
    for (const auto& p : problems) engine::Log::Error("[UiServicesInstaller] {}", p);
    // Comes after Load, so the term tables have been read by the time the language is set up.
    _localization->Initialize(&preferences, Localization::SystemLocale());
    // Reduces any stored number to 0 or 1: a missing key gives 1, a stored 5 gives 1, and only 0
    // stays 0.
    _quality->level = preferences.GetInt(SettingsDialog::QualityLevelKey, 1) == 0 ? 0 : 1;
    // The world gets a plain pointer while ownership stays here.
    world.SetSystem<engine::QualitySettings>(_quality.get());
}

UiServicesInstaller::~UiServicesInstaller() = default;

void UiServicesInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance<Localization>(*_localization);
    container.BindInstance<platform::IUrlOpener>(*_urlOpener);
    container.BindInstance<platform::DeviceInfo>(*_device);
    container.BindInstance<ExternalLinks>(*_links);
    UiInstaller::BindInjectors(container);
    ComponentsInstaller::BindInjectors(container);
}

}  // namespace game
