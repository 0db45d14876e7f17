#pragma once
// UIResourceCounterView: a money or gold counter that rolls from the value it last showed to
// the balance when the resource service asks its views to update, with a small bounce.
#include "economy/GameResourcesType.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class IPlayerResourceService;

class UIResourceCounterView : public engine::Component {
public:
    static constexpr float ScaleDuration = 0.2f;

    void SetText(engine::Text* text) { _text = text; }
    void SetCountingResourceType(GameResourcesType type) { _countingResourceType = type; }
    GameResourcesType CountingResourceType() const { return _countingResourceType; }
    void Initialize(IPlayerResourceService& resources);

    double DisplayedValue() const { return _displayedValue; }
    double FactualValue() const;
    const std::string& Shown() const { return _shown; }

    virtual void UpdateView(float duration, bool withScaling);
    void UpdateCounter(float duration, bool withScaling);

    // Once handed its services (by its installer or a test), the installer leaves it be.
    bool IsInitialized() const { return _resources != nullptr; }
    void Start() override;
    void OnDestroy() override;

private:
    void OnViewsUpdate(GameResourcesType type);
    void Show(const std::string& text);

    engine::Text* _text = nullptr;
    GameResourcesType _countingResourceType = GameResourcesType::MONEY;
    IPlayerResourceService* _resources = nullptr;
    double _displayedValue = 0;
    engine::RoutineHandle _counter;
    engine::Vec3 _defaultScale{1, 1, 1};
    std::string _shown;
    engine::ScopedConnection _viewsUpdate;
};

}  // namespace game
