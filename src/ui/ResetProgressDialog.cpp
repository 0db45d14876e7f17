/*
 * Pays the compensation on the way out: the OK button leads to Close, which grants it and then
 * closes the dialog.
 */
#include "ui/ResetProgressDialog.h"

#include "analytics/MetricsHub.h"
#include "economy/DataBaseResetter.h"
#include "engine/ui/Button.h"

namespace game {

void ResetProgressDialog::SetArgs(ResetProgressDialogArgs& args) {
    // Only the address is kept, so the arguments must outlive the dialog's Close.
    _args = &args;
    MetricsHub::Instance().SendEvent(MetricsEvent::UI_RESET_SHOW);
}

void ResetProgressDialog::OnArgsSet(DialogInitArgs& args) {
    if (auto* typed = dynamic_cast<ResetProgressDialogArgs*>(&args)) SetArgs(*typed);
}

void ResetProgressDialog::Close() {
    // A repeated Close stops here, before a second payment.
    if (IsClosed()) return;
    if (_args) _args->Resetter.IssueCompensation(_args->PlayerResourceService);
    MetricsHub::Instance().SendEvent(MetricsEvent::UI_RESET_OK);
    Dialog::Close();
}

void ResetProgressDialog::OnEnable() {
    Dialog::OnEnable();
    // A token of 0 means not subscribed, which prevents a double subscription.
    if (_okButton && !_okToken) _okToken = _okButton->onClick.Subscribe([this] { Close(); });
}

void ResetProgressDialog::OnDisable() {
    if (_okButton && _okToken) _okButton->onClick.Unsubscribe(_okToken);
    _okToken = 0;
    Dialog::OnDisable();
}

}  // namespace game
