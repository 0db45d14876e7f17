/*
 * Watches the open dialogs, answers those left waiting and makes visits to the premium shop. A few
 * times a second Step matches the dialogs in the world against _open, which remembers when each
 * was first seen, then answers at most one that is ripe. When none was answered, control passes to
 * StepShop, which either carries on the visit named by _wanted or considers starting one. Both
 * halves rely on _open having been refreshed first in the same look.
 */
#include "autoplay/DialogAutoplay.h"

#include "economy/GameResourcesType.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "monetization/AvailabilityStatus.h"
#include "monetization/MonetizationInstaller.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/Purchase.h"
#include "truck/PlayerInstanceController.h"
#include "ui/PremShopDialog.h"
#include "ui/PurchaseView.h"
#include "ui/RateUsDialog.h"
#include "uikit/Dialog.h"
#include "uikit/DialogCaller.h"
#include "uikit/IDialogController.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace game {

namespace {
bool Pressable(const engine::Button* b) { return b && b->gameObject().ActiveInHierarchy() && b->IsInteractable(); }
}  // namespace

DialogAutoplay::DialogAutoplay(engine::World& world, IDialogController* dialogs) : _world(world), _dialogs(dialogs) {
    _monetization = world.FindObjectOfType<MonetizationInstaller>();
    _player = world.FindObjectOfType<PlayerInstanceController>();
    _hook = world.ConnectHook(engine::LoopPhase::Update, [this] { Step(); });
    // The first look at the gold comes a full interval after the start, not at once.
    _nextShopLook = world.GetTime().unscaledTime + ShopInterval;
}

DialogAutoplay::~DialogAutoplay() = default;

// The grace is added to ReadDelay, so a window listed here is answered after 11.5 s and one under
// default after 1.5 s.
double DialogAutoplay::GraceFor(DialogType type) {
    switch (type) {
        case DialogType::TASKS:                           // the task board's driver takes the rewards
        case DialogType::TRUCK_UPGRADE:                   // the tutorial's driver buys through it
        case DialogType::LEVEL_UP:                        // the progression driver taps OK
        case DialogType::NEW_TRUCK:                       // likewise
        case DialogType::GET_BOOST_DIALOG:                // the progression driver weighs the offer
        case DialogType::COLLECTING_BONUS_REWARD_DIALOG:  // the bonus driver takes the reward
        case DialogType::RESET_PROGRESS_DIALOG:           // the application closes it
            return OwnerGrace;
        default:
            return 0;
    }
}

int DialogAutoplay::OverdueCount() const {
    int n = 0;
    for (const auto& [type, count] : _overdue) n += count;
    return n;
}

void DialogAutoplay::Answer(Dialog& dialog) {
    ++_answered;
    engine::Log::Debug("[Autoplay] Answers {}", DialogTypeName(dialog.Type()));
    // The rate window's own button ends the matter, with no Close call after it. If that button
    // cannot be pressed, the window is treated like the others below.
    if (auto* rate = dynamic_cast<RateUsDialog*>(&dialog); rate && Pressable(rate->NotNowButton())) {
        rate->NotNowButton()->onClick.Invoke();
        return;
    }
    if (Pressable(dialog.CloseArea())) dialog.CloseArea()->onClick.Invoke();
    // A window without a close button of its own (or one that ignored the press) still has to go.
    if (!dialog.IsClosed()) dialog.Close();
}

void DialogAutoplay::Step() {
    // Unscaled time: a window that pauses play must still be answered.
    const double now = _world.GetTime().unscaledTime;
    if (now < _nextLook) return;
    _nextLook = now + LookInterval;
    std::set<const Dialog*> present;
    Dialog* toAnswer = nullptr;
    for (Dialog* d : _world.FindObjectsOfType<Dialog>()) {
        if (d->IsClosed()) continue;
        present.insert(d);
        // try_emplace leaves an existing entry as it is, so since keeps the time of the first
        // sighting across looks.
        auto [it, fresh] = _open.try_emplace(d, Seen{d->Type(), now, false});
        Seen& seen = it->second;
        if (!fresh && seen.type != d->Type()) {  // a new window where a closed one was
            seen = Seen{d->Type(), now, false};
            fresh = true;
        }
        if (fresh) continue;
        const double age = now - seen.since;
        // The reported flag makes each sighting count once, however many looks follow. The test
        // comes before the shop exemption below, so a shop window that hangs during a visit is
        // still reported.
        if (age > OpenTooLong && !seen.reported) {
            seen.reported = true;
            ++_overdue[seen.type];
            engine::Log::Warning("[Autoplay] {} has been open for {:.0f} game seconds", DialogTypeName(seen.type), age);
        }
        if (d->Type() == DialogType::PREM_SHOP && _wanted != PurchaseId::NONE) continue;  // the shop visit's own
        // The first ripe window is taken and the others wait for a later look, because answering
        // one may change which windows are open.
        if (!toAnswer && age >= ReadDelay + GraceFor(d->Type())) toAnswer = d;
    }
    // Entries of windows that closed or vanished are dropped here without touching the stored
    // pointers. StepShop needs this done, since it starts no visit while _open holds anything.
    for (auto it = _open.begin(); it != _open.end();) it = present.count(it->first) ? std::next(it) : _open.erase(it);
    if (toAnswer) {
        Answer(*toAnswer);
        return;
    }
    StepShop(now);
}

// Hands ChooseCard the current gold and a price lookup. A negative price marks a card that is
// missing, not sold for gold, unavailable or without a price, and ChooseCard passes over those.
PurchaseId DialogAutoplay::WorthBuying() const {
    if (!_monetization || !_player) return PurchaseId::NONE;
    PremPurchaseController* purchases = _monetization->Purchases();
    if (!purchases || !purchases->IsInitialized()) return PurchaseId::NONE;
    const double gold = _player->PlayerResourceService().GetResourceAmount(GameResourcesType::GOLD);
    return ChooseCard(gold, [purchases](PurchaseId id) {
        Purchase* p = purchases->FindPurchase(id);
        AvailabilityStatus status = AvailabilityStatus::AVAILABLE;
        if (!p || p->PriceType() != GameResourcesType::GOLD || !p->IsPurchaseAvailable(status)) return -1.0;
        // What the card asks now: the lasting bonuses and the money packs get dearer with each purchase.
        double price = 0;
        return p->TryGetPrice(price) ? price : -1.0;
    });
}

// Works as two states. With _wanted set, a visit is under way and is finished or timed out; with
// NONE, it may open the shop and set _wanted, leaving the purchase to a later look.
void DialogAutoplay::StepShop(double now) {
    PremShopDialog* shop = nullptr;
    for (PremShopDialog* d : _world.FindObjectsOfType<PremShopDialog>())
        if (!d->IsClosed()) shop = d;
    if (_wanted != PurchaseId::NONE) {
        // A visit begun at 100 s is abandoned at the first look after 108 s. Clearing _wanted also
        // ends the shop window's exemption in Step, so a shop that appears late is closed like
        // other windows.
        if (now - _shopSince > ShopTimeout) {
            engine::Log::Warning("[Autoplay] The premium shop did not sell {} in time", ToString(_wanted));
            _wanted = PurchaseId::NONE;
            if (shop) Answer(*shop);
            return;
        }
        // The scan in Step has just recorded the open shop, so its entry holds the time it was
        // first seen, and the card is pressed no sooner than ReadDelay after that.
        if (!shop || now - _open[shop].since < ReadDelay) return;
        const double gold = _player->PlayerResourceService().GetResourceAmount(GameResourcesType::GOLD);
        bool pressed = false;
        for (PurchaseView* card : shop->PurchaseViews())
            if (card->Id() == _wanted && Pressable(card->ActionButton())) {
                pressed = true;
                card->ActionButton()->onClick.Invoke();
                // The purchase is judged by the balance, not by the press: 500 gold before and 380
                // after books 120, while an unchanged balance books nothing.
                const double spent = gold - _player->PlayerResourceService().GetResourceAmount(GameResourcesType::GOLD);
                if (spent > 0) {
                    ++_shopPurchases;
                    _goldSpent += spent;
                    engine::Log::Info("[Autoplay] Bought {} in the premium shop for {:.0f} gold", ToString(_wanted), spent);
                }
                break;
            }
        if (!pressed) engine::Log::Warning("[Autoplay] The premium shop shows no card to buy {} with", ToString(_wanted));
        // One card a visit; the next look decides again.
        _wanted = PurchaseId::NONE;
        Answer(*shop);
        return;
    }
    if (now < _nextShopLook) return;
    // Set before the checks below, so a look that finds a window open or nothing to buy also waits
    // a full interval for the next.
    _nextShopLook = now + ShopInterval;
    if (!_open.empty()) return;  // one window at a time
    const PurchaseId wanted = WorthBuying();
    if (wanted == PurchaseId::NONE) return;
    // The HUD's shop button when there is one; else the shop is opened as that button would.
    bool opened = false;
    for (DialogCaller* caller : _world.FindObjectsOfType<DialogCaller>())
        if (caller->Type() == DialogType::PREM_SHOP && caller->gameObject().ActiveInHierarchy()) {
            caller->OpenAttachedDialog();
            opened = true;
            break;
        }
    if (!opened && _dialogs) {
        _dialogs->OpenDialog(DialogType::PREM_SHOP, std::make_unique<PremShopDialogInitArgs>());
        opened = true;
    }
    if (!opened) return;
    // Set once an opening has been asked for. If the shop then fails to appear, the timeout above
    // clears it.
    _wanted = wanted;
    _shopSince = now;
}

// The map is ordered by pointer, so the windows are not listed in the order they opened.
std::string DialogAutoplay::OpenDialogs() const {
    if (_open.empty()) return "none";
    std::string out;
    const double now = _world.GetTime().unscaledTime;
    for (const auto& [d, seen] : _open)
        out += fmt::format("{}{} {:.0f} s", out.empty() ? "" : ", ", DialogTypeName(seen.type), now - seen.since);
    return out;
}

std::string DialogAutoplay::Summary() const {
    std::string overdue;
    for (const auto& [type, count] : _overdue)
        overdue += fmt::format("{}{}={}", overdue.empty() ? "" : " ", DialogTypeName(type), count);
    return fmt::format("dialogs answered={} open over {:.0f} s={}{} | gold spent={:.0f} shop purchases={}", _answered,
                       OpenTooLong, OverdueCount(), overdue.empty() ? "" : " (" + overdue + ")", _goldSpent, _shopPurchases);
}

}  // namespace game
