#pragma once
// ServicesInstaller: the application-wide services: the store (opened while binding), the one-time
// database reset, delayed callbacks, vibration, resources and experience. Services of later
// subsystems add their Install step here, in the order of the bindings table.
#include <memory>

namespace engine {
class Container;
class Preferences;
}  // namespace engine
namespace platform {
class IHaptics;
}

namespace game {

class DataHelper;
class DelayedCallback;
class ExperienceData;
class IVibrationService;
class IExperienceService;

class ServicesInstaller {
public:
    ServicesInstaller(DataHelper& dataHelper, DelayedCallback& delayedCallback, const ExperienceData& expData,
                      engine::Preferences& preferences, platform::IHaptics& haptics);
    ~ServicesInstaller();

    void InstallBindings(engine::Container& container);

private:
    void InstallIDataProvider(engine::Container& container);
    void InstallDataCleaner(engine::Container& container);
    void InstallIDelayedCallbackService(engine::Container& container);
    void InstallIVibrationService(engine::Container& container);
    void InstallIPlayerResourceService(engine::Container& container);
    void InstallIExperienceService(engine::Container& container);

    DataHelper& _dataHelper;
    DelayedCallback& _delayedCallback;
    const ExperienceData& _expData;
    engine::Preferences& _preferences;
    platform::IHaptics& _haptics;
    // Made while binding and handed out as instances; they live as long as the installer.
    std::unique_ptr<IVibrationService> _vibrationService;
    std::unique_ptr<IExperienceService> _experienceService;
};

}  // namespace game
