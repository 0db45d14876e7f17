#pragma once
// TrashExpViewController: pops up the experience a collected piece granted where it stood
// (experience from tasks, boosts or the debug panel shows nothing).
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "hud/ViewFactory.h"

#include <cstdint>
#include <vector>

namespace game {

class IExperienceService;
class TrashExpView;
struct ExperienceAppendedData;

class TrashExpViewController final : public engine::Component {
public:
    void SetTemplate(ViewFactory factory) { _template = std::move(factory); }
    void SetAnimDuration(float seconds) { _animDuration = seconds; }
    void Initialize(IExperienceService& experience);

    TrashExpView* ShowExpView(engine::Vec3 position, std::int64_t expAmount);
    const std::vector<TrashExpView*>& Views() const { return _views; }

    void OnDestroy() override;

private:
    void OnExperienceAppended(const ExperienceAppendedData& data);

    ViewFactory _template;
    float _animDuration = 1.0f;
    std::vector<TrashExpView*> _views;
    engine::ScopedConnection _appended;
};

}  // namespace game
