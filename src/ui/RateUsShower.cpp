/*
 * Listens for applied skins and opens the rating dialog when the model number qualifies and the
 * save has no record of asking.
 */
#include "ui/RateUsShower.h"

#include "core/save/IDataProvider.h"
#include "engine/base/Log.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckModelController.h"
#include "uikit/IDialogController.h"

namespace game {

void RateUsShower::Initialize(TruckModelController& models, IDataProvider& data, IDialogController& dialogs) {
    // The lambdas refer to the controller itself, so it must outlive this component's use of them.
    Initialize(
        models.SkinApplied, [&models] { return models.CurrentModelNumber(); }, data, dialogs,
        [&models] { return models.IsMaxModelReached(); });
}

void RateUsShower::Initialize(engine::Event<>& skinApplied, std::function<int()> currentModelNumber, IDataProvider& data,
                              IDialogController& dialogs, std::function<bool()> isLastModel) {
    _modelNumber = std::move(currentModelNumber);
    _isLastModel = std::move(isLastModel);
    _data = &data;
    _dialogs = &dialogs;
    // Connected last, so the handler finds every member already set.
    _applied = skinApplied.Connect([this] { OnSkinApplied(); });
}

void RateUsShower::OnSkinApplied() {
    if (_data->GetLong(RateAppKey) != 0) return;
    if (!_modelNumber) return;
    const int number = _modelNumber();
    // Number 3 always qualifies. If the last model is number 1, it qualifies through _isLastModel;
    // negative numbers and those above 3 do not.
    const bool due = number == SKIN_NUMBER || (number >= 0 && number < SKIN_NUMBER && _isLastModel && _isLastModel());
    if (!due) return;
    _dialogs->OpenDialog(DialogType::RATE_ME);
    _data->SetLong(RateAppKey, 1);
}

}  // namespace game
