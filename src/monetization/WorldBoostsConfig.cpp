/*
 * Turns the boost pick-up content into a WorldBoostsConfig, field by field. A malformed position
 * or an unusable purchase id is reported on its own node and left out while reading goes on, so
 * the result can hold fewer entries than the content lists.
 */
#include "monetization/WorldBoostsConfig.h"

#include "core/utils/ContentReader.h"

namespace game {

WorldBoostsConfig WorldBoostsConfig::Read(ContentReader& reader) {
    WorldBoostsConfig c;
    ContentNode root = reader.Root();
    // Without an object at the root the defaults stand: 60 seconds and two empty lists.
    if (!root.IsObject()) return c;
    root.AllowOnly({"SpawnFrequency", "SpawnPositions", "PurchasesId"});
    c.SpawnFrequency = root.Field("SpawnFrequency").AsFloat(1.0f, 3600.0f);
    for (const ContentNode& p : root.Field("SpawnPositions").Items(1)) {
        p.AllowOnly({"Location", "Position"});
        p.Field("Location").AsString(false);  // documentation of where the spot is
        auto xyz = p.Field("Position").Items(3);
        if (xyz.size() == 3)
            c.SpawnPositions.emplace_back(xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat());
        else
            p.Field("Position").Problem("expected [x, y, z]");
    }
    for (const ContentNode& n : root.Field("PurchasesId").Items(1)) {
        auto id = PurchaseIdFromName(n.AsString());
        if (!id || *id == PurchaseId::NONE)
            n.Problem("expected a purchase id name other than NONE");
        else
            c.PurchasesId.push_back(*id);
    }
    return c;
}

}  // namespace game
