/*
 * Turns game events into particle bursts at the truck or the exchanger. Initialize builds the
 * particle systems and connects the events; each event goes through Schedule, which plays its
 * moment at once or queues it against a clock that LateUpdate advances. Play then moves the
 * systems into place and restarts them. The systems carried by the truck are moved along with it
 * as long as one of them is alive.
 */
#include "world/MomentEffects.h"

#include "core/utils/GameEvents.h"
#include "economy/EconomyEvents.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Presentation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "world/ExchangerInteractiveObject.h"

#include <algorithm>
#include <functional>

namespace game {

engine::ParticleSystem& MomentEffects::Make(const std::string& preset) {
    engine::GameObject& go = GetWorld().CreateObject(preset, &transform());
    // Seeded by name: these exist only in the window and must not draw from the world's numbers.
    return go.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Of(GetWorld()).Get(preset),
                                                   static_cast<std::uint64_t>(std::hash<std::string>{}(preset)));
}

// Call it before any moment can play: Play uses the systems made here without checking them.
void MomentEffects::Initialize(PlayerInstanceController& player, ExchangerInteractiveObject* exchanger) {
    _player = &player;
    _exchanger = exchanger;
    // A second call keeps the systems already made and does not add the confetti twice; only the
    // player, the exchanger and the connections are renewed.
    if (!_puff) {
        _puff = &Make("CollectPuff");
        _saleFlash = &Make("SaleFlash");
        _saleCoins = &Make("SaleCoins");
        _upgradeSparkle = &Make("UpgradeSparkle");
        _upgradeRing = &Make("UpgradeRing");
        _pillar = &Make("LevelUpPillar");
        for (const char* colour : {"LevelUpConfettiRed", "LevelUpConfettiBlue", "LevelUpConfettiGreen"})
            _confetti.push_back(&Make(colour));
        // The same systems again, not new ones. Confetti is left out, so it stays where the truck
        // was when the level came.
        _onTruck = {_upgradeSparkle, _upgradeRing, _pillar};
    }
    _collected = player.GetTrashCollector().CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs& e) {
        if (e.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED) Schedule(Moment::Collect, CollectLanding);
    });
    _upgraded = player.TruckCharacteristicManager().TruckUpgraded.Connect([this](TruckCharacteristicType type) {
        // A reset raises the same event; only a bought step gets the show.
        if (_player->TruckCharacteristicManager().GetUpgradeCount(type) > 0) Schedule(Moment::Upgrade, 0.0f);
    });
    _levelChanged = GameEvents::Of<LevelReached>().Connect([this](const LevelReached&) { Schedule(Moment::LevelUp, 0.0f); });
    if (exchanger)
        _sold = exchanger->TrashSold.Connect([this](const TrashSoldEventArgs& sale) {
            // Sales not made by the player get no show.
            if (sale.ByPlayer) Schedule(Moment::Sale, SaleLanding);
        });
}

// With no delay the effect plays inside the event call itself. Otherwise it is due on the
// component's own clock: a piece collected at 2.0 is due at 2.45.
void MomentEffects::Schedule(Moment moment, float delay) {
    if (delay <= 0.0f) {
        Play(moment);
        return;
    }
    _pending.push_back({_clock + delay, moment});
}

void MomentEffects::Fire(engine::ParticleSystem& system) {
    // From the start of its cycle again, keeping what is still in the air from the last time.
    system.Stop(false);
    system.Play(false);
}

// A moment whose truck is missing returns early, so it is dropped rather than retried and does not
// count in _played.
void MomentEffects::Play(Moment moment) {
    Zorbel* truck = _player ? _player->Instance() : nullptr;
    switch (moment) {
        case Moment::Collect:
            if (!truck) return;
            _puff->transform().SetPosition(truck->transform().Position() + engine::Vec3(0, 2.2f, 0));
            Fire(*_puff);
            break;
        case Moment::Sale: {
            if (!_exchanger || !GetWorld().IsAlive(&_exchanger->gameObject())) return;
            engine::Vec3 top = _exchanger->transform().Position() + engine::Vec3(0, 3.0f, 0);
            _saleFlash->transform().SetPosition(top);
            _saleCoins->transform().SetPosition(top);
            Fire(*_saleFlash);
            Fire(*_saleCoins);
            break;
        }
        case Moment::Upgrade:
            if (!truck) return;
            FollowTruck();
            Fire(*_upgradeSparkle);
            Fire(*_upgradeRing);
            break;
        case Moment::LevelUp:
            if (!truck) return;
            FollowTruck();
            Fire(*_pillar);
            for (engine::ParticleSystem* c : _confetti) {
                c->transform().SetPosition(truck->transform().Position() + engine::Vec3(0, 1.5f, 0));
                Fire(*c);
            }
            break;
    }
    // The enum value is the index, so a new Moment needs a larger _played array.
    ++_played[static_cast<std::size_t>(moment)];
}

// All the systems on the truck move together, even when only one is showing, 0.4 above the truck's
// position and turned with it.
void MomentEffects::FollowTruck() {
    Zorbel* truck = _player ? _player->Instance() : nullptr;
    if (!truck) return;
    engine::Vec3 at = truck->transform().Position() + engine::Vec3(0, 0.4f, 0);
    for (engine::ParticleSystem* p : _onTruck) p->transform().SetPositionAndRotation(at, truck->transform().Rotation());
}

void MomentEffects::LateUpdate() {
    _clock += GetWorld().GetTime().deltaTime;
    if (!_pending.empty()) {
        // Due ones play in the order they were raised; the rest wait.
        std::vector<Pending> due;
        // Waiting entries go to the front and due ones to the tail, both keeping their order. If a
        // sale due at 0.8 was raised before a piece due at 0.65 and one long frame reaches 1.0,
        // the sale still plays first.
        auto split = std::stable_partition(_pending.begin(), _pending.end(), [this](const Pending& p) { return p.at > _clock; });
        due.assign(split, _pending.end());
        _pending.erase(split, _pending.end());
        for (const Pending& p : due) Play(p.moment);
    }
    // Runs after the due moments, so an effect started in this frame is followed from the start.
    if (std::any_of(_onTruck.begin(), _onTruck.end(), [](engine::ParticleSystem* p) { return p->IsAlive(); })) FollowTruck();
}

MomentEffects* AddMomentEffects(engine::GameObject& parent, PlayerInstanceController& player,
                                ExchangerInteractiveObject* exchanger) {
    // Callers must accept null: without presentation no object is made and no event is connected.
    if (!engine::IsPresented(parent.GetWorld())) return nullptr;
    engine::GameObject& go = parent.GetWorld().CreateObject("MomentEffects", &parent.transform());
    auto& effects = go.AddComponent<MomentEffects>();
    effects.Initialize(player, exchanger);
    return &effects;
}

}  // namespace game
