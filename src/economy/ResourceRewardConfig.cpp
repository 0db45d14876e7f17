/*
 * Pays a reward by forwarding its amount and supplier to the receiver's resource service.
 */
#include "economy/ResourceRewardConfig.h"

namespace game {

void ResourceRewardConfig::IssueReward(IRewardReceiver& receiver, double amount, ResourceSupplierType supplier) const {
    receiver.ResourceService().AppendResource(Resource.Type, amount, supplier, true);
}

}  // namespace game
