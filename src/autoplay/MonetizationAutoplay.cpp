/*
 * Takes boosts on the player's behalf, both offers on the HUD and pick-ups lying in the world.
 * Step, run from the Update hook at DecisionInterval, weighs HUD offers and presses pick-ups that
 * have become active. Detour is called from outside to get a place to drive to while a pick-up is
 * not yet active. The two share _ignoredUntil, so a pick-up pressed or given up in one is left
 * alone by the other.
 */
#include "autoplay/MonetizationAutoplay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "monetization/BoostView.h"
#include "monetization/BoostViewStates.h"
#include "monetization/BoostsViewController.h"
#include "monetization/LocationBoostView.h"
#include "monetization/LocationBoostViewController.h"
#include "monetization/MonetizationInstaller.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/PurchaseHandler.h"

#include <fmt/format.h>
#include <cmath>

namespace game {

namespace {
// The world's locations lie on a 120 m grid; a detour never leaves the truck's.
bool SameCell(engine::Vec3 a, engine::Vec3 b) {
    // Cells are centred on multiples of 120: x = 59 rounds to cell 0 and x = 61 to cell 1, so
    // points 2 m apart can still be in different cells.
    return std::lround(a.x / 120.0f) == std::lround(b.x / 120.0f) && std::lround(a.z / 120.0f) == std::lround(b.z / 120.0f);
}
}  // namespace

MonetizationAutoplay::MonetizationAutoplay(engine::World& world, MonetizationInstaller* installer)
    : _world(world), _installer(installer) {
    _hook = _world.AddHook(engine::LoopPhase::Update, [this] { Step(); });
}

MonetizationAutoplay::~MonetizationAutoplay() { _world.RemoveHook(_hook); }

void MonetizationAutoplay::Step() {
    if (!_installer || !_world.IsAlive(&_installer->gameObject())) return;
    const double now = _world.GetTime().time;
    if (now < _nextLook) return;
    _nextLook = now + DecisionInterval;
    if (BoostsViewController* boosts = _installer->Boosts()) {
        for (BoostView* v : boosts->Views()) {
            if (!v->IsIn<BoostViewVisibleState>()) {
                // Forgetting a hidden offer lets it be weighed afresh when it next shows.
                _decided.erase(v);
                continue;
            }
            // One draw per showing; without this a refused offer would be drawn again at each look
            // until accepted.
            if (!_decided.insert(v).second) continue;
            if (_world.Rng().Range(0, AcceptOneIn) == 0 && v->GetParts().actionButton)
                v->GetParts().actionButton->onClick.Invoke();
        }
    }
    if (LocationBoostViewController* worldBoosts = _installer->WorldBoosts())
        for (LocationBoostView* v : worldBoosts->Views())
            if (v->Active() && !v->IsRequestPending() && now >= _ignoredUntil[v->gameObject().Serial()]) {
                // A serial not yet in the map reads as 0 and so is not ignored. Pressed at 50 s, a
                // pick-up is left until 170 s.
                _ignoredUntil[v->gameObject().Serial()] = now + GiveUpAfter;  // bought, it disappears; else it waits a while
                v->Press();
            }
}

// The caller may use to only when this returns true: a timed-out detour has already written it
// before returning false.
bool MonetizationAutoplay::Detour(engine::Vec3 from, engine::Vec3& to) {
    if (!_installer || !_installer->WorldBoosts()) return false;
    const double now = _world.GetTime().time;
    float best = DetourRadius;
    bool found = false;
    const LocationBoostView* chosen = nullptr;
    for (LocationBoostView* v : _installer->WorldBoosts()->Views()) {
        // An active pick-up needs no driving to; Step presses it.
        if (v->Active() || v->IsRequestPending() || now < _ignoredUntil[v->gameObject().Serial()]) continue;
        engine::Vec3 p = v->transform().Position();
        engine::Vec3 d = p - from;
        d.y = 0;
        float dist = glm::length(d);
        if (dist < best && SameCell(p, from)) {
            best = dist;
            to = p;
            found = true;
            chosen = v;
        }
    }
    const std::uint64_t chosenSerial = chosen ? chosen->gameObject().Serial() : 0;
    // The clock runs while successive calls choose the same pick-up. A change of choice, or
    // finding none, starts it again.
    if (chosenSerial != _detourTarget) {
        _detourTarget = chosenSerial;
        _detourSince = now;
    } else if (chosen && now - _detourSince > DetourTimeout) {
        _ignoredUntil[chosenSerial] = now + GiveUpAfter;  // not reached in time: something is in the way
        // Clearing the target lets the next call choose another pick-up with a fresh clock.
        _detourTarget = 0;
        return false;
    }
    return found;
}

int MonetizationAutoplay::PurchasesMade() const {
    return _installer && _installer->Purchases() ? _installer->Purchases()->PurchasesMade() : 0;
}

int MonetizationAutoplay::BoostsUsed() const {
    return _installer && _installer->Handler() ? _installer->Handler()->BoostsUsed() : 0;
}

std::string MonetizationAutoplay::Summary() const {
    return fmt::format("purchases made={} boosts used={}", PurchasesMade(), BoostsUsed());
}

}  // namespace game
