/*
 * A scene component that ties a progress slider, handed in through a setter, to a preloader given
 * to Subscribe and Unsubscribe.
 */
#pragma once
// DownloadProgressView: the curtain's progress bar; a slider showing the download progress 0..1.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace game {

class RemoteAssetPreloader;

class DownloadProgressView final : public engine::Component {
public:
    void SetProgressBar(engine::Slider* slider) { _progressBar = slider; }
    engine::Slider* ProgressBar() const { return _progressBar; }

    void Subscribe(RemoteAssetPreloader& preloader);
    void Unsubscribe(RemoteAssetPreloader& preloader);
    void OnDestroy() override;

private:
    void OnProgressChanged(float progress);

    // Null until SetProgressBar is called, so ProgressBar() can return null before that.
    engine::Slider* _progressBar = nullptr;
    RemoteAssetPreloader* _preloader = nullptr;
};

}  // namespace game
