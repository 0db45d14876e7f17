#pragma once
// SkinStand: what both skin stands share: a copy of the player's current truck model from the
// model pool standing on a turntable, and a world-space button shown while the player's truck
// stands in the stand's volume. The copy goes back to the pool whole when the model changes.
#include "core/utils/AssetReference.h"
#include "engine/base/Event.h"
#include "truck/TruckSkinType.h"
#include "world/InteractiveObject.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ITruckModel;
class ITruckModelPool;
class TruckModelController;

class SkinStand : public InteractiveObject {
public:
    static constexpr float ButtonTweenSeconds = 0.3f, TurntableTweenSeconds = 0.5f;

    // ---- authored ----
    // buttonRoot: what scales to show and hide the button (its world-space canvas); the button's own
    // object when null.
    void SetParts(engine::Transform* turntable, engine::Button* button, engine::Text* label,
                  engine::Transform* buttonRoot = nullptr) {
        _turntable = turntable;
        _actionButton = button;
        _label = label;
        _buttonRoot = buttonRoot;
    }

    // poolOwner: the object owning the pool (its end ends handing models back); may be null.
    void SetModels(TruckModelController& models, ITruckModelPool& pool, engine::GameObject* poolOwner = nullptr);

    void Awake() override;
    void OnDestroy() override;

    ITruckModel* DisplayedModel() const { return _displayedModel; }
    const AssetReference& DisplayedModelReference() const { return _displayedReference; }
    bool IsButtonShown() const { return _buttonShown; }
    engine::Button* ActionButton() const { return _actionButton; }
    engine::Transform* Turntable() const { return _turntable; }

protected:
    // Brings the copy in line with the model the player drives (a new copy only when the model
    // differs), then runs `then` with a model shown (never when the pool cannot build one).
    void UpdateModel(std::function<void()> then, bool resetScale = false);
    // Puts a skin on the copy; a model without that skin keeps its paint (reported).
    void PaintModel(TruckSkinType skin);
    void SetButtonVisible(bool visible);
    void SetLabel(const std::string& text);
    // Scales the turntable (and so the copy) to `scale` over the turntable time.
    void TweenTurntable(float scale, bool easeOutBack, std::function<void()> done = {});
    // Called when the button is pressed while the player's truck is inside.
    virtual void OnButtonPressed() = 0;
    // Called once the models are known (SetModels).
    virtual void OnModelsReady() {}

    TruckModelController* _models = nullptr;
    engine::Transform* _turntable = nullptr;
    engine::Button* _actionButton = nullptr;
    engine::Text* _label = nullptr;
    engine::Transform* _buttonRoot = nullptr;

private:
    void ReturnModel();

    ITruckModelPool* _pool = nullptr;
    engine::GameObject* _poolOwner = nullptr;
    ITruckModel* _displayedModel = nullptr;
    engine::GameObject* _displayedObject = nullptr;
    AssetReference _displayedReference;
    bool _buttonShown = false;
    engine::ScopedConnection _buttonConnection;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
