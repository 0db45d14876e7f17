/*
 * Connects the settings controls to the audio, vibration, quality and language services.
 * Initialize first copies the current settings into the controls and then binds the handlers,
 * which write each change straight to its service. Refresh is the way back, from services to
 * controls, and it sets values without notifying so that it cannot trigger those handlers.
 * Services and controls may be null, in which case the step that needs them is skipped or shows a
 * default.
 */
#include "ui/SettingsDialog.h"

#include "audio/AudioController.h"
#include "audio/IVibrationService.h"
#include "core/components/LocalizedText.h"
#include "core/utils/GameEvents.h"
#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/IUrlOpener.h"
#include "ui/ExternalLinks.h"
#include "ui/UiSound.h"
#include "uikit/DialogEvents.h"

#include <algorithm>

namespace game {

namespace {
// The order must match Parts::volumeSliders, because one index is used for both.
constexpr AudioController::MixerGroup Groups[] = {
    AudioController::MixerGroup::EffectsVolume, AudioController::MixerGroup::UIVolume, AudioController::MixerGroup::MusicVolume};
}

// The guard matters because a second pass would bind every handler again, and one click would then
// act twice.
void SettingsDialog::Initialize(Services services) {
    if (_initialized) return;
    _initialized = true;
    _services = std::move(services);
    GameEvents::Raise(DialogShown{DialogType::SETTINGS});
    Refresh();

    // Toggles play the click through this lambda and buttons through Bind. The volume sliders have
    // none, as dragging would repeat it.
    auto click = [this] { PlayClick(_services.audio); };
    Bind(_parts.closeButton, [this] { Close(); });
    Bind(_parts.nextLanguageButton, [this] { StepLanguage(+1); });
    Bind(_parts.prevLanguageButton, [this] { StepLanguage(-1); });
    // Privacy and account deletion have nothing to open in this game: they only click.
    Bind(_parts.gdprButton, [] {});
    Bind(_parts.deleteAccauntButton, [] {});
    // The index pairs each button with the community page at the same position.
    for (std::size_t i = 0; i < _parts.socialButtons.size(); ++i)
        Bind(_parts.socialButtons[i], [this, i] {
            if (_services.links) Open(_services.links->CommunityPages[i]);
        });
    Bind(_parts.eMailButton, [this] {
        if (_services.links) Open(_services.links->SupportMailLink(_services.device));
    });
    if (_parts.soundToggle)
        _connections.push_back(_parts.soundToggle->onValueChanged.Connect([this, click](bool on) {
            click();
            OnSoundToggle(on);
        }));
    if (_parts.vibrationToggle)
        _connections.push_back(_parts.vibrationToggle->onValueChanged.Connect([this, click](bool on) {
            click();
            OnVibrationToggle(on);
        }));
    if (_parts.graphicToggle)
        _connections.push_back(_parts.graphicToggle->onValueChanged.Connect([this, click](bool on) {
            click();
            OnGraphicToggle(on);
        }));
    for (int g = 0; g < 3; ++g)
        if (auto* slider = _parts.volumeSliders[static_cast<std::size_t>(g)])
            _connections.push_back(slider->onValueChanged.Connect([this, g](float v) { OnVolume(g, v); }));
    // Covers language changes made from elsewhere while the dialog exists.
    if (_services.localization) _connections.push_back(_services.localization->LanguageChanged.Connect([this] { Refresh(); }));
}

// Wraps the action with the click sound and keeps the connection until OnDestroy. A missing button
// is skipped, so a layout may leave some out.
void SettingsDialog::Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    _connections.push_back(button->onClick.Connect([this, action = std::move(action)] {
        PlayClick(_services.audio);
        action();
    }));
}

void SettingsDialog::Refresh() {
    // The sound switch follows the effects group alone; without an audio service it reads as off.
    const bool sound = _services.audio && _services.audio->IsGroupActive(AudioController::MixerGroup::EffectsVolume);
    if (_parts.soundToggle) _parts.soundToggle->SetIsOnWithoutNotify(sound);
    SetStatus(_parts.soundStatusText, sound);
    const bool vibration = _services.vibration && _services.vibration->IsVibrationsActive();
    if (_parts.vibrationToggle) _parts.vibrationToggle->SetIsOnWithoutNotify(vibration);
    SetStatus(_parts.vibroStatusText, vibration);
    // Only level 1 counts as high; any other level, or no quality settings, shows as low.
    const bool high = _services.quality && _services.quality->level == 1;
    if (_parts.graphicToggle) _parts.graphicToggle->SetIsOnWithoutNotify(high);
    if (_parts.graphicStatusText) {
        auto& label = LocalizedText::Of(*_parts.graphicStatusText);
        if (_services.localization) label.Initialize(_services.localization);
        label.SetTerm(high ? "QUALITY_HIGH" : "QUALITY_LOW");
    }
    for (int g = 0; g < 3; ++g)
        if (auto* slider = _parts.volumeSliders[static_cast<std::size_t>(g)])
            slider->SetValueWithoutNotify(_services.audio ? _services.audio->GetGroupVolume(Groups[g]) : 0.0f);
    if (_parts.languageText && _services.localization) {
        auto& label = LocalizedText::Of(*_parts.languageText);
        label.Initialize(_services.localization);
        // The language code itself is the term, so the label shows whatever the localization holds
        // for that code.
        label.SetTerm(_services.localization->CurrentLanguage());
    }
}

void SettingsDialog::SetStatus(engine::Text* label, bool on) {
    if (!label) return;
    auto& l = LocalizedText::Of(*label);
    if (_services.localization) l.Initialize(_services.localization);
    l.SetTerm(on ? "ON" : "OFF");
}

void SettingsDialog::StepLanguage(int step) {
    if (!_services.localization) return;
    const auto codes = _services.localization->LanguageCodes();
    if (codes.empty()) return;
    auto it = std::find(codes.begin(), codes.end(), _services.localization->CurrentLanguage());
    const int n = static_cast<int>(codes.size());
    // An unknown current language counts as the first in the list, so stepping forward from it
    // selects the second.
    const int index = it == codes.end() ? 0 : static_cast<int>(it - codes.begin());
    // Adding n keeps the index from going negative, since % keeps the sign in C++. With 3
    // languages, stepping back from 0 gives -1, then 2, the last one.
    const int next = ((index + step) % n + n) % n;
    _services.localization->SetLanguage(codes[static_cast<std::size_t>(next)]);
    Refresh();
}

void SettingsDialog::OnSoundToggle(bool on) {
    if (_services.audio) {
        // The switch covers effects and interface together, while music is left to its slider.
        // Refresh then brings the sliders in line with what the audio service reports.
        _services.audio->SetActiveGroup(AudioController::MixerGroup::EffectsVolume, on);
        _services.audio->SetActiveGroup(AudioController::MixerGroup::UIVolume, on);
    }
    Refresh();
}

void SettingsDialog::OnVibrationToggle(bool on) {
    if (_services.vibration) {
        // Set before the pulse, so that Vibrate is called under the new setting and the player can
        // feel the switch being turned on.
        _services.vibration->SetIsVibrationsActive(on);
        _services.vibration->Vibrate(VibrationType::LIGHT);
    }
    SetStatus(_parts.vibroStatusText, on);
}

void SettingsDialog::OnGraphicToggle(bool on) {
    // The quality settings carry the choice for the running game, and the preference stores it
    // under QualityLevelKey.
    if (_services.quality) _services.quality->level = on ? 1 : 0;
    if (_services.preferences) _services.preferences->SetInt(QualityLevelKey, on ? 1 : 0);
    Refresh();
}

void SettingsDialog::OnVolume(int group, float value) {
    if (!_services.audio) return;
    // Clamped to 0..1 whatever range the slider was given. There is no full Refresh here, so the
    // slider being dragged is not written back to; only the sound switch and its label are
    // updated.
    _services.audio->SetGroupVolume(Groups[group], std::clamp(value, 0.0f, 1.0f));
    // The sound switch shows whether the effects are heard at all.
    const bool sound = _services.audio->IsGroupActive(AudioController::MixerGroup::EffectsVolume);
    if (_parts.soundToggle) _parts.soundToggle->SetIsOnWithoutNotify(sound);
    SetStatus(_parts.soundStatusText, sound);
}

void SettingsDialog::Open(const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("[SettingsDialog] No address authored for this button");
        return;
    }
    // Without an opener the address is only logged.
    if (_services.urlOpener)
        _services.urlOpener->OpenUrl(url);
    else
        engine::Log::Info("[SettingsDialog] {}", url);
}

void SettingsDialog::OnDestroy() {
    // The handlers capture this, so they are disconnected before the base class tears down.
    _connections.clear();
    Dialog::OnDestroy();
}

}  // namespace game
