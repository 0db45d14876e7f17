#pragma once
// NewTruckDialog: shows the truck the player has just earned sliding in over the old one; OK
// applies the new model.
#include "engine/base/Event.h"
#include "engine/tweens/TweenHandle.h"
#include "uikit/Dialog.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class AudioController;
class TruckModelController;

class NewTruckDialog final : public Dialog {
public:
    static constexpr float AnimationDuration = 1.0f;
    static constexpr float SlideDistance = 300.0f;  // canvas units

    struct Parts {
        engine::Button* okButton = nullptr;
        std::vector<std::string> truckSprites;  // one per truck model, by model number
        engine::Image* newTruckImage = nullptr;
        engine::RectTransform* newTruckTransform = nullptr;
        engine::Image* oldTruckImage = nullptr;
        engine::RectTransform* oldTruckTransform = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Initialize(TruckModelController* models, AudioController* audio);
    void Close() override;

    // The picture of a model number; numbers outside the list (a first threshold above the
    // upgrade count gives -1) take the nearest picture, and an empty list gives none.
    static std::string SpriteFor(const std::vector<std::string>& sprites, int modelNumber);

private:
    Parts _parts;
    TruckModelController* _models = nullptr;
    AudioController* _audio = nullptr;
    engine::ScopedConnection _ok;
    std::vector<engine::TweenHandle> _tweens;
    bool _initialized = false;
};

}  // namespace game
