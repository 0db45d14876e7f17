#pragma once
// IPurchaseStore: the platform's store for purchases paid with real money.
#include <functional>
#include <string>

namespace platform {

class IPurchaseStore {
public:
    virtual ~IPurchaseStore() = default;
    // Places an order for the product; onCompleted runs when the store confirms it.
    virtual void Purchase(const std::string& sku, std::function<void()> onCompleted) = 0;
};

}  // namespace platform
