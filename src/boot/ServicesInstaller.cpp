/*
 * Binds the application-wide services, with the save opened first because later services read
 * through it. The container gets either instances, passed in or made and kept here, or factories
 * that build a service from the data provider they resolve. The constructor only stores
 * references, so the objects passed in must outlive the installer.
 */
#include "boot/ServicesInstaller.h"

#include "audio/VibrationsUtility.h"
#include "boot/SavedValueRanges.h"
#include "core/save/DataHelper.h"
#include "core/utils/DelayedCallback.h"
#include "economy/DataBaseResetter.h"
#include "economy/ExperienceService.h"
#include "economy/PlayerResourceService.h"
#include "engine/scene/Container.h"

namespace game {

ServicesInstaller::ServicesInstaller(DataHelper& dataHelper, DelayedCallback& delayedCallback, const ExperienceData& expData,
                                     engine::Preferences& preferences, platform::IHaptics& haptics)
    : _dataHelper(dataHelper),
      _delayedCallback(delayedCallback),
      _expData(expData),
      _preferences(preferences),
      _haptics(haptics) {}

// Defined here because unique_ptr needs the complete service types to delete them, and the header
// only declares them.
ServicesInstaller::~ServicesInstaller() = default;

void ServicesInstaller::InstallBindings(engine::Container& container) {
    InstallIDataProvider(container);
    InstallDataCleaner(container);
    InstallIDelayedCallbackService(container);
    InstallIVibrationService(container);
    InstallIPlayerResourceService(container);
    InstallIExperienceService(container);
}

void ServicesInstaller::InstallIDataProvider(engine::Container& container) {
    // Every stored number is read through its range, from the first read on.
    const ExperienceService levels(_dataHelper, _expData);
    // The temporary service only works out the total experience of the top level, which becomes
    // the upper bound for the stored experience. The ranges must be in place before Initialize
    // opens the store.
    AddSavedValueRanges(_dataHelper.Ranges(), levels.GetTotalExperienceForLevel(levels.MaxLevel()));
    _dataHelper.Initialize();
    // Bound under the interface and the concrete type, so either request reaches the same store.
    container.BindInstance<IDataProvider>(_dataHelper);
    container.BindInstance<DataHelper>(_dataHelper);
}

void ServicesInstaller::InstallDataCleaner(engine::Container& container) {
    container.BindSingle<DataBaseResetter>(
        [](engine::Container& c) { return std::make_unique<DataBaseResetter>(c.Resolve<IDataProvider>()); }, true);
}

void ServicesInstaller::InstallIDelayedCallbackService(engine::Container& container) {
    container.BindInstance<IDelayedCallbackService>(_delayedCallback);
    container.BindInstance<DelayedCallback>(_delayedCallback);
}

void ServicesInstaller::InstallIVibrationService(engine::Container& container) {
    // Binding again would destroy the service that an earlier container may still refer to, so an
    // installer binds once.
    _vibrationService = std::make_unique<VibrationsUtility>(_preferences, _haptics);
    container.BindInstance<IVibrationService>(*_vibrationService);
}

void ServicesInstaller::InstallIPlayerResourceService(engine::Container& container) {
    container.BindSingle<IPlayerResourceService, PlayerResourceService>(
        [](engine::Container& c) { return std::make_unique<PlayerResourceService>(c.Resolve<IDataProvider>()); });
}

void ServicesInstaller::InstallIExperienceService(engine::Container& container) {
    // The lasting service, made over the opened store, unlike the temporary one used for the
    // ranges.
    _experienceService = std::make_unique<ExperienceService>(_dataHelper, _expData);
    container.BindInstance<IExperienceService>(*_experienceService);
}

}  // namespace game
