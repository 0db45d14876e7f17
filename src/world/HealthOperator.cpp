/*
 * Repairs or damages trucks standing in a zone, one application per interval. An entering truck's
 * agent is listed in a map and gets a coroutine that serves it for as long as it stays listed;
 * leaving, dying or losing the agent takes it off the list, and the coroutine then ends at its
 * next pass. Start launches coroutines for agents already listed.
 */
#include "world/HealthOperator.h"

#include "engine/assets/ParticlePresets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/HealthAgent.h"
#include "truck/Zorbel.h"

#include <cmath>
#include <stdexcept>

namespace game {

void HealthOperator::SetHealthAmount(float value) {
    if (value < 0) throw std::out_of_range("Health value can`t be less zero");
    _healthAmount = value;
}

void HealthOperator::Start() {
    if (!CanServe()) return;
    for (auto& [key, agent] : _healthComponentsInside) StartRoutine(Interaction(agent));
}

void HealthOperator::TryStart() { Start(); }

void HealthOperator::OnTruckEnter(Zorbel& truck) {
    if (_operatorType != HealthOperatorType::DAMAGING && _operatorType != HealthOperatorType::HEALER)
        throw std::runtime_error("HealthOperatorType is no assigned");
    HealthAgent* agent = truck.GetHealthAgent();
    if (!agent || _healthComponentsInside.count(agent)) return;
    _healthComponentsInside[agent] = agent;
    // A truck entering while the zone cannot serve stays listed, so a later Start picks it up.
    if (CanServe()) StartRoutine(Interaction(agent));
}

void HealthOperator::OnTruckExit(Zorbel& truck) {
    // The wreck's agent may already be gone: forget whatever this truck left behind.
    if (HealthAgent* agent = truck.GetHealthAgent())
        _healthComponentsInside.erase(agent);
    else
        _healthComponentsInside.clear();
}

engine::Routine HealthOperator::Interaction(HealthAgent* agent) {
    // Taken while the agent is still valid, so later passes can ask the owner about it without
    // touching freed memory.
    engine::GameObject* owner = &agent->gameObject();
    engine::World& world = GetWorld();
    // One effect per truck inside, under the operator; gone when the routine ends.
    engine::GameObject& effectObject = world.CreateObject("InteractionEffect", &transform());
    auto& effect = effectObject.AddComponent<engine::ParticleSystem>(
        _effect ? *_effect : engine::ParticlePresets::Of(world).Get(DefaultEffectPreset));
    auto dropEffect = [&world, &effectObject] {
        if (world.IsAlive(&effectObject)) world.Destroy(effectObject);
    };
    for (;;) {
        // The agent is only dereferenced while its object still holds it (a wreck's agent is freed).
        if (!world.IsAlive(owner) || owner->GetComponent<HealthAgent>() != agent) {
            _healthComponentsInside.erase(agent);
            dropEffect();
            co_return;
        }
        // A destroyed truck's agent is never touched: only agents still listed and alive are served.
        if (!_healthComponentsInside.count(agent) || !agent->IsAlive()) {
            _healthComponentsInside.erase(agent);
            dropEffect();
            co_return;
        }
        bool damaging = _operatorType == HealthOperatorType::DAMAGING;
        // A truck with nothing to gain is skipped but stays listed, so a full one that is hurt
        // inside is repaired on a later pass.
        bool holds = damaging ? agent->CurrentHealth() > 0 : !agent->HealthIsFully();
        if (holds) {
            ++_applications;
            if (damaging) {
                // A normalized amount is passed on as a fraction; otherwise it is cut to whole
                // points, so 2.9 becomes 2 and 0.25 becomes 0.
                if (_healthAmountIsNormalized)
                    agent->ApplyNormalizedDamage(_healthAmount);
                else
                    agent->ApplyDamage(static_cast<std::int64_t>(std::trunc(_healthAmount)));
            } else {
                if (_healthAmountIsNormalized)
                    agent->AppendNormalized(_healthAmount);
                else
                    agent->Append(static_cast<std::int64_t>(std::trunc(_healthAmount)));
            }
            if (world.IsAlive(&effectObject)) {
                effectObject.transform().SetPosition(agent->transform().Position() + engine::Vec3(0, 1, 0));
                effect.Restart();
            }
            if (_applySound) _applySound();
            // A truck killed here is unlisted at once, but its effect object lasts until the next
            // pass drops it.
            if (agent->CurrentHealth() <= 0) _healthComponentsInside.erase(agent);
        }
        // Waiting last gives the first application as soon as the routine runs, not one interval
        // after entry.
        co_await engine::WaitForSeconds(_interactionInterval);
    }
}

}  // namespace game
