/*
 * Turns experience events from trash collecting into pop-ups above the place where the piece
 * stood. Views are reused once their animation has ended, and a new one is made from the template
 * only when all are busy.
 */
#include "hud/TrashExpViewController.h"

#include "economy/IExperienceService.h"
#include "engine/scene/GameObject.h"
#include "hud/TrashExpView.h"
#include "trash/Trash.h"

namespace game {

void TrashExpViewController::Initialize(IExperienceService& experience) {
    _appended = experience.ExperienceAppended.Connect([this](const ExperienceAppendedData& d) { OnExperienceAppended(d); });
}

void TrashExpViewController::OnExperienceAppended(const ExperienceAppendedData& data) {
    // The supplier type is what justifies the cast below, so both checks have to come before it.
    if (data.Supplier != ExpSupplierType::TrashCollecting || !data.SupplierObject) return;
    const auto* trash = static_cast<const Trash*>(data.SupplierObject);
    ShowExpView(trash->PositionBeforeLastCollect() + engine::Vec3(0, 1.5f, 0), data.TotalAmount());
}

TrashExpView* TrashExpViewController::ShowExpView(engine::Vec3 position, std::int64_t expAmount) {
    TrashExpView* view = nullptr;
    for (TrashExpView* v : _views)
        if (v->IsFree()) {
            view = v;
            break;
        }
    if (!view) {
        engine::GameObject* o = _template ? _template(&transform()) : nullptr;
        view = o ? o->GetComponent<TrashExpView>() : nullptr;
        // Nothing is stored on failure, so _views holds no null and the search above can call
        // IsFree unchecked.
        if (!view) return nullptr;
        _views.push_back(view);
    }
    view->Setup(position, expAmount, _animDuration);
    return view;
}

void TrashExpViewController::OnDestroy() { _appended.Disconnect(); }

}  // namespace game
