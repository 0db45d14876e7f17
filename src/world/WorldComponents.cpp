/*
 * Ties the component names used in authored world data to functions that carry the authored fields
 * into the components. RegisterWorldComponents hands the registry one such function per type, and
 * each pulls its values, object references and lists through a FieldReader. Bad data is recorded
 * with Problem rather than thrown here, and reading mostly goes on with a fallback, so one load
 * can report several mistakes. What several types need, such as the location fields, sits in the
 * helpers above the registration.
 */
#include "world/WorldComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ParticleFields.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "trash/Barrier.h"
#include "trash/CompositeSpawner.h"
#include "trash/GarbageParent.h"
#include "trash/TrashSpawnerDisposable.h"
#include "truck/Navigation.h"
#include "world/EnvironmentSoundController.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/GatesPopUp.h"
#include "world/GlacierLocation.h"
#include "world/HealthOperator.h"
#include "world/LocationController.h"
#include "world/LocationGatesController.h"
#include "world/LocationInstaller.h"
#include "world/LookComponents.h"
#include "world/TreeAnimationSetup.h"
#include "world/VolcanoEruptionController.h"
#include "world/WorldRefs.h"
#include "world/WorldShape.h"

#include <algorithm>
#include <sstream>

namespace game {

namespace {
using engine::FieldReader;
using engine::GameObject;

// NONE is rejected like an unknown name, because it doubles as the result after a problem: a
// caller that gets NONE knows that the mistake has already been recorded.
LocationType ReadLocationType(FieldReader& f, const std::string& name) {
    std::string text = f.String(name);
    auto type = ParseLocationType(text);
    if (!type || *type == LocationType::NONE) {
        f.Problem(name, "unknown location type '" + text + "'");
        return LocationType::NONE;
    }
    return *type;
}

// Shared by GameLocation and GlacierLocation, so a field added here becomes available to both.
void ReadLocation(GameLocation& l, FieldReader& f) {
    l.SetType(ReadLocationType(f, "type"));
    int level = f.Int("levelForOpen", 1);
    // The level is only checked here, not corrected: it is stored as read.
    if (level < 1) f.Problem("levelForOpen", "expected a level of 1 or more");
    l.SetLevelForOpen(level);
    if (GameObject* target = f.Object("pointerTarget")) l.SetPointerTarget(&target->transform());
    for (GameObject* o : ObjectList(f, l.gameObject(), "interactiveObjects")) {
        // The first match wins, in the order interactive object, composite spawner, disposable
        // spawner, so an object carrying two of these adds only one component to the location.
        engine::Component* c = o->GetComponent<InteractiveObject>();
        if (!c) c = o->GetComponent<CompositeSpawner>();
        if (!c) c = o->GetComponent<TrashSpawnerDisposable>();
        if (c)
            l.AddInteractiveObject(*c);
        else
            f.Problem("interactiveObjects", "\"" + o->Name() + "\" is neither an interactive object nor a spawner");
    }
    // With neither field present the setter is not called and the location's sound stays
    // untouched. A sound without a volume plays at a maximum of 1.
    if (f.Has("sound") || f.Has("maxVolume")) l.SetEnvironmentSound(f.String("sound"), f.Float("maxVolume", 1.0f));
}
}  // namespace

void RegisterWorldComponents(engine::ComponentRegistry& r) {
    r.Register<VolcanoEruptionController>("VolcanoEruptionController", [](VolcanoEruptionController& v, FieldReader& f) {
        // Every mesh renderer on the referenced objects and below them glows.
        for (engine::GameObject* o : ObjectList(f, v.gameObject(), "groundRenderers"))
            for (engine::MeshRenderer* m : o->GetComponentsInChildren<engine::MeshRenderer>(true)) v.AddGroundRenderer(*m);
        // These defaults repeat the controller's own initial values. SetGlow runs on every load,
        // so the ones here decide; change both together.
        float share = f.Float("colorShare", 0.55f), emission = f.Float("emission", 0.35f);
        if (share < 0 || share > 1) f.Problem("colorShare", "expected 0..1");
        if (emission < 0 || emission > 1) f.Problem("emission", "expected 0..1");
        // An out-of-range value is reported and also clamped, so a share of 1.4 leaves a problem
        // and a glow of 1.
        v.SetGlow(std::clamp(share, 0.0f, 1.0f), std::clamp(emission, 0.0f, 1.0f));
    });
    r.Register<TreeAnimationSetup>("TreeAnimationSetup", [](TreeAnimationSetup& t, FieldReader& f) {
        // Starts out with the defaults of Settings, which also serve as fallbacks below, so the
        // default duration, lean and name lists are kept in one place.
        TreeAnimationSetup::Settings s;
        s.Decor = ObjectList(f, t.gameObject(), "decor");
        // An absent key or a value that is not a list keeps the default names. A list replaces
        // them instead of adding to them: ["Pine", 3] leaves just "Pine" and one problem, and an
        // empty list leaves no names, so that with no prefixes no tree is picked.
        auto names = [&f](const char* key, std::vector<std::string>& out) {
            const nlohmann::json* list = f.Raw(key);
            if (!list) return;
            if (!list->is_array()) {
                f.Problem(key, "expected a list of names");
                return;
            }
            out.clear();
            for (const auto& n : *list)
                if (n.is_string())
                    out.push_back(n.get<std::string>());
                else
                    f.Problem(key, "expected names as strings");
        };
        names("namePrefixes", s.NamePrefixes);
        names("crownNames", s.CrownNames);
        s.OffsetEulerAngles = f.Vector3("offsetEulerAngles", s.OffsetEulerAngles);
        // Zero or less is reported and the default duration stays in place.
        if (float duration = f.Float("duration", s.Duration); duration > 0)
            s.Duration = duration;
        else
            f.Problem("duration", "expected a positive number");
        // The burst's fields right here: an effect object in the world would draw on the world's
        // randomness when it wakes, and decor must not change what a seed plays out.
        if (const nlohmann::json* leaves = f.Raw("leaves")) {
            if (!leaves->is_object()) {
                f.Problem("leaves", "expected the fields of a particle effect");
            } else {
                // The nested fields get a reader with its own path and problem list. The list is
                // passed on only after Finish, so whatever that call adds reaches the outer reader
                // too.
                std::vector<std::string> problems;
                engine::FieldReader fields(leaves, f.Where() + ".leaves", {}, problems);
                engine::ReadParticleSettings(s.Leaves, fields);
                fields.Finish();
                for (const std::string& p : problems) f.Problem("leaves", p);
            }
        }
        // Handed over in one go at the end; s is moved from and must not be used after this.
        t.Configure(std::move(s));
    });
    r.Register<WorldShape>("WorldShape", [](WorldShape& s, FieldReader& f) {
        std::string name = f.String("primitive", "Box");
        auto primitive = WorldShape::ParsePrimitive(name);
        if (!primitive) f.Problem("primitive", "unknown primitive '" + name + "'");
        // An unknown primitive has been reported by now, and a box stands in so that the shape is
        // still built.
        s.Build(primitive.value_or(engine::PrimitiveType::Box), f.ColorValue("color", engine::Color::White()),
                f.ColorValue("emission", engine::Color::Black()), f.Bool("solid", false));
    });
    r.Register<WorldVolume>("WorldVolume", [](WorldVolume& v, FieldReader& f) {
        engine::Vec3 size = f.Vector3("size", {1, 1, 1});
        if (size.x <= 0 || size.y <= 0 || size.z <= 0) f.Problem("size", "every side must be positive");
        v.Build(size, f.Vector3("center", {0, 0, 0}), f.Bool("trigger", false));
    });
    r.Register<GameLocation>("GameLocation", ReadLocation);
    // Goes through a lambda because ReadLocation takes the base class, while this entry is typed
    // to the derived one.
    r.Register<GlacierLocation>("GlacierLocation", [](GlacierLocation& l, FieldReader& f) { ReadLocation(l, f); });
    r.Register<LocationController>("LocationController", [](LocationController& c, FieldReader& f) {
        for (GameLocation* l : ComponentList<GameLocation>(f, c.gameObject(), "locations")) c.AddLocation(*l);
    });
    r.Register<LocationGatesController>("LocationGatesController", [](LocationGatesController& g, FieldReader& f) {
        g.SetLocationToOpen(ReadLocationType(f, "location"));
        for (Barrier* b : ComponentList<Barrier>(f, g.gameObject(), "barriers")) g.AddBarrier(*b);
        g.SetPopUp(f.ComponentRef<GatesPopUp>("popUp"));
    });
    r.Register<GatesPopUp>("GatesPopUp", [](GatesPopUp& p, FieldReader& f) {
        for (engine::Text* t : ComponentList<engine::Text>(f, p.gameObject(), "levelTexts")) p.AddLevelValueText(*t);
        p.SetSlider(f.ComponentRef<engine::Image>("slider"));
        p.SetSliderText(f.ComponentRef<engine::Text>("sliderText"));
    });
    r.Register<Barrier>("Barrier", [](Barrier& b, FieldReader& f) {
        b.SetGatesCollider(f.ComponentRef<engine::Collider>("collider"));
        GameObject* leaf = f.Object("leaf");
        // The leaf is optional: without one the barrier gets a null transform, along with the drop
        // distance.
        b.SetLeaf(leaf ? &leaf->transform() : nullptr, f.Float("openDrop", 3.0f));
    });
    r.Register<GarbageParentShape>("GarbageParentShape", [](GarbageParentShape& g, FieldReader& f) {
        std::string shape = f.String("shape", "Point");
        if (shape == "Circle")
            g.SetShape(GarbageParentShape::Shape::Circle);
        else if (shape == "Quad")
            g.SetShape(GarbageParentShape::Shape::Quad);
        else if (shape == "Point")
            g.SetShape(GarbageParentShape::Shape::Point);
        else
            f.Problem("shape", "expected Circle, Quad or Point");
        // Both sizes are set whichever shape was chosen, defaulting to 1 and 1 by 1. After an
        // unknown shape name the component keeps the shape it had.
        g.SetRadius(f.Float("radius", 1.0f));
        g.SetSideSize(f.Vector2("sideSize", {1, 1}));
    });
    r.Register<CompositeSpawner>("CompositeSpawner", [](CompositeSpawner& s, FieldReader& f) {
        std::string config = f.String("config");
        // Parsing serves only as a check here; the spawner is given the name as text, even when it
        // is unknown.
        if (!ParseSpawnerType(config)) f.Problem("config", "unknown spawner type '" + config + "'");
        s.SetConfigName(config);
        // The callback resolves paths inside a unit from the spawner's own object, so units refer
        // to their parts relative to the spawner.
        std::vector<FieldReader> units =
            f.Items("units", [&s](const std::string& path) { return FindByPath(s.gameObject(), path); });
        // A missing list and an empty one end up here alike, and the spawner gets no units.
        if (units.empty()) {
            f.Problem("units", "expected a list of {\"garbageParent\", \"popUpPosition\", \"barrier\"?}");
            return;
        }
        // Each unit has a reader of its own, so it needs its own Finish. Only the landing area is
        // required, and a unit lacking it is still added after the report; the other references
        // may be left out.
        for (FieldReader& unit : units) {
            CompositeSpawnerUnit::UnitViewItems items;
            items.GarbageParent = unit.ComponentRef<GarbageParent>("garbageParent");
            if (!items.GarbageParent) unit.Problem("garbageParent", "a unit needs its landing area");
            if (GameObject* p = unit.Object("popUpPosition")) items.PopUpPosition = &p->transform();
            if (GameObject* p = unit.Object("appearingStartPoint")) items.TrashAppearingStartPoint = &p->transform();
            items.Barrier = unit.ComponentRef<Barrier>("barrier");
            // Derived from the reference rather than authored, so the flag and the pointer cannot
            // disagree.
            items.HasBarrier = items.Barrier != nullptr;
            unit.Finish();
            s.AddUnitViewItems(items);
        }
    });
    r.Register<TrashSpawnerDisposable>("TrashSpawnerDisposable", [](TrashSpawnerDisposable& d, FieldReader& f) {
        std::string type = f.String("spawnerType");
        if (auto t = ParseSpawnerType(type))
            d.SetSpawnerType(*t);
        else
            f.Problem("spawnerType", "unknown spawner type '" + type + "'");
        // The pair is resolved against the trash catalogue by the installer.
        d.SetPairName(f.String("pair"));
        for (GameObject* o : ObjectList(f, d.gameObject(), "points")) d.AddSpawnPoint(o->transform());
    });
    r.Register<ExchangerInteractiveObject>("ExchangerInteractiveObject", [](ExchangerInteractiveObject& e, FieldReader& f) {
        if (GameObject* c = f.Object("exchangeAreaCenter")) e.SetExchangeAreaCenter(&c->transform());
    });
    // The fallback is the component's current amount, so leaving the field out changes nothing.
    r.Register<HealthOperator>("HealthOperator",
                               [](HealthOperator& h, FieldReader& f) { h.SetHealthAmount(f.Float("amount", h.HealthAmount())); });
    // Registered without a reader function, as it takes no authored fields here.
    r.Register<EnvironmentSoundController>("EnvironmentSoundController");
    r.Register<Navigation>("Navigation", [](Navigation& n, FieldReader& f) {
        if (GameObject* p = f.Object("pointersParent")) n.SetPointersParent(&p->transform());
    });
    r.Register<LocationInstaller>("LocationInstaller", [](LocationInstaller& i, FieldReader& f) {
        i.SetLayoutFile(f.String("layout", LocationInstaller::DefaultLayout));
        i.SetBuildLayout(f.Bool("build", true));
    });
    RegisterLookComponents(r);
}

}  // namespace game
