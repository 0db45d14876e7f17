/*
 * Each injector fills one kind of stand from the services the container holds when it runs. A
 * stand that is already set up is left as it is, so repeating the injection does no harm.
 */
#include "skins/SkinsInstaller.h"

#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "skins/DefaultSkinOffer.h"
#include "skins/ISkinShop.h"
#include "skins/SkinOffer.h"
#include "truck/PlayerInstanceController.h"

namespace game {

void SkinsInstaller::BindInjectors(engine::Container& container) {
    container.BindInjector<SkinOffer>([](engine::Container& c, SkinOffer& stand) {
        if (stand.Buffer().PurchaseController) return;
        // Resolved before the shop is looked for, so a scene without a shop still needs the
        // player.
        auto& player = c.Resolve<PlayerInstanceController>();
        auto* shop = c.TryResolve<ISkinShop>();
        if (!shop) {
            engine::Log::Warning("[{}] No skin shop in the scene; the stand stays empty", stand.gameObject().Name());
            return;
        }
        // The localization may be null; it is handed over ahead of Initialize in both injectors.
        stand.SetLocalization(c.TryResolve<Localization>());
        stand.Initialize(*shop, player.ModelController(), player.ModelPool(), &player.gameObject());
    });
    container.BindInjector<DefaultSkinOffer>([](engine::Container& c, DefaultSkinOffer& stand) {
        if (stand.IsInitialized()) return;
        auto& player = c.Resolve<PlayerInstanceController>();
        stand.SetLocalization(c.TryResolve<Localization>());
        stand.Initialize(player.ModelController(), player.ModelPool(), &player.gameObject());
    });
}

}  // namespace game
