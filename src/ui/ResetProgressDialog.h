#pragma once
// ResetProgressDialog: tells the player that the save was reset and grants the compensation when
// it is closed; the boot waits for it before loading the game.
#include "ui/ResetProgressDialogArgs.h"
#include "uikit/Dialog.h"

namespace game {

class ResetProgressDialog final : public Dialog, public IReceivingArgs<ResetProgressDialogArgs> {
public:
    void SetArgs(ResetProgressDialogArgs& args) override;
    void OnArgsSet(DialogInitArgs& args) override;
    void Close() override;
    // The close button of its layout (besides the close area).
    void SetOkButton(engine::Button* button) { _okButton = button; }
    void OnEnable() override;
    void OnDisable() override;

private:
    ResetProgressDialogArgs* _args = nullptr;
    engine::Button* _okButton = nullptr;
    engine::EventToken _okToken = 0;
};

}  // namespace game
