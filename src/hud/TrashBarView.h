#pragma once
// TrashBarView: the pooled world-space bar over a piece being collected: the resistance left as
// a fill and a percentage, the piece's sale value, coloured by who collects it.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Trash;
struct TrashCollectingEventArgs;

class TrashBarView final : public engine::Component {
public:
    void SetParts(engine::Image* filling, engine::Text* progress, engine::Text* cost) {
        _filling = filling;
        _progressText = progress;
        _costText = cost;
    }
    // Shapes beside the bar that tell the player's collecting from a rival's without the colours
    // (a round mark for the player, a square one for rivals); either may be absent.
    void SetMarkers(engine::GameObject* playerMarker, engine::GameObject* rivalMarker) {
        _playerMarker = playerMarker;
        _rivalMarker = rivalMarker;
    }
    void SetColors(engine::Color defaultColor, engine::Color alternativeColor) {
        _defaultColor = defaultColor;
        _alternativeColor = alternativeColor;
    }

    void Show(Trash& trash, engine::Transform& position, bool isDefaultColor, engine::Vec3 offset = {0, 0, 0});
    void Hide();
    // Follows `position` (plus `offset` in world units) while shown.
    void SetPosition(engine::Transform& position, engine::Vec3 offset = {0, 0, 0});
    void SetCost(double value);
    void SetProgressValue(float value);

    // The filling fraction (what the bar's material "_value" holds).
    float Value() const { return _value; }
    const std::string& ProgressShown() const { return _progressShown; }
    const std::string& CostShown() const { return _costShown; }
    engine::Color FillingColor() const;
    Trash* Shown() const { return _trash; }

    void LateUpdate() override;

private:
    engine::Image* _filling = nullptr;
    engine::Text* _progressText = nullptr;
    engine::Text* _costText = nullptr;
    engine::GameObject* _playerMarker = nullptr;
    engine::GameObject* _rivalMarker = nullptr;
    engine::Color _defaultColor{0.36f, 0.8f, 0.35f, 1}, _alternativeColor{0.9f, 0.3f, 0.25f, 1};
    Trash* _trash = nullptr;
    // Followed, not parented: a view under a piece would go when the piece is destroyed.
    engine::Transform* _follow = nullptr;
    const engine::GameObject* _followObject = nullptr;
    engine::Vec3 _offset{0, 0, 0};
    float _value = 1;
    std::string _progressShown, _costShown;
    engine::ScopedConnection _inProcess;
};

}  // namespace game
