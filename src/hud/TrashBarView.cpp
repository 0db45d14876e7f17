/*
 * Shows a bar over a trash piece while it is collected. Show sets colours, cost and a full bar,
 * then subscribes to the piece's progress, which drives the fill and percentage. LateUpdate keeps
 * the bar over the piece until Hide drops the subscription and the references.
 */
#include "hud/TrashBarView.h"

#include "core/save/ValueText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trash/Trash.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Color TrashBarView::FillingColor() const { return _filling ? _filling->GetColor() : _defaultColor; }

void TrashBarView::Show(Trash& trash, engine::Transform& position, bool isDefaultColor, engine::Vec3 offset) {
    _trash = &trash;
    if (_filling) _filling->SetColor(isDefaultColor ? _defaultColor : _alternativeColor);
    if (_playerMarker) _playerMarker->SetActive(isDefaultColor);
    if (_rivalMarker) _rivalMarker->SetActive(!isDefaultColor);
    SetPosition(position, offset);
    // Hide leaves the scale at zero, so a reused view must get its size back.
    transform().SetLocalScale(engine::Vec3(1.0f));
    if (trash.TrashConfig()) SetCost(trash.TrashConfig()->BaseCost);
    SetProgressValue(1.0f);
    _inProcess = trash.CollectingInProcess.Connect([this](const TrashCollectingEventArgs& e) {
        // 1 when the collection starts, 0 when it is done.
        SetProgressValue(e.MaxTrashResistance > 0 ? e.RemainingTrashResistance / e.MaxTrashResistance : 0.0f);
    });
    gameObject().SetActive(true);
}

void TrashBarView::Hide() {
    // Stops progress events from the old piece reaching a view that may next serve another.
    _inProcess.Disconnect();
    _trash = nullptr;
    _follow = nullptr;
    _followObject = nullptr;
    transform().SetLocalScale(engine::Vec3(0.0f));
    gameObject().SetActive(false);
}

void TrashBarView::SetPosition(engine::Transform& position, engine::Vec3 offset) {
    _follow = &position;
    _followObject = &position.gameObject();
    _offset = offset;
    transform().SetPosition(position.Position() + offset);
}

void TrashBarView::LateUpdate() {
    // The object is checked before its transform is read; once the piece is gone, the bar stays at
    // its last position.
    if (_follow && GetWorld().IsAlive(_followObject)) transform().SetPosition(_follow->Position() + _offset);
}

void TrashBarView::SetCost(double value) {
    _costShown = ValueText::Of(value);
    if (_costText) _costText->SetText(_costShown);
}

void TrashBarView::SetProgressValue(float value) {
    // Clamped first, so text and fill agree and stay within 0% to 100%.
    _value = std::clamp(value, 0.0f, 1.0f);
    // Whole percent with halves to the even neighbour (12.5 % reads 12 %).
    _progressShown = std::to_string(static_cast<long long>(std::nearbyint(_value * 100.0))) + "%";
    if (_progressText) _progressText->SetText(_progressShown);
    if (_filling) _filling->SetFillAmount(_value);
}

}  // namespace game
