#pragma once
// TrashBonusConfig: one authored bonus kind: the bonus object to show, whether a player may collect
// it only once (and the key part its completion is stored under), and the trash kinds it holds.
#include "core/utils/AssetReference.h"
#include "trash/TrashModelPair.h"

#include <string>
#include <vector>

namespace game {

class DefaultBonus;

struct TrashBonusConfig {
    std::string Name;                                // identifier in assets/bonuses/bonuses.json
    ComponentReference<DefaultBonus> BonusTemplate;  // catalogue id of the bonus prefab
    bool _isOneTimeBonus = false;
    std::string _saveId;                                // "BonusSpawner.WasCompleted_" + this
    std::vector<const TrashModelPair*> _internalTrash;  // owned by the trash catalogue

    bool IsOneTimeBonus() const { return _isOneTimeBonus; }
    const std::string& SaveId() const { return _saveId; }
    const std::vector<const TrashModelPair*>& InternalTrashPairs() const { return _internalTrash; }
};

}  // namespace game
