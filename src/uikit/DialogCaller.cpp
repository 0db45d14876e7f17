/*
 * Ties one registration with the dialog service to the component's enabled state and turns button
 * clicks into open requests. The service can arrive before or after enabling, so Initialize and
 * OnEnable both try to register, and the shared _announced flag lets only the first succeed.
 * OnDisable withdraws the registration and re-arms the flag for the next enable.
 */
#include "uikit/DialogCaller.h"

#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "uikit/IDialogController.h"

namespace game {

void DialogCaller::Initialize(IDialogController& dialogs, AudioController* audio) {
    _dialogController = &dialogs;
    _audioController = audio;
    if (_dialogController && IsActiveAndEnabled() && !_announced) {
        _dialogController->AddCaller(this, _type, nullptr);
        _announced = true;
    }
}

void DialogCaller::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        _clickToken = button->onClick.Subscribe([this] { OpenAttachedDialog(); });
}

void DialogCaller::OnEnable() {
    if (_dialogController && !_announced) {
        _dialogController->AddCaller(this, _type, nullptr);
        _announced = true;
    }
}

void DialogCaller::OnDisable() {
    // RemoveCaller gets the current _type, so the type has to stay the same from announcing until
    // here.
    if (_dialogController && _announced) _dialogController->RemoveCaller(this, _type);
    _announced = false;
}

void DialogCaller::OnDestroy() {
    if (_clickToken)
        if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Unsubscribe(_clickToken);
    _clickToken = 0;
}

void DialogCaller::OpenAttachedDialog() {
    // Played before the service check, so a click is heard even when no dialog can open.
    if (_audioController) _audioController->GetSoundPlayer().PlaySoundByType(SoundPlayer::SoundType::CLICK, ClickVolume);
    if (!_dialogController) return;
    if (_type == DialogType::PREM_SHOP)
        _dialogController->OpenDialog(DialogType::PREM_SHOP, std::make_unique<PremShopDialogInitArgs>());
    else
        _dialogController->OpenDialog(_type);
}

}  // namespace game
