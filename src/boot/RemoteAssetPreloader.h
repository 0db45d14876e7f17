#pragma once
// RemoteAssetPreloader: downloads the boot's asset groups one label after the other and reports a
// progress that never moves backwards. A failed group is released and skipped.
#include "engine/base/Event.h"
#include "engine/time/Routine.h"

namespace engine {
class AssetStore;
}

namespace game {

class RemoteAssetPreloader {
public:
    // Unpaced, the boot's splash and progress steps take no time (a reload of the content).
    explicit RemoteAssetPreloader(engine::AssetStore& store, bool paced = true) : _store(store), _paced(paced) {}

    // The step routine the boot object hands to the engine.
    engine::Routine DownloadDependencies();
    bool IsAllDependenciesResolved() const { return _isAllDependenciesResolved; }
    float DownloadingProgress() const { return _downloadingProgress; }

    engine::Event<float> DownloadingProgressChanged;
    engine::Event<> AllDependenciesResolved;

private:
    void ReportProgress(float progress);

    engine::AssetStore& _store;
    bool _paced;
    bool _isAllDependenciesResolved = false;
    float _downloadingProgress = 0.0f;
};

}  // namespace game
