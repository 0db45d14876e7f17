#pragma once
// SettingsDialog: sound on/off and the three volumes, vibration, graphics quality, language, the
// community pages and the support mail. Every change takes effect and is stored at once.
#include "engine/base/Event.h"
#include "platform/DeviceInfo.h"
#include "uikit/Dialog.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Preferences;
class Slider;
class Text;
class Toggle;
struct QualitySettings;
}  // namespace engine
namespace platform {
class IUrlOpener;
}

namespace game {

class AudioController;
class IVibrationService;
class Localization;
struct ExternalLinks;

class SettingsDialog final : public Dialog {
public:
    static constexpr const char* QualityLevelKey = "QualityLevel";  // preference: 0 low, 1 high

    struct Parts {
        engine::Button* closeButton = nullptr;
        engine::Button* nextLanguageButton = nullptr;
        engine::Button* prevLanguageButton = nullptr;
        engine::Button* gdprButton = nullptr;
        engine::Button* deleteAccauntButton = nullptr;
        std::array<engine::Button*, 4> socialButtons{};
        engine::Button* eMailButton = nullptr;
        engine::Toggle* graphicToggle = nullptr;
        engine::Toggle* soundToggle = nullptr;
        engine::Toggle* vibrationToggle = nullptr;
        engine::Text* languageText = nullptr;
        engine::Text* vibroStatusText = nullptr;
        engine::Text* soundStatusText = nullptr;
        engine::Text* graphicStatusText = nullptr;
        // Effects, interface, music (AudioController::MixerGroup order).
        std::array<engine::Slider*, 3> volumeSliders{};
    };
    struct Services {
        AudioController* audio = nullptr;
        IVibrationService* vibration = nullptr;
        Localization* localization = nullptr;
        engine::QualitySettings* quality = nullptr;
        engine::Preferences* preferences = nullptr;
        platform::IUrlOpener* urlOpener = nullptr;
        const ExternalLinks* links = nullptr;
        platform::DeviceInfo device;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Reports the show, sets every control from the current settings and binds them (once).
    void Initialize(Services services);
    void OnDestroy() override;

    // The language buttons' step (+1 next, -1 previous, wrapping).
    void StepLanguage(int step);

private:
    void Refresh();
    void SetStatus(engine::Text* label, bool on);
    void OnSoundToggle(bool on);
    void OnVibrationToggle(bool on);
    void OnGraphicToggle(bool on);
    void OnVolume(int group, float value);
    void Bind(engine::Button* button, std::function<void()> action);
    void Open(const std::string& url);

    Parts _parts;
    Services _services;
    bool _initialized = false;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
