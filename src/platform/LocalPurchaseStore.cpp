/*
 * Numbers orders from 1, logs each one, and runs any completion callback before Purchase returns.
 */
#include "platform/LocalPurchaseStore.h"

#include "engine/base/Log.h"

namespace platform {

void LocalPurchaseStore::Purchase(const std::string& sku, std::function<void()> onCompleted) {
    ++_orders;
    engine::Log::Info("[Store] Order {} for \"{}\" granted (local store: nothing is charged)", _orders, sku);
    if (onCompleted) onCompleted();
}

}  // namespace platform
