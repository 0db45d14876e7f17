/*
 * Teaches the component registry to build a DoorsDetector from scene data. The callback walks the
 * doorItems list, reads one leaf and its opening values per entry, and passes them to AddDoorItem.
 */
#include "world/DoorComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "world/DoorsDetector.h"

#include <string>
#include <vector>

namespace game {

void RegisterDoorComponents(engine::ComponentRegistry& r) {
    r.Register<DoorsDetector>("DoorsDetector", [](DoorsDetector& d, engine::FieldReader& f) {
        const nlohmann::json* items = f.Raw("doorItems");
        // An empty list is reported like a missing one, since a detector without leaves has
        // nothing to move.
        if (!items || !items->is_array() || items->empty()) {
            f.Problem("doorItems", "expected a list of {\"leaf\": {\"ref\": ...}, \"openPosition\", \"openScale\", ...}");
            return;
        }
        for (std::size_t i = 0; i < items->size(); ++i) {
            std::vector<std::string> problems;
            // Each entry gets its own reader and problem list, with its index in the path, so the
            // second entry reports under "doorItems[1]".
            engine::FieldReader item(&(*items)[i], f.Where() + ".doorItems[" + std::to_string(i) + "]", f.Lookup(), problems);
            engine::GameObject* leaf = item.Object("leaf");
            if (!leaf) item.Problem("leaf", "a door item needs its leaf");
            InteractableDoorData data;
            data.OpenStateVector = item.Vector3("openPosition", {0, 0, 0});
            data.OpenStateScale = item.Float("openScale", 1.0f);
            data.OpenDuration = item.Float("openDuration", 0.75f);
            data.CloseDuration = item.Float("closeDuration", 0.75f);
            if (data.OpenStateScale < 0) item.Problem("openScale", "expected 0 or more");
            if (data.OpenDuration < 0) item.Problem("openDuration", "expected 0 or more seconds");
            if (data.CloseDuration < 0) item.Problem("closeDuration", "expected 0 or more seconds");
            item.Finish();
            // Copied after Finish, so problems added up to that point reach the outer reader too.
            for (auto& p : problems) f.Problem("doorItems", p);
            // Only a missing leaf keeps an entry out; a negative number is reported but the item
            // is still added.
            if (leaf) d.AddDoorItem(*leaf, data);
        }
    });
}

}  // namespace game
