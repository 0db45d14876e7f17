#pragma once
// UiServicesInstaller: the application-wide services the dialogs and labels use: the
// localisation (term tables, the chosen language), the link opener, the description of the
// device for support mails, the authored addresses and the graphics quality; and the injectors
// that hand the dialogs and the desktop views their services.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Container;
class Preferences;
class World;
struct QualitySettings;
}  // namespace engine
namespace platform {
class IUrlOpener;
struct DeviceInfo;
}  // namespace platform

namespace game {

class Localization;
struct ExternalLinks;

class UiServicesInstaller {
public:
    // Loads the term tables and the addresses (problems are logged; the game goes on with what
    // could be read) and applies the stored quality level.
    UiServicesInstaller(engine::World& world, engine::Preferences& preferences, const std::filesystem::path& assetsDir,
                        std::string appVersion);
    ~UiServicesInstaller();

    void InstallBindings(engine::Container& container);
    Localization& GetLocalization() { return *_localization; }

private:
    std::unique_ptr<Localization> _localization;
    std::unique_ptr<platform::IUrlOpener> _urlOpener;
    std::unique_ptr<platform::DeviceInfo> _device;
    std::unique_ptr<ExternalLinks> _links;
    std::unique_ptr<engine::QualitySettings> _quality;
};

}  // namespace game
