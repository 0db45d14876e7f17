#pragma once
// IPlayerResourceService: the player's currencies: balances, appends, spending and their events.
#include "economy/DictionaryModifiersHandler.h"
#include "economy/ResourceAmountChangedEventArgs.h"
#include "engine/base/Event.h"

#include <cstdint>

namespace game {

class IPlayerResourceService {
public:
    virtual ~IPlayerResourceService() = default;

    engine::Event<ResourceAmountChangedEventArgs> ResourceSpent;
    engine::Event<ResourceAmountChangedEventArgs> ResourceAppended;
    engine::Event<GameResourcesType> ViewsUpdate;

    // Keyed by the resource type's integer value; they raise money earned by selling trash.
    virtual DictionaryModifiersHandler<int>& Modifiers() = 0;
    virtual double GetResourceAmount(GameResourcesType type) = 0;
    virtual std::int64_t GetAppendsAmount(GameResourcesType type) = 0;
    virtual void AppendResource(GameResourcesType type, double amount, ResourceSupplierType supplier, bool updateViews) = 0;
    virtual bool TrySpendResource(GameResourcesType type, double amount, bool updateViews) = 0;
    virtual void UpdateViews(GameResourcesType type) = 0;
    virtual double GetTotalReceivedResourcesAmount(GameResourcesType type) = 0;
};

}  // namespace game
