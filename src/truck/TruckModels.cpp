/*
 * Builds truck models from look data and checks that data for gaps. BuildTruckModel finds the
 * look, or a grey block in its place, and passes it to the wheeled or the hover builder. The
 * wheeled builder reads the role of each part to register paint, wheels, tracks and physics, and
 * FinishTruck then adds geometry, effects and skins. CheckTruckModels goes through the same
 * models, roles and paint slots without building anything, and writes what it finds into a list.
 */
#include "truck/TruckModels.h"

#include "core/components/ModelLibrary.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/base/Log.h"
#include "engine/base/NamedEnum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/DriftEffect.h"
#include "truck/ModelAnimator.h"
#include "truck/SciFiCollectorScanner.h"
#include "truck/SciFiCollectorScannerController.h"
#include "truck/SciFiTruckModel.h"
#include "truck/TruckModel.h"
#include "truck/WheelsAnimator.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace game {

namespace {

using engine::Color;
using engine::PrimitiveType;
using Slot = TruckModel::PaintSlot;

// The skin colours by TruckModel::PaintSlot, as the paint sets and the parts' roles name them.
constexpr std::string_view PaintSlots[] = {"body", "trim", "accent"};
// Runs parallel to PaintSlots and to the PaintSlot values, as one index serves for all three; a
// reordering must be made in each of them.
constexpr std::string_view PaintRoles[] = {"paintBody", "paintTrim", "paintAccent"};

// Where a model file lacks (a broken edit refused at boot): a plain block, so the game goes on.
const ModelLook& MissingTruckLook() {
    // Built on first use and kept for good, so the reference handed out stays valid.
    static const ModelLook look = [] {
        ModelLook l;
        l.model.name = "missing";
        l.model.AddMaterial("Grey", Color::Hex(0x888888));
        engine::ModelPart block;
        block.name = "Block";
        block.position = {0, 1.2f, 0};
        block.scale = {2.2f, 1.8f, 4.5f};
        block.material = "Grey";
        l.model.Part(block);
        // One extras entry to go with the single part.
        l.extras.resize(1);
        return l;
    }();
    return look;
}

// A missing look is logged rather than thrown. The block has no roles and no wheel data, which the
// builders accept: it gets default geometry, a new physics object and no painted parts.
const ModelLook& TruckLook(engine::World& world, std::string_view modelRef) {
    if (const ModelLook* look = ModelLibrary::Of(world).Find(modelRef)) return *look;
    engine::Log::Error("[TruckModels] No model file {}/{}.json; the truck is drawn as a block", ModelLibrary::Folder, modelRef);
    return MissingTruckLook();
}

void BuildSmoke(engine::GameObject& root) {
    root.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Of(root.GetWorld()).Get("TruckDriftSmoke"));
}

void BuildAppearingEffect(engine::GameObject& root) {
    root.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Of(root.GetWorld()).Get("TruckAppearingDust"));
    // PlayAppearingEffect keeps no pointer to the object, so its removal is arranged here, after a
    // delay of 2.5.
    root.GetWorld().Destroy(root, 2.5f);
}

// Must run after the painted renderers are registered, because SetSkin at the end colours just
// those known by then.
void FinishTruck(engine::GameObject& root, TruckModel& model, WheelsAnimator& wheels, DriftEffect& drift, const ModelLook& look,
                 engine::GameObject* physics) {
    root.AddComponent<ModelAnimator>();
    const ModelWheels geometry = look.wheels.value_or(ModelWheels{});
    wheels.SetGeometry(geometry.radius, geometry.maxSteeringAngle, geometry.steeringSpeed);
    drift.SetSmokeTemplate(BuildSmoke);
    model.SetWheelsAnimator(&wheels);
    model.SetDriftEffect(&drift);
    model.SetAppearingEffect(BuildAppearingEffect);
    // A look without a physics part gets an empty child instead, so the model has an object to
    // switch off at its death.
    model.SetTruckPhysics(physics ? physics : &root.GetWorld().CreateObject("TruckPhysics", &root.transform()));
    const ModelLibrary& library = ModelLibrary::Of(root.GetWorld());
    for (TruckSkinType type : engine::EnumMembers<TruckSkinType>()) {
        const auto* paint = library.PaintSet(engine::EnumName(type));
        // A type without a paint set is not added to the model, and a later SetSkin with it
        // throws.
        if (!paint) continue;
        TruckModel::Skin skin;
        skin.Type = type;
        // A slot missing from the set leaves that colour at its default value.
        for (std::size_t i = 0; i < std::size(PaintSlots); ++i)
            if (auto it = paint->find(std::string(PaintSlots[i])); it != paint->end()) skin.Colors[i] = it->second;
        model.AddSkin(skin);
    }
    model.SetSkin(TruckSkinType::DEFAULT);
}

// A wheeled truck: the parts, then what their roles say (paint slots, wheels, tracks, anchor).
void WheeledTruck(engine::GameObject& root, const ModelLook& look) {
    auto& model = root.AddComponent<TruckModel>();
    auto& wheels = root.AddComponent<WheelsAnimator>();
    auto& drift = root.AddComponent<DriftEffect>();
    // The results are matched by index with look.model.parts: parts[i] is the object built for
    // entry i, which is how its role is found below.
    const std::vector<engine::GameObject*> parts = BuildModelParts(look, root.transform(), &root);
    engine::GameObject* physics = nullptr;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& role = look.model.parts[i].role;
        if (role.empty()) continue;
        engine::Transform& t = parts[i]->transform();
        // A wheel's first child is the spinner that turns with the speed.
        engine::Transform* spinner = t.ChildCount() > 0 ? t.GetChild(0) : &t;
        // The slot found here picks the colour later: paintTrim is at index 1, so the renderer
        // takes Colors[1]. A part with such a role but no renderer is passed over.
        for (std::size_t slot = 0; slot < std::size(PaintSlots); ++slot)
            if (role == PaintRoles[slot])
                if (auto* r = parts[i]->GetComponent<engine::MeshRenderer>())
                    model.AddPaintedRenderer(*r, static_cast<Slot>(slot));
        // Front wheels only steer and spin; both kinds of rear wheel also give off drift smoke.
        if (role == "frontWheel") {
            wheels.AddFrontWheel(t, *spinner);
        } else if (role == "rearWheel" || role == "rearTurningWheel") {
            if (role == "rearWheel")
                wheels.AddRearWheel(t, *spinner);
            else
                wheels.AddRearTurningWheel(t, *spinner);
            drift.AddSmokingWheel(t);
        } else if (role == "wheelTracks") {
            drift.SetWheelTracks(parts[i]);
        } else if (role == "physics") {
            // If several parts carry this role, the last one is used.
            physics = parts[i];
        }
    }
    FinishTruck(root, model, wheels, drift, look, physics);
}

// The hover truck: the parts, and a scanner beam from each emitter.
void HoverTruck(engine::GameObject& root, const ModelLook& look) {
    // This model takes neither the paint sets nor the wheel and drift set-up of FinishTruck.
    auto& model = root.AddComponent<SciFiTruckModel>();
    const std::vector<engine::GameObject*> parts = BuildModelParts(look, root.transform(), &root);
    auto& scanners = root.AddComponent<SciFiCollectorScannerController>();
    scanners.SetScannerTemplate(SciFiCollectorScanner::Build);
    // The role lookup yields part indexes, which fit the built objects because both follow the
    // same order.
    for (std::size_t i : look.PartsWithRole("scanner")) scanners.AddScannerParent(parts[i]->transform());
    model.SetScannerController(&scanners);
}

}  // namespace

// The one list behind the pool's test, the builder and the data check. A model added here also
// needs its file, and is built as a wheeled truck unless it is SciFi.
const std::vector<std::string_view>& KnownTruckModels() {
    static const std::vector<std::string_view> models{truckmodels::Small, truckmodels::Medium, truckmodels::Large,
                                                      truckmodels::SciFi};
    return models;
}

bool IsKnownTruckModel(std::string_view modelRef) {
    const auto& known = KnownTruckModels();
    return std::find(known.begin(), known.end(), modelRef) != known.end();
}

// An unknown reference throws before the root is touched, while a known one whose file is missing
// is still built, as a block.
void BuildTruckModel(engine::GameObject& root, std::string_view modelRef) {
    if (!IsKnownTruckModel(modelRef)) throw std::invalid_argument("Unknown truck model \"" + std::string(modelRef) + "\"");
    const ModelLook& look = TruckLook(root.GetWorld(), modelRef);
    if (modelRef == truckmodels::SciFi)
        HoverTruck(root, look);
    else
        WheeledTruck(root, look);
}

// Appends to the list and carries on, so one run reports the problems of several models and skins
// together.
void CheckTruckModels(const ModelLibrary& library, std::vector<std::string>& problems) {
    for (std::string_view ref : KnownTruckModels()) {
        const std::string file = std::string(ModelLibrary::Folder) + "/" + std::string(ref) + ".json";
        const ModelLook* look = library.Find(ref);
        // Without a look there is nothing further to test for this model.
        if (!look) {
            problems.push_back(file + ": missing (a truck model the game builds)");
            continue;
        }
        // The hover truck has no wheels or tracks, so the scanner role is the one thing asked of
        // it.
        if (ref == truckmodels::SciFi) {
            if (look->PartsWithRole("scanner").empty()) problems.push_back(file + ".parts: no part with the role scanner");
            continue;
        }
        if (!look->wheels) problems.push_back(file + ".wheels: missing field");
        for (const char* role : {"frontWheel", "wheelTracks", "physics"})
            if (look->PartsWithRole(role).empty()) problems.push_back(file + ".parts: no part with the role " + role);
        for (std::size_t i = 0; i < look->model.parts.size(); ++i) {
            const engine::ModelPart& p = look->model.parts[i];
            const bool wheel = p.role == "frontWheel" || p.role == "rearWheel" || p.role == "rearTurningWheel";
            // Parents are stored as part indexes: a wheel at index 4 passes if some part has 4 as
            // its parent. WheeledTruck would otherwise take the wheel itself as its spinner.
            const bool hasChild = std::any_of(look->model.parts.begin(), look->model.parts.end(),
                                              [&](const engine::ModelPart& c) { return c.parent == static_cast<int>(i); });
            if (wheel && !hasChild)
                problems.push_back(file + ".parts[" + std::to_string(i) + "].role: a wheel needs a child part to spin");
        }
    }
    // Paint sets are checked in both directions, for slots without a colour and for keys that are
    // no slot. A set with "trimm" in place of "trim" therefore gives two entries: the missing
    // field and the unknown key.
    for (TruckSkinType type : engine::EnumMembers<TruckSkinType>()) {
        const std::string where = std::string(ModelLibrary::PaintFile) + "." + std::string(engine::EnumName(type));
        const auto* paint = library.PaintSet(engine::EnumName(type));
        if (!paint) {
            problems.push_back(where + ": missing (a skin the shop sells)");
            continue;
        }
        for (std::string_view slot : PaintSlots)
            if (!paint->count(std::string(slot))) problems.push_back(where + "." + std::string(slot) + ": missing field");
        for (const auto& [slot, colour] : *paint)
            if (std::find(std::begin(PaintSlots), std::end(PaintSlots), slot) == std::end(PaintSlots))
                problems.push_back(where + ": unknown key \"" + slot + "\"");
    }
}

}  // namespace game
