#include "world/DoorComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "world/DoorsDetector.h"

#include <string>
#include <vector>

namespace game {

void RegisterDoorComponents(engine::ComponentRegistry& r) {
    r.Register<DoorsDetector>("DoorsDetector", [](DoorsDetector& d, engine::FieldReader& f) {
        std::vector<engine::FieldReader> items = f.Items("doorItems");
        if (items.empty()) {
            f.Problem("doorItems", "expected a list of {\"leaf\": {\"ref\": ...}, \"openPosition\", \"openScale\", ...}");
            return;
        }
        for (engine::FieldReader& item : items) {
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
            if (leaf) d.AddDoorItem(*leaf, data);
        }
    });
}

}  // namespace game
