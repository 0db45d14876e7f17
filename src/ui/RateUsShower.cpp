#include "ui/RateUsShower.h"

#include "core/save/IDataProvider.h"
#include "engine/scene/Container.h"
#include "engine/base/Log.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckModelController.h"
#include "uikit/IDialogController.h"

namespace game {

void RateUsShower::Initialize(TruckModelController& models, IDataProvider& data, IDialogController& dialogs) {
    _models = &models;
    _data = &data;
    _dialogs = &dialogs;
    _applied = models.SkinApplied.Connect([this] { OnSkinApplied(); });
}

void RateUsShower::Inject(engine::Container& container) {
    auto* player = container.TryResolve<PlayerInstanceController>();
    auto* data = container.TryResolve<IDataProvider>();
    auto* dialogs = container.TryResolve<IDialogController>();
    if (!player || !data || !dialogs) {
        engine::Log::Warning("[RateUsShower] No player, store or dialogs in this scene");
        return;
    }
    Initialize(player->ModelController(), *data, *dialogs);
}

void RateUsShower::OnSkinApplied() {
    if (_data->GetLong(RateAppKey) != 0) return;
    if (_models->CurrentModelNumber() != SKIN_NUMBER) return;
    _dialogs->OpenDialog(DialogType::RATE_ME);
    _data->SetLong(RateAppKey, 1);
}

}  // namespace game
