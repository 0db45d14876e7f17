#include "ui/PremShopDialog.h"

#include "analytics/MetricsHub.h"
#include "audio/AudioController.h"
#include "core/utils/Localization.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "monetization/IDialogPurchases.h"
#include "truck/PlayerInstanceController.h"

namespace game {

void PremShopDialog::Inject(engine::Container& container) {
    PurchaseView::Services s;
    s.purchases = container.TryResolve<IDialogPurchases>();
    s.resources = container.TryResolve<IPlayerResourceService>();
    s.audio = container.TryResolve<AudioController>();
    s.localization = container.TryResolve<Localization>();
    if (auto* player = container.TryResolve<PlayerInstanceController>()) s.models = &player->ModelController();
    if (!s.purchases) engine::Log::Warning("[PremShopDialog] No purchases in this scene; the cards wait for their prices");
    Initialize(s);
}

void PremShopDialog::SetArgs(PremShopDialogInitArgs&) {
    MetricsHub::Instance().SendEvent(MetricsEvent::UI_PREMSHOP_SHOW);
    for (auto* view : _purchaseViews) {
        try {
            view->Initialize(_services);
        } catch (const std::exception&) {
            // Logged by the card; the rest of the shop stays usable.
            view->gameObject().SetActive(false);
        }
    }
}

void PremShopDialog::OnArgsSet(DialogInitArgs& args) {
    if (auto* typed = dynamic_cast<PremShopDialogInitArgs*>(&args)) SetArgs(*typed);
}

}  // namespace game
