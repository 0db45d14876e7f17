/*
 * Hands every piece in a spawner's units to the collector's ForceCollectTrash while a temporary
 * COLLECTING_TIME modifier is set. The modifier is needed only while the pieces are being started,
 * so it goes as soon as the loop ends.
 */
#include "truck/SpawnerCleaner.h"

#include "economy/ITruckCharacteristicManager.h"
#include "engine/base/Log.h"
#include "trash/CompositeSpawner.h"
#include "trash/CompositeSpawnerUnit.h"
#include "trash/Trash.h"
#include "truck/TrashCollector.h"
#include "truck/TruckTuning.h"

namespace game {

void SpawnerCleaner::CleanSpawner(CompositeSpawner* spawner) {
    if (!spawner) {
        engine::Log::Warning("[SpawnerCleaner] No spawner to clean");
        return;
    }
    const int key = static_cast<int>(TruckCharacteristicType::COLLECTING_TIME);
    auto& modifiers = _characteristics.Modifiers();
    // The modifier reaches the collector at once; each piece reads its rate when it starts.
    Modifier* bonus =
        modifiers.SetConstantModifier(this, key, TruckTuning::Of(spawner->GetWorld()).Collector.InstantCleanTimeBonus);
    try {
        for (const auto& unit : spawner->Units())
            for (Trash* trash : unit->InternalTrash())
                if (trash) _collector.ForceCollectTrash(*trash);
    } catch (...) {
        // An exception must not leave the bonus behind, where it would change all later
        // collecting.
        modifiers.RemoveModifier(bonus, key);
        throw;
    }
    modifiers.RemoveModifier(bonus, key);
}

}  // namespace game
