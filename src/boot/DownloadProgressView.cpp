/*
 * Passes a preloader's progress events on to a slider, remembering the preloader so that
 * destruction can detach from it.
 */
#include "boot/DownloadProgressView.h"

#include "boot/RemoteAssetPreloader.h"
#include "engine/ui/Slider.h"

namespace game {

void DownloadProgressView::Subscribe(RemoteAssetPreloader& preloader) {
    // One preloader is followed at a time. Subscribing again, even to the same one, first drops
    // the old subscription and so avoids double updates.
    if (_preloader) Unsubscribe(*_preloader);
    _preloader = &preloader;
    preloader.DownloadingProgressChanged.Subscribe(this, &DownloadProgressView::OnProgressChanged);
}

void DownloadProgressView::Unsubscribe(RemoteAssetPreloader& preloader) {
    preloader.DownloadingProgressChanged.Unsubscribe(this, &DownloadProgressView::OnProgressChanged);
    if (_preloader == &preloader) _preloader = nullptr;
}

void DownloadProgressView::OnDestroy() {
    if (_preloader) Unsubscribe(*_preloader);
}

void DownloadProgressView::OnProgressChanged(float progress) {
    if (_progressBar) _progressBar->SetValue(progress);
}

}  // namespace game
