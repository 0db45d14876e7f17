#pragma once
// ResetProgressDialogArgs: what the reset-progress dialog needs to grant the compensation.
#include "uikit/DialogInitArgs.h"

namespace game {

class DataBaseResetter;
class IPlayerResourceService;

class ResetProgressDialogArgs final : public DialogInitArgs {
public:
    ResetProgressDialogArgs(DataBaseResetter& resetter, IPlayerResourceService& playerResourceService)
        : Resetter(resetter), PlayerResourceService(playerResourceService) {}
    DataBaseResetter& Resetter;
    IPlayerResourceService& PlayerResourceService;
};

}  // namespace game
