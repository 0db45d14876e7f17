/*
 * Fills a pop-up from the first access condition of a spawner unit: icon, description and
 * progress. SetView picks the condition, draws everything once, then listens to the experience
 * service and the trash storage so that later changes redraw the slider alone. Hide ends that
 * listening.
 */
#include "hud/SpawnerCondition.h"

#include "economy/IExperienceService.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudTexts.h"
#include "trash/AccessCondition.h"
#include "trash/CompositeSpawnerUnit.h"
#include "truck/TrashStorage.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

void SpawnerCondition::SetView() {
    if (_parts.Content) _parts.Content->SetAlpha(1.0f);
    // Cleared before the early return, so a unit without conditions leaves no pointer to the
    // previous unit's data.
    _condition = nullptr;
    if (!_args.Unit || _args.Unit->UnitData().Conditions.empty()) return;
    _condition = &_args.Unit->UnitData().Conditions.front();
    SetIcon();
    SetDescription();
    SetSlider();
    if (_args.ExperienceService)
        _levelChanged = _args.ExperienceService->LevelChanged.Connect([this] {
            // Level changes matter only to a level condition; the storage handler below filters
            // for collecting in the same way.
            if (_condition && _condition->ConditionType == AccessCondition::Type::GetLevel) SetSlider();
        });
    if (_args.TrashStorage)
        _replenished = _args.TrashStorage->Replenished.Connect([this](const TrashStorageReplenishedEventArgs&) {
            if (_condition && _condition->ConditionType == AccessCondition::Type::CollectTrash) SetSlider();
        });
}

void SpawnerCondition::SetIcon() {
    switch (_condition->ConditionType) {
        case AccessCondition::Type::CollectTrash:
            if (_parts.ConditionImage) _parts.ConditionImage->SetSprite("trash_bag");
            if (_parts.ImageText) _parts.ImageText->gameObject().SetActive(false);
            break;
        case AccessCondition::Type::GetLevel:
            if (_parts.ConditionImage) _parts.ConditionImage->SetSprite(_experienceSprite);
            if (_parts.ImageText) _parts.ImageText->gameObject().SetActive(true);
            break;
        default:
            // Any other type stops SetView here, before the description, slider and subscriptions
            // are set up.
            throw std::out_of_range("ConditionType isn`t correct");
    }
}

void SpawnerCondition::SetDescription() {
    const bool collect = _condition->ConditionType == AccessCondition::Type::CollectTrash;
    const std::string label = HudTexts::Get(collect ? "TASK_TUTOR_COLLECT_1_TRASH" : "TASK_GET_LEVEL");
    // Written for both types, though SetIcon leaves this text active only for a level condition.
    if (_parts.ImageText) _parts.ImageText->SetText(std::to_string(_condition->NecessaryAmount));
    _description = fmt::format("{0} {1}", label, _condition->NecessaryAmount);
    if (_parts.Description) _parts.Description->SetText(_description);
}

void SpawnerCondition::SetSlider() {
    // Stays 0 when the service, storage or trash model needed for the count is absent.
    std::int64_t current = 0;
    if (_condition->ConditionType == AccessCondition::Type::GetLevel) {
        current = _args.ExperienceService ? _args.ExperienceService->CurrentLevel() : 0;
    } else if (_args.TrashStorage && _condition->TrashModelPair && _condition->TrashModelPair->Config) {
        current = _args.TrashStorage->GetCollectedTrashTotalAmount(_condition->TrashModelPair->Config->Type);
    }
    const auto need = _condition->NecessaryAmount;
    // The casts avoid integer division: 3 of 10 fills 0.3. At 12 of 10 the fill stops at 1 while
    // the text still reads "12 / 10". A need of zero or less counts as complete, which also avoids
    // dividing by zero.
    _sliderValue = need > 0 ? std::min(1.0f, static_cast<float>(current) / static_cast<float>(need)) : 1.0f;
    _sliderText = fmt::format("{0} / {1}", current, need);
    if (_parts.SliderFill) _parts.SliderFill->SetFillAmount(_sliderValue);
    if (_parts.SliderText) _parts.SliderText->SetText(_sliderText);
}

void SpawnerCondition::Hide() {
    // Disconnected before the base class hides the pop-up, so no event redraws the slider from
    // then on.
    _levelChanged.Disconnect();
    _replenished.Disconnect();
    SpawnerPopUp::Hide();
}

}  // namespace game
