#pragma once
// RateUsDialog: asks the player to rate the game: lights sweep over the stars and the button and
// the truck's headlights blink while it is open; "rate" opens the store page and stays open.
#include "engine/base/Event.h"
#include "engine/tweens/TweenHandle.h"
#include "uikit/Dialog.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace platform {
class IUrlOpener;
}

namespace game {

class AudioController;

class RateUsDialog final : public Dialog {
public:
    static constexpr float RATE_HIGHLIGHT_DURATION = 1.5f;
    static constexpr float SweepX = 320.0f;  // canvas units either side of the middle: past the masked edges

    struct Parts {
        engine::Transform* starsLight = nullptr;
        engine::Image* truckHeadlights = nullptr;
        engine::Transform* rateLight = nullptr;
        engine::Button* rateButton = nullptr;
        engine::Button* notNowButton = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    engine::Button* NotNowButton() const { return _parts.notNowButton; }
    void Initialize(AudioController* audio, platform::IUrlOpener* opener, std::string storePage);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Parts _parts;
    AudioController* _audio = nullptr;
    platform::IUrlOpener* _opener = nullptr;
    std::string _storePage;
    std::vector<engine::ScopedConnection> _buttons;
    engine::TweenHandle _sweep, _blink;
};

}  // namespace game
