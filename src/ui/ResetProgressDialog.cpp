/*
 * Holds the arguments until the dialog closes, then grants the compensation and announces the
 * confirmation. The arguments are kept by pointer, so they must live until then.
 */
#include "ui/ResetProgressDialog.h"

#include "core/utils/GameEvents.h"
#include "economy/DataBaseResetter.h"
#include "engine/ui/Button.h"
#include "ui/ShopEvents.h"
#include "uikit/DialogEvents.h"

namespace game {

void ResetProgressDialog::SetArgs(ResetProgressDialogArgs& args) {
    _args = &args;
    GameEvents::Raise(DialogShown{DialogType::RESET_PROGRESS_DIALOG});
}

void ResetProgressDialog::OnArgsSet(DialogInitArgs& args) {
    if (auto* typed = dynamic_cast<ResetProgressDialogArgs*>(&args)) SetArgs(*typed);
}

void ResetProgressDialog::Close() {
    if (IsClosed()) return;
    // The check above keeps a repeated Close from granting twice. Compensation comes before the
    // event, so its listeners run after the grant.
    if (_args) _args->Resetter.IssueCompensation(_args->PlayerResourceService);
    GameEvents::Raise(ProgressResetConfirmed{});
    Dialog::Close();
}

void ResetProgressDialog::OnEnable() {
    Dialog::OnEnable();
    // A nonzero token means already subscribed.
    if (_okButton && !_okToken) _okToken = _okButton->onClick.Subscribe([this] { Close(); });
}

void ResetProgressDialog::OnDisable() {
    if (_okButton && _okToken) _okButton->onClick.Unsubscribe(_okToken);
    _okToken = 0;
    Dialog::OnDisable();
}

}  // namespace game
