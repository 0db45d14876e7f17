/*
 * Ties the port's component types to the names used in scene data and fills the cranes and the
 * yard controller from JSON fields. Bad input is reported and reading goes on: a bad single number
 * falls back or is clamped, a bad reference gives null, a bad list entry is skipped. The order of
 * cranes and layout spots matters later, since it decides which crane is served first and which
 * colour a container gets.
 */
#include "port/PortComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "port/ContainerPosition.h"
#include "port/Crane.h"
#include "port/CranesController.h"
#include "port/PortInstaller.h"
#include "world/WorldRefs.h"

#include <algorithm>

namespace game {

namespace {
using engine::FieldReader;

// Gives null and a report for a missing required reference, a malformed one or a path that leads
// nowhere. An optional one may be left out in silence, but once present it has to be right.
engine::Transform* TransformRef(FieldReader& f, engine::GameObject& self, const std::string& name, bool required = true) {
    const nlohmann::json* v = f.Raw(name);
    if (!v) {
        if (required) f.Problem(name, "missing; expected {\"ref\": \"<object path>\"}");
        return nullptr;
    }
    if (!v->is_object() || !v->contains("ref") || !(*v)["ref"].is_string()) {
        f.Problem(name, "expected {\"ref\": \"<object path>\"}");
        return nullptr;
    }
    engine::GameObject* o = FindByPath(self, (*v)["ref"].get<std::string>());
    if (!o) f.Problem(name, "no object at \"" + (*v)["ref"].get<std::string>() + "\"");
    return o ? &o->transform() : nullptr;
}

float Positive(FieldReader& f, const std::string& name, float fallback) {
    float v = f.Float(name, fallback);
    // Written as a negation so that NaN, for which > is false, is refused along with 0 and
    // negative numbers.
    if (!(v > 0)) {
        f.Problem(name, "expected a positive number");
        return fallback;
    }
    return v;
}
}  // namespace

void RegisterPortComponents(engine::ComponentRegistry& r) {
    r.Register<PortInstaller>("PortInstaller");
    r.Register<ContainerPosition>("ContainerPosition");
    r.Register<Crane>("Crane", [](Crane& c, FieldReader& f) {
        Crane::CommonFields& d = c.Fields();
        engine::GameObject& self = c.gameObject();
        d.WorkRadius = Positive(f, "workRadius", d.WorkRadius);
        d.MoveRangeStart = TransformRef(f, self, "railStart");
        d.MoveRangeEnd = TransformRef(f, self, "railEnd");
        d.CraneTransform = TransformRef(f, self, "body");
        d.CraneCabinTransform = TransformRef(f, self, "cabin");
        d.CraneArrowTransform = TransformRef(f, self, "arrow");
        d.CraneArrowTip = TransformRef(f, self, "arrowTip", false);
        d.CranePliersTransform = TransformRef(f, self, "pliers");
        d.CraneMovementSpeed = Positive(f, "movementSpeed", d.CraneMovementSpeed);
        // A time, not a speed: the tweens take CraneRotationSpeed as their duration, so 3 turns
        // the cabin half as fast as 1.5. The same holds for the lift below.
        d.CraneRotationSpeed = Positive(f, "rotationDuration", d.CraneRotationSpeed);
        d.ConteinerMovementSpeed = Positive(f, "liftDuration", d.ConteinerMovementSpeed);
        d.ReachablePositions = ComponentList<ContainerPosition>(f, self, "reachablePositions");
        for (ContainerPosition* p : d.ReachablePositions) p->ReachableCranes.push_back(&c);
    });
    r.Register<CranesController>("CranesController", [](CranesController& c, FieldReader& f) {
        engine::GameObject& self = c.gameObject();
        CranesController::ContainerTemplate t;
        t.Size = f.Vector3("containerSize", t.Size);
        if (t.Size.x <= 0 || t.Size.y <= 0 || t.Size.z <= 0) f.Problem("containerSize", "every side must be positive");
        if (const nlohmann::json* colors = f.Raw("containerColors")) {
            // An authored list replaces the default colour instead of adding to it; if no entry is
            // usable, the containers turn out white.
            t.Colors.clear();
            if (!colors->is_array())
                f.Problem("containerColors", "expected a list of [r, g, b] colours");
            else
                for (const auto& col : *colors) {
                    // Three or four entries pass, but the fourth is not used: [0.2, 0.4, 0.6, 0.5]
                    // gives an opaque colour.
                    if (!col.is_array() || col.size() < 3 || col.size() > 4 || !col[0].is_number() || !col[1].is_number() ||
                        !col[2].is_number()) {
                        f.Problem("containerColors", "expected [r, g, b] with numbers 0..1");
                        continue;
                    }
                    t.Colors.emplace_back(col[0].get<float>(), col[1].get<float>(), col[2].get<float>(), 1.0f);
                }
        }
        c.SetContainerTemplate(t);
        int amount = f.Int("trashAmountForSwitchLayout", 10);
        if (amount < 1) f.Problem("trashAmountForSwitchLayout", "expected 1 or more");
        // An authored 0 is reported and then acts as 1.
        c.SetTrashAmountForSwitchLayout(std::max(1, amount));
        float wait = f.Float("minSwitchLayoutsTime", 60);
        if (wait < 0) f.Problem("minSwitchLayoutsTime", "expected 0 or more seconds");
        c.SetMinSwitchLayoutsTime(std::max(0.0f, wait));
        for (Crane* crane : ComponentList<Crane>(f, self, "cranes")) c.AddCrane(*crane);
        if (const nlohmann::json* layouts = f.Raw("layouts")) {
            if (!layouts->is_array())
                f.Problem("layouts", "expected a list of lists of position refs");
            else
                for (std::size_t i = 0; i < layouts->size(); ++i) {
                    ContainersLayout layout;
                    const auto& list = (*layouts)[i];
                    // An entry that is no list adds no layout at all, while an empty list adds a
                    // layout without spots.
                    if (!list.is_array()) {
                        f.Problem("layouts[" + std::to_string(i) + "]", "expected a list of {\"ref\": ...}");
                        continue;
                    }
                    // A bad ref costs its own spot alone: three refs with one bad give a layout of
                    // two. The order of the spots sets the index passed to the container factory.
                    for (const auto& item : list) {
                        engine::GameObject* o = item.is_object() && item.contains("ref") && item["ref"].is_string()
                                                    ? FindByPath(self, item["ref"].get<std::string>())
                                                    : nullptr;
                        ContainerPosition* p = o ? o->GetComponent<ContainerPosition>() : nullptr;
                        if (!p)
                            f.Problem("layouts[" + std::to_string(i) + "]", "expected refs to container positions");
                        else
                            layout.Positions.push_back(p);
                    }
                    c.AddLayout(std::move(layout));
                }
        }
    });
}

}  // namespace game
