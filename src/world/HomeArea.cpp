/*
 * Reads the home area's layout from a content file and builds it in the world: ground, walls,
 * player, exchanger, repair zone and trash. Load parses and checks the file, and Build turns the
 * resulting layout into objects. The order inside Build matters, because the exchanger is
 * initialized with the player and the transfer animations, which therefore come first. The
 * returned HomeArea points at objects that live in the world.
 */
#include "world/HomeArea.h"

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"
#include "trash/TrashCatalog.h"
#include "trash/TrashCollectingEffect.h"
#include "trash/TrashModels.h"
#include "trash/TrashSoundController.h"
#include "truck/TruckFactory.h"
#include "uikit/TransferAnimationController.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/ExchangerSaleEffects.h"
#include "world/HealthOperator.h"

namespace game {

namespace {
// Reads the two fields that walls, exchanger and repair zone share, with -10000 to 10000 as
// bounds. Callers restrict the allowed field names themselves, since the repair zone has more of
// them.
HomeAreaLayout::Box ReadBox(const ContentNode& node, std::initializer_list<std::string_view> extra = {}) {
    std::vector<std::string_view> keys{"Position", "Size"};
    keys.insert(keys.end(), extra.begin(), extra.end());
    (void)keys;
    HomeAreaLayout::Box b;
    b.Position = node.Field("Position").AsVec3(-10000, 10000);
    b.Size = node.Field("Size").AsVec3(-10000, 10000);
    return b;
}
int Layer(engine::World& world, const char* name) {
    int l = engine::PhysicsWorld::Of(world).Layers().NameToLayer(name);
    // An unknown layer name gives a negative index; layer 0 is used instead.
    return l < 0 ? 0 : l;
}
// Makes a solid, coloured box centred on pos. The size goes to the collider directly and to the
// scale of a child that carries the mesh, so the root itself stays unscaled.
engine::GameObject& Block(engine::World& world, const char* name, engine::Vec3 pos, engine::Vec3 size, engine::Color color,
                          const char* layer) {
    engine::GameObject& go = world.CreateObject(name);
    go.SetLayer(Layer(world, layer));
    go.transform().SetPosition(pos);
    go.AddComponent<engine::BoxCollider>(size);
    engine::GameObject& look = world.CreateObject("look", &go.transform());
    look.transform().SetLocalScale(size);
    look.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box).GetMaterial().SetColor(color);
    return go;
}
}  // namespace

// Problems in the content stay with the reader, so a caller using Read directly must check them
// itself, as Load does.
HomeAreaLayout HomeAreaLayout::Read(ContentReader& reader) {
    HomeAreaLayout l;
    ContentNode root = reader.Root();
    root.AllowOnly({"GroundSize", "SpawnPosition", "Walls", "Exchanger", "RepairZone", "Trash"});
    l.GroundSize = root.Field("GroundSize").AsVec3(-10000, 10000);
    l.SpawnPosition = root.Field("SpawnPosition").AsVec3(-10000, 10000);
    for (auto& w : root.Field("Walls").Items()) {
        w.AllowOnly({"Position", "Size"});
        l.Walls.push_back(ReadBox(w));
    }
    ContentNode ex = root.Field("Exchanger");
    ex.AllowOnly({"Position", "Size"});
    l.Exchanger = ReadBox(ex);
    ContentNode rz = root.Field("RepairZone");
    rz.AllowOnly({"Position", "Size", "Interval", "Amount"});
    l.RepairZone = ReadBox(rz);
    // The lower bound keeps a real pause between repairs, since HealthOperator waits this long
    // after each pass.
    l.RepairInterval = rz.Field("Interval").AsFloat(0.05f, 60);
    // Limited to 0 to 1 because Build passes it on as a normalized amount: 0.25 means a quarter,
    // not a number of points.
    l.RepairAmount = rz.Field("Amount").AsFloat(0, 1);
    for (auto& t : root.Field("Trash").Items()) {
        t.AllowOnly({"Pair", "Position"});
        l.Trash.push_back({t.Field("Pair").AsString(false), t.Field("Position").AsVec3(-10000, 10000)});
    }
    return l;
}

HomeAreaLayout HomeAreaLayout::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    HomeAreaLayout l = Read(reader);
    // Must come before the layout is returned, or one read from a faulty file would reach Build.
    reader.ThrowIfProblems();
    return l;
}

// Builds one piece of trash with its collider, model, sound and collecting effect. Initialize runs
// before Setup, which receives the model pair the piece was built from.
game::Trash& HomeArea::CreateTrash(engine::World& world, const TrashModelPair& pair, engine::Vec3 position) {
    engine::GameObject& go = world.Instantiate("Trash", [&](engine::GameObject& root) {
        root.SetLayer(Layer(world, "CollectingObject"));
        // The centre is raised so that position can be the spot on the ground: the sphere reaches
        // from 0.2 below it to 1.2 above.
        root.AddComponent<engine::SphereCollider>(0.7f).SetCenter({0, 0.5f, 0});
        BuildTrashModel(root, pair.ModelRef);
        root.AddComponent<TrashSoundController>();
        TrashCollectingEffect::AddTo(root);
        root.AddComponent<game::Trash>();
    });
    go.transform().SetPosition(position);
    game::Trash& trash = *go.GetComponent<game::Trash>();
    trash.Initialize(nullptr);
    trash.Setup(pair);
    return trash;
}

// Registers how flying coins and trash look. The templates are callbacks that fill in a root
// object handed to them, so no coin or bag is created here.
TransferAnimationController& HomeArea::CreateTransfers(engine::World& world) {
    engine::GameObject& transfers = world.CreateObject("TransferAnimations");
    auto& controller = transfers.AddComponent<TransferAnimationController>();
    controller.SetTemplate(TransferAnimationObjectType::COIN, [](engine::GameObject& root) {
        engine::GameObject& c = root.GetWorld().CreateObject("coin", &root.transform());
        c.transform().SetLocalScale({0.8f, 0.15f, 0.8f});
        // Tips the flattened cylinder onto its edge, so the coin stands upright instead of lying
        // flat.
        c.transform().SetLocalEulerAngles({90, 0, 0});
        c.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder)
            .GetMaterial()
            .SetColor(engine::Color::Hex(0xffd23f));
    });
    // One bag model stands for trash in flight, whatever piece was collected.
    controller.SetTemplate(TransferAnimationObjectType::TRASH,
                           [](engine::GameObject& root) { BuildTrashModel(root, "trash_bag"); });
    return controller;
}

PlayerInstanceController& HomeArea::CreatePlayer(engine::World& world, engine::Vec3 spawnPosition,
                                                 const PlayerInstanceController::Services& services,
                                                 float notEnoughStorageMinInterval) {
    engine::GameObject& player = world.CreateObject("PlayerInstanceController");
    auto& controller = player.AddComponent<PlayerInstanceController>();
    // The truck is given as a builder callback along with its spawn point, and this setup precedes
    // Initialize, which brings in the services.
    controller.Configure([](engine::GameObject& root) { BuildPlayerTruck(root); }, spawnPosition, notEnoughStorageMinInterval);
    controller.Initialize(services);
    return controller;
}

HomeArea HomeArea::Build(engine::World& world, const HomeAreaLayout& layout, const TrashCatalog& catalog,
                         const PlayerInstanceController::Services& services, IVibrationService* vibration) {
    HomeArea area;
    // Sinks the ground by half its thickness so its top lies at height 0: a thickness of 2 puts
    // the centre at -1.
    Block(world, "Ground", {0, -layout.GroundSize.y * 0.5f, 0}, layout.GroundSize, engine::Color::Hex(0x7a8f5a), "Ground");
    // A wall's Position is the centre of its box, unlike the exchanger's and repair zone's, which
    // mark the base.
    for (auto& w : layout.Walls) Block(world, "Wall", w.Position, w.Size, engine::Color::Hex(0xa09080), "Environment");

    area.Transfers = &CreateTransfers(world);
    area.Player = &CreatePlayer(world, layout.SpawnPosition, services);

    // Lifts the centre by half the height so the zone stands on its Position: a height of 4 at y 0
    // gives a centre at 2 and a box from 0 to 4.
    engine::Vec3 exPos = layout.Exchanger.Position + engine::Vec3(0, layout.Exchanger.Size.y * 0.5f, 0);
    engine::GameObject& exchanger = world.Instantiate("Exchanger", [&](engine::GameObject& root) {
        root.SetLayer(Layer(world, "Trigger"));
        root.AddComponent<engine::BoxCollider>(layout.Exchanger.Size);
        engine::GameObject& pad = world.CreateObject("pad", &root.transform());
        // Lays a pad 0.1 thick on the zone's floor. With a height of 4 its centre is at local
        // -1.95, so it spans -2 to -1.9.
        pad.transform().SetLocalPosition({0, -layout.Exchanger.Size.y * 0.5f + 0.05f, 0});
        pad.transform().SetLocalScale({layout.Exchanger.Size.x, 0.1f, layout.Exchanger.Size.z});
        pad.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box).GetMaterial().SetColor(engine::Color::Hex(0xe0b030));
        engine::GameObject& press = world.CreateObject("press", &root.transform());
        // The press is 2 deep and centred 1.5 past the zone's +z edge, which leaves a gap of 0.5
        // between them.
        press.transform().SetLocalPosition({0, 1.0f, layout.Exchanger.Size.z * 0.5f + 1.5f});
        press.transform().SetLocalScale({layout.Exchanger.Size.x, 4, 2});
        press.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box).GetMaterial().SetColor(engine::Color::Hex(0x505a66));
        root.AddComponent<ExchangerInteractiveObject>();
    });
    exchanger.transform().SetPosition(exPos);
    area.Exchanger = exchanger.GetComponent<ExchangerInteractiveObject>();
    // Needs the player and the transfers, so both must already exist.
    InitializeExchanger(*area.Exchanger, *area.Player, area.Transfers, vibration);

    engine::Vec3 rzPos = layout.RepairZone.Position + engine::Vec3(0, layout.RepairZone.Size.y * 0.5f, 0);
    engine::GameObject& repair = world.Instantiate("RepairZone", [&](engine::GameObject& root) {
        root.SetLayer(Layer(world, "Trigger"));
        root.AddComponent<engine::BoxCollider>(layout.RepairZone.Size);
        engine::GameObject& pad = world.CreateObject("pad", &root.transform());
        pad.transform().SetLocalPosition({0, -layout.RepairZone.Size.y * 0.5f + 0.05f, 0});
        pad.transform().SetLocalScale({layout.RepairZone.Size.x, 0.1f, layout.RepairZone.Size.z});
        pad.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box).GetMaterial().SetColor(engine::Color::Hex(0x3fa9f5));
        // The final true marks the amount as normalized, matching the 0 to 1 range that Read
        // enforces.
        root.AddComponent<HealthOperator>(HealthOperatorType::HEALER, layout.RepairInterval, layout.RepairAmount, true);
    });
    repair.transform().SetPosition(rzPos);
    area.RepairZone = repair.GetComponent<HealthOperator>();

    for (auto& t : layout.Trash) {
        const TrashModelPair* pair = catalog.FindPair(t.Pair);
        // An unknown pair costs just that piece, not the whole area. The area's trash list can
        // then be shorter than the layout's, so indexes do not have to match.
        if (!pair) {
            engine::Log::Warning("[HomeArea] No trash model pair \"{}\"; piece skipped", t.Pair);
            continue;
        }
        area.Trash.push_back(&CreateTrash(world, *pair, t.Position));
    }
    return area;
}

}  // namespace game
