/*
 * Rolls a label from the amount it last showed to the amount the resource service holds.
 * Initialize has to come before Start, which does nothing without a service; from then on an
 * update for the counted type passes through UpdateCounter to UpdateView. _displayedValue links
 * one roll to the next as its starting point.
 */
#include "hud/UIResourceCounterView.h"

#include "core/utils/TextLabelExtensions.h"
#include "core/utils/TextUtils.h"
#include "economy/IPlayerResourceService.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void UIResourceCounterView::Initialize(IPlayerResourceService& resources) {
    _resources = &resources;
    _viewsUpdate = resources.ViewsUpdate.Connect([this](GameResourcesType type) { OnViewsUpdate(type); });
    _defaultScale = transform().LocalScale();
}

double UIResourceCounterView::FactualValue() const {
    return _resources ? _resources->GetResourceAmount(_countingResourceType) : 0.0;
}

void UIResourceCounterView::Start() {
    if (!_resources) return;
    _displayedValue = FactualValue();
    UpdateView(0, false);
}

void UIResourceCounterView::Show(const std::string& text) {
    _shown = text;
    if (_text) _text->SetText(text);
}

void UIResourceCounterView::OnViewsUpdate(GameResourcesType type) {
    if (type != _countingResourceType || _displayedValue == FactualValue()) return;
    UpdateCounter(0.5f, true);
}

void UIResourceCounterView::UpdateCounter(float duration, bool withScaling) {
    UpdateView(duration, withScaling);
    // Moved on only after UpdateView has used the old value as the start of the roll; set earlier,
    // the label would count from the new amount to itself.
    _displayedValue = FactualValue();
}

void UIResourceCounterView::UpdateView(float duration, bool withScaling) {
    StopRoutine(_counter);
    const double to = FactualValue();
    auto format = [](double v) { return TextUtils::ToShortString(v); };
    if (duration <= 0 || !IsActiveAndEnabled())
        Show(format(to));
    else
        _counter = StartRoutine(TextLabelExtensions::DOCustomCounter(
            [this](const std::string& s) { Show(s); }, GetWorld().GetTime(), _displayedValue, to, duration, format));
    // A bounce cut short leaves the scale in between, so each update starts again from the resting
    // scale.
    engine::DOKill(transform());
    transform().SetLocalScale(_defaultScale);
    if (!withScaling) return;
    engine::Sequence s = engine::TweenManager::Of(GetWorld()).CreateSequence(&transform(), &gameObject());
    // With a duration of 0.5 this is 0.2 up, 0.1 held and 0.2 down; below 0.4 the hold is zero and
    // the bounce still takes 0.4.
    s.Append(engine::DOScale(transform(), _defaultScale * 1.2f, ScaleDuration))
        .AppendInterval(std::max(duration - 0.4f, 0.0f))
        .Append(engine::DOScale(transform(), _defaultScale, ScaleDuration));
}

void UIResourceCounterView::OnDestroy() {
    _viewsUpdate.Disconnect();
    engine::DOKill(transform());
}

}  // namespace game
