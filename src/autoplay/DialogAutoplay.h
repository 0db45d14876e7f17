#pragma once
// DialogAutoplay: --autoplay's hand on windows it has no other driver for, and its watch over all
// of them. It answers the rate window with "Not now", closes any other window through its close
// button once read (windows other drivers answer get their time first), spends gold in the
// premium shop when a card there is worth it, and logs and counts every window left open longer
// than a player would leave it.
#include "engine/base/Event.h"
#include "monetization/PurchaseId.h"
#include "uikit/DialogType.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

class Dialog;
class IDialogController;
class MonetizationInstaller;
class PlayerInstanceController;

class DialogAutoplay {
public:
    static constexpr double LookInterval = 0.25;  // seconds between looks at the open windows
    static constexpr double ReadDelay = 1.5;      // seconds a window is read before it is answered
    static constexpr double OwnerGrace = 10.0;    // seconds a window's own driver has to answer it
    static constexpr double OpenTooLong = 30.0;   // seconds after which an open window is a fault
    static constexpr double ShopInterval = 20.0;  // seconds between looks at the gold balance
    static constexpr double ShopTimeout = 8.0;    // seconds the shop may take to open and buy

    // `dialogs` opens the premium shop when no HUD button does (null: the shop is left alone).
    DialogAutoplay(engine::World& world, IDialogController* dialogs);
    ~DialogAutoplay();
    DialogAutoplay(const DialogAutoplay&) = delete;
    DialogAutoplay& operator=(const DialogAutoplay&) = delete;

    void Step();
    int Answered() const { return _answered; }
    int OverdueCount() const;
    int ShopPurchases() const { return _shopPurchases; }
    // The open windows and how long each has been open, e.g. "RATE_ME 12 s, TASKS 1 s"; "none".
    std::string OpenDialogs() const;
    // "dialogs answered=N open over 30 s=M (RATE_ME=1) gold spent=G shop purchases=K".
    std::string Summary() const;

    // The card worth buying with `gold` now, given the shop's state; NONE when nothing is. The
    // lasting bonuses come first, then skins, then money packs once nothing else is left to
    // save for. `priceOf` returns a negative price for a card that cannot be bought now.
    template <typename PriceOf>
    static PurchaseId ChooseCard(double gold, PriceOf priceOf);

private:
    struct Seen {
        DialogType type = DialogType::NONE;
        double since = 0;
        bool reported = false;
    };
    // Seconds the window's own driver gets before this one answers it; 0 for windows only this
    // driver answers.
    static double GraceFor(DialogType type);
    void Answer(Dialog& dialog);
    void StepShop(double now);
    PurchaseId WorthBuying() const;

    engine::World& _world;
    IDialogController* _dialogs = nullptr;
    MonetizationInstaller* _monetization = nullptr;
    PlayerInstanceController* _player = nullptr;
    engine::ScopedConnection _hook;
    double _nextLook = 0;
    std::map<const Dialog*, Seen> _open;
    std::map<DialogType, int> _overdue;
    int _answered = 0;
    // The shop visit under way: the card to buy and when the visit began.
    PurchaseId _wanted = PurchaseId::NONE;
    double _shopSince = 0;
    double _nextShopLook = 0;
    int _shopPurchases = 0;
    double _goldSpent = 0;
};

template <typename PriceOf>
PurchaseId DialogAutoplay::ChooseCard(double gold, PriceOf priceOf) {
    // A lasting bonus is worth more than anything else gold buys: take each as soon as it is affordable.
    for (PurchaseId id : {PurchaseId::BONUS_TRASH_SELL, PurchaseId::BONUS_TRUCK_COLLECT_SPEED}) {
        const double p = priceOf(id);
        if (p >= 0 && p <= gold) return id;
    }
    // Then the skins, cheapest first; while one is left, gold is saved for it.
    bool savingForSkin = false;
    for (PurchaseId id : {PurchaseId::SKIN_1, PurchaseId::SKIN_2, PurchaseId::SKIN_3}) {
        const double p = priceOf(id);
        if (p < 0) continue;
        if (p <= gold) return id;
        savingForSkin = true;
        break;
    }
    for (PurchaseId id : {PurchaseId::BONUS_TRASH_SELL, PurchaseId::BONUS_TRUCK_COLLECT_SPEED})
        if (priceOf(id) >= 0) savingForSkin = true;
    if (savingForSkin) return PurchaseId::NONE;
    // Nothing left to save for: the largest money pack the gold pays for.
    PurchaseId best = PurchaseId::NONE;
    double bestPrice = -1;
    for (PurchaseId id : {PurchaseId::MONEY_1, PurchaseId::MONEY_2, PurchaseId::MONEY_3, PurchaseId::MONEY_4, PurchaseId::MONEY_5,
                          PurchaseId::MONEY_6}) {
        const double p = priceOf(id);
        if (p >= 0 && p <= gold && p > bestPrice) {
            best = id;
            bestPrice = p;
        }
    }
    return best;
}

}  // namespace game
