#include "bots/BotsConfig.h"

#include "trash/TrashType.h"

namespace game {

namespace {
LocationType ReadLocation(const ContentNode& node) {
    std::string name = node.AsString(false);
    auto type = ParseLocationType(name);
    if (!type || *type == LocationType::NONE) {
        node.Problem("unknown location type \"" + name + "\"");
        return LocationType::NONE;
    }
    return *type;
}

TrashConfig ReadTrash(const ContentNode& node) {
    TrashConfig c;
    node.AllowOnly({"Name", "Type", "Experience", "BaseCost", "CollectionResistance", "OccupiedVolumeOfStorage"});
    c.Name = node.Field("Name").AsString(false);
    std::string type = node.Field("Type").AsString(false);
    if (auto t = ParseTrashType(type))
        c.Type = *t;
    else
        node.Field("Type").Problem("unknown trash type \"" + type + "\"");
    c.Experience = node.Field("Experience").AsInt64(0, 1000000);
    c.BaseCost = node.Field("BaseCost").AsDouble(0, 1e9);
    c.CollectionResistance = node.Field("CollectionResistance").AsFloat(0.001f, 1e6f);
    c.OccupiedVolumeOfStorage = node.Field("OccupiedVolumeOfStorage").AsInt64(0, 1000);
    return c;
}
}  // namespace

BotsConfig BotsConfig::Read(ContentReader& reader) {
    BotsConfig c;
    ContentNode root = reader.Root();
    root.AllowOnly({"TruckBot", "BotSpawner", "TrashBots", "Boss"});

    ContentNode truck = root.Field("TruckBot");
    truck.AllowOnly({"Model", "AgentSpeed", "AgentAcceleration", "AgentAngularSpeed", "AgentRadius", "TrashCollectingSpeed",
                     "StorageVolume", "CollectingRadius", "DefaultHealthPoints", "RespawnDelay", "Colors"});
    TruckBotSettings& t = c.TruckBot;
    t.Model = truck.Field("Model").AsString(false);
    t.AgentSpeed = truck.Field("AgentSpeed").AsFloat(0.5f, 50);
    t.AgentAcceleration = truck.Field("AgentAcceleration").AsFloat(0.5f, 200);
    t.AgentAngularSpeed = truck.Field("AgentAngularSpeed").AsFloat(10, 3600);
    t.AgentRadius = truck.Field("AgentRadius").AsFloat(0.2f, 3);
    t.TrashCollectingSpeed = truck.Field("TrashCollectingSpeed").AsFloat(0.05f, 60);
    t.StorageVolume = static_cast<int>(truck.Field("StorageVolume").AsInt64(1, 500));
    t.CollectingRadius = static_cast<int>(truck.Field("CollectingRadius").AsInt64(1, 50));
    t.DefaultHealthPoints = static_cast<int>(truck.Field("DefaultHealthPoints").AsInt64(1, 1000));
    t.RespawnDelay = truck.Field("RespawnDelay").AsFloat(0, 3600);
    ContentNode colors = truck.Field("Colors");
    colors.AllowOnly({"Body", "Trim", "Accent"});
    const char* slots[3] = {"Body", "Trim", "Accent"};
    for (int i = 0; i < 3; ++i) {
        auto rgb = colors.Field(slots[i]).Items(3);
        if (rgb.size() != 3) {
            colors.Field(slots[i]).Problem("expected [r, g, b]");
            continue;
        }
        t.Colors[i] = engine::Color(rgb[0].AsFloat(0, 1), rgb[1].AsFloat(0, 1), rgb[2].AsFloat(0, 1), 1);
    }

    ContentNode spawner = root.Field("BotSpawner");
    spawner.AllowOnly({"DefaultPosition", "RespawnDelay"});
    c.Spawner.DefaultPosition = spawner.Field("DefaultPosition").AsVec3(-10000, 10000);
    c.Spawner.RespawnDelay = spawner.Field("RespawnDelay").AsFloat(0, 3600);

    ContentNode bots = root.Field("TrashBots");
    bots.AllowOnly({"MoveSpeed", "AttackRange", "Damage", "TriggerRadius", "SetupDelay", "Trash", "Placements"});
    TrashBotsSettings& b = c.TrashBots;
    b.Config.MoveSpeed = bots.Field("MoveSpeed").AsFloat(0.1f, 50);
    b.Config.AttackRange = bots.Field("AttackRange").AsFloat(0.1f, 50);
    b.Config.Damage = bots.Field("Damage").AsInt64(0, 100000);
    b.TriggerRadius = bots.Field("TriggerRadius").AsFloat(0.5f, 100);
    b.SetupDelay = bots.Field("SetupDelay").AsFloat(0, 3600);
    b.Trash = ReadTrash(bots.Field("Trash"));
    for (const ContentNode& p : bots.Field("Placements").Items()) {
        p.AllowOnly({"Location", "Points"});
        TrashBotPlacement placement;
        placement.Location = ReadLocation(p.Field("Location"));
        for (const ContentNode& point : p.Field("Points").Items(1)) placement.Points.push_back(point.AsVec3(-10000, 10000));
        b.Placements.push_back(std::move(placement));
    }

    ContentNode boss = root.Field("Boss");
    boss.AllowOnly({"Location", "Position", "Yaw", "DelayBetweenAttack", "TriggerRadius", "SetupDelay", "Trash", "Attacks"});
    BossSettings& s = c.Boss;
    s.Location = ReadLocation(boss.Field("Location"));
    s.Position = boss.Field("Position").AsVec3(-10000, 10000);
    s.Yaw = boss.Field("Yaw").AsFloat(-360, 360);
    s.DelayBetweenAttack = boss.Field("DelayBetweenAttack").AsFloat(0, 60);
    s.TriggerRadius = boss.Field("TriggerRadius").AsFloat(0.5f, 100);
    s.SetupDelay = boss.Field("SetupDelay").AsFloat(0, 36000);
    s.Trash = ReadTrash(boss.Field("Trash"));
    for (const ContentNode& a : boss.Field("Attacks").Items(1)) {
        a.AllowOnly({"AttackTriggerName", "Damage", "AttackCooldown", "LeftHand", "RightHand"});
        BossAttackConfig attack;
        attack.AttackTriggerName = a.Field("AttackTriggerName").AsString(false);
        attack.Damage = a.Field("Damage").AsInt64(0, 100000);
        attack.AttackCooldown = a.Field("AttackCooldown").AsFloat(0, 3600);
        attack.LeftHand = a.Field("LeftHand").AsBool();
        attack.RightHand = a.Field("RightHand").AsBool();
        if (!attack.LeftHand && !attack.RightHand) a.Problem("an attack needs at least one hand");
        s.Attacks.push_back(std::move(attack));
    }
    return c;
}

BotsConfig BotsConfig::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    BotsConfig c = Read(reader);
    reader.ThrowIfProblems();
    return c;
}

}  // namespace game
