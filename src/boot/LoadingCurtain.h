#pragma once
// LoadingCurtain: covers the screen during the boot with a progress bar and a spinning wheel;
// survives the scene change, fades out and deactivates itself.
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace game {

class DownloadProgressView;

class LoadingCurtain final : public engine::Component {
public:
    void SetParts(DownloadProgressView* progressView, engine::CanvasGroup* canvasGroup, engine::Transform* wheel) {
        _loadingProgressView = progressView;
        _canvasGroup = canvasGroup;
        _loadingWheel = wheel;
    }
    DownloadProgressView* LoadingProgressView() const { return _loadingProgressView; }
    engine::CanvasGroup* Group() const { return _canvasGroup; }

    void Awake() override;
    void OnDestroy() override;
    void Show(float duration);
    void Hide(float duration);

private:
    DownloadProgressView* _loadingProgressView = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Transform* _loadingWheel = nullptr;
};

}  // namespace game
