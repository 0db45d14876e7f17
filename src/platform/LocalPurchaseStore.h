#pragma once
// LocalPurchaseStore: the store of this build: every order is granted at once and logged with an
// order number; nothing is charged.
#include "platform/IPurchaseStore.h"

namespace platform {

class LocalPurchaseStore final : public IPurchaseStore {
public:
    void Purchase(const std::string& sku, std::function<void()> onCompleted) override;
    int Orders() const { return _orders; }

private:
    int _orders = 0;
};

}  // namespace platform
