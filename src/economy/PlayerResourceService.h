#pragma once
// PlayerResourceService: keeps lifetime received/spent totals per resource in the store; the
// balance is always received minus spent, read fresh, so two services over one store agree.
#include "core/save/IDataProvider.h"
#include "economy/IPlayerResourceService.h"

#include <string>

namespace game {

class PlayerResourceService final : public IPlayerResourceService {
public:
    static constexpr const char* ReceivedKeyPrefix = "PlayerState.RESOURCES_RECEIVED_";
    static constexpr const char* SpentKeyPrefix = "PlayerState.RESOURCES_SPENT_";
    static constexpr const char* AppendAmountKeyPrefix = "PlayerState.APPEND_AMOUNT_";

    explicit PlayerResourceService(IDataProvider& dataProvider);

    DictionaryModifiersHandler<int>& Modifiers() override { return _modifiers; }
    double GetResourceAmount(GameResourcesType type) override;
    std::int64_t GetAppendsAmount(GameResourcesType type) override;
    // Refuses a negative (or non-finite) amount with "Appending value can not be less than zero."
    void AppendResource(GameResourcesType type, double amount, ResourceSupplierType supplier, bool updateViews) override;
    // Refuses a negative (or non-finite) amount with "Reducing value can not be less than zero."
    bool TrySpendResource(GameResourcesType type, double amount, bool updateViews) override;
    void UpdateViews(GameResourcesType type) override;
    double GetTotalReceivedResourcesAmount(GameResourcesType type) override;

    static std::string ReceivedKey(GameResourcesType type);
    static std::string SpentKey(GameResourcesType type);
    static std::string AppendAmountKey(GameResourcesType type);

private:
    IDataProvider& _dataProvider;
    DictionaryModifiersHandler<int> _modifiers;
};

}  // namespace game
