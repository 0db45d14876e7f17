/*
 * Walks the preload labels in order as a routine, polls each download until it settles and folds
 * its percentage into one overall fraction for listeners.
 */
#include "boot/RemoteAssetPreloader.h"

#include "boot/AssetLoaderTools.h"
#include "engine/assets/AssetStore.h"

namespace game {

engine::Routine RemoteAssetPreloader::DownloadDependencies() {
    AssetLoaderTools tools;
    const int count = static_cast<int>(tools.GetPreloadLabels().size());
    const double pace = _paced ? 1.0 : 0.0;
    co_await engine::WaitForSeconds(1.0 * pace);
    for (int i = 0; i < count; ++i) {
        engine::AssetHandle handle = _store.DownloadDependenciesAsync(tools.GetPreloadLabel(i));
        while (handle.Status() == engine::AsyncOperationStatus::None) {
            // A handle at 0.5 for i = 2 of 4 labels gives (0.5 + 2) / 4 = 0.625.
            ReportProgress((handle.PercentComplete() + static_cast<float>(i)) / static_cast<float>(count));
            co_await engine::WaitForSeconds(0.25 * pace);
        }
        // Succeeded or failed alike: the group is released and the boot goes on.
        handle.Release();
    }
    // An empty label list skips the loop, so its division never sees a zero count, and progress
    // still reaches 1.
    ReportProgress(1.0f);
    co_await engine::WaitForSeconds(0.25 * pace);
    // Set before the event, so a listener that asks IsAllDependenciesResolved gets true.
    _isAllDependenciesResolved = true;
    AllDependenciesResolved.Invoke();
}

void RemoteAssetPreloader::ReportProgress(float progress) {
    if (progress <= _downloadingProgress) return;
    _downloadingProgress = progress;
    DownloadingProgressChanged.Invoke(progress);
}

}  // namespace game
