/*
 * Turns the bots' JSON table into a BotsConfig and gives each world its BotsTuning. Load opens the
 * file, Read walks it section by section, and the check for problems comes last, so that one pass
 * can gather many of them. The result of Read therefore counts as valid only after that check.
 * Values go two ways: what is needed to build and place things lands in the config's own structs,
 * while numbers that components look up during play land in c.Tuning, even when both kinds share
 * one JSON section.
 */
#include "bots/BotsConfig.h"

#include "engine/scene/World.h"
#include "trash/TrashType.h"

#include <memory>

namespace game {

namespace {
LocationType ReadLocation(const ContentNode& node) {
    std::string name = node.AsString(false);
    auto type = ParseLocationType(name);
    // The name of NONE itself is refused as well, because NONE is the value that stands for a
    // location that could not be read.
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
    // An unknown type leaves c.Type at its default and reading goes on, so problems in the fields
    // below are still reported in the same run.
    if (auto t = ParseTrashType(type))
        c.Type = *t;
    else
        node.Field("Type").Problem("unknown trash type \"" + type + "\"");
    c.Experience = node.Field("Experience").AsInt64(0, 1000000);
    c.BaseCost = node.Field("BaseCost").AsDouble(0, 1e9);
    // BotTrashCollector divides this by its seconds per item to get the collecting speed: a
    // resistance of 3 at 1.5 seconds gives 2 per second. The lower bound keeps that speed above
    // zero.
    c.CollectionResistance = node.Field("CollectionResistance").AsFloat(0.001f, 1e6f);
    c.OccupiedVolumeOfStorage = node.Field("OccupiedVolumeOfStorage").AsInt64(0, 1000);
    return c;
}

}  // namespace

BotsConfig BotsConfig::Read(ContentReader& reader) {
    // Starts out with the built-in values of the structs, which is what a skipped assignment below
    // leaves in place.
    BotsConfig c;
    ContentNode root = reader.Root();
    // The permitted keys are listed separately from the reads, here and in each section, so a new
    // setting needs its name in the list as well as a Field call.
    root.AllowOnly({"TruckBot", "BotSpawner", "TrashBots", "Boss", "Brain", "HealthBar", "Navigation", "Wake"});
    BotsTuning& tuning = c.Tuning;

    ContentNode truck = root.Field("TruckBot");
    truck.AllowOnly({"Model", "AgentSpeed", "AgentAcceleration", "AgentAngularSpeed", "AgentRadius", "TrashCollectingSpeed",
                     "StorageVolume", "CollectingRadius", "DefaultHealthPoints", "RespawnDelay", "Colors", "GiveWayDistance",
                     "MinDamageInterval", "MinDropInterval", "ExplosionLifetime"});
    TruckBotSettings& t = c.TruckBot;
    t.Model = truck.Field("Model").AsString(false);
    t.AgentSpeed = truck.Field("AgentSpeed").AsFloat(0.5f, 50);
    t.AgentAcceleration = truck.Field("AgentAcceleration").AsFloat(0.5f, 200);
    t.AgentAngularSpeed = truck.Field("AgentAngularSpeed").AsFloat(10, 3600);
    t.AgentRadius = truck.Field("AgentRadius").AsFloat(0.2f, 3);
    // A time per item, so a smaller number collects faster. The range stays above zero, where
    // BotTrashCollector would replace the value with 1.
    t.TrashCollectingSpeed = truck.Field("TrashCollectingSpeed").AsFloat(0.05f, 60);
    t.StorageVolume = static_cast<int>(truck.Field("StorageVolume").AsInt64(1, 500));
    t.CollectingRadius = static_cast<int>(truck.Field("CollectingRadius").AsInt64(1, 50));
    t.DefaultHealthPoints = static_cast<int>(truck.Field("DefaultHealthPoints").AsInt64(1, 1000));
    t.RespawnDelay = truck.Field("RespawnDelay").AsFloat(0, 3600);
    // These four stand in the truck's JSON section but are stored in the tuning, because they are
    // looked up during play and not when the bot is built.
    tuning.TruckBot.GiveWayDistance = truck.Field("GiveWayDistance").AsFloat(0, 100);
    tuning.TruckBot.MinDamageInterval = truck.Field("MinDamageInterval").AsDouble(0, 60);
    tuning.TruckBot.MinDropInterval = truck.Field("MinDropInterval").AsDouble(0, 600);
    tuning.TruckBot.ExplosionLifetime = truck.Field("ExplosionLifetime").AsFloat(0.1f, 60);
    ContentNode colors = truck.Field("Colors");
    colors.AllowOnly({"Body", "Trim", "Accent"});
    // The order fixes the index into Colors: Body is 0, Trim 1 and Accent 2.
    const char* slots[3] = {"Body", "Trim", "Accent"};
    for (int i = 0; i < 3; ++i) {
        auto rgb = colors.Field(slots[i]).Items(3);
        // The three components are indexed directly below, so a list of another length has to be
        // skipped; that slot then keeps its built-in colour and the other slots are still read.
        if (rgb.size() != 3) {
            colors.Field(slots[i]).Problem("expected [r, g, b]");
            continue;
        }
        t.Colors[i] = engine::Color(rgb[0].AsFloat(0, 1), rgb[1].AsFloat(0, 1), rgb[2].AsFloat(0, 1), 1);
    }

    ContentNode spawner = root.Field("BotSpawner");
    spawner.AllowOnly({"DefaultPosition", "RespawnDelay", "MaxBots"});
    c.Spawner.DefaultPosition = spawner.Field("DefaultPosition").AsVec3(-10000, 10000);
    c.Spawner.RespawnDelay = spawner.Field("RespawnDelay").AsFloat(0, 3600);
    // Zero is a valid limit and means no truck bots. It must not go lower, because BotSpawner uses
    // it as the upper bound of a clamp that starts at 0, and std::clamp needs its bounds in order.
    tuning.Spawner.MaxBots = static_cast<int>(spawner.Field("MaxBots").AsInt64(0, 20));

    ContentNode bots = root.Field("TrashBots");
    bots.AllowOnly({"MoveSpeed", "AttackRange", "Damage", "TriggerRadius", "SetupDelay", "Trash", "Placements", "ArrivalDistance",
                    "HitReachMargin", "DeathExtraDelay"});
    TrashBotsSettings& b = c.TrashBots;
    b.Config.MoveSpeed = bots.Field("MoveSpeed").AsFloat(0.1f, 50);
    b.Config.AttackRange = bots.Field("AttackRange").AsFloat(0.1f, 50);
    b.Config.Damage = bots.Field("Damage").AsInt64(0, 100000);
    b.TriggerRadius = bots.Field("TriggerRadius").AsFloat(0.5f, 100);
    b.SetupDelay = bots.Field("SetupDelay").AsFloat(0, 3600);
    tuning.TrashBots.ArrivalDistance = bots.Field("ArrivalDistance").AsFloat(0.01f, 10);
    tuning.TrashBots.HitReachMargin = bots.Field("HitReachMargin").AsFloat(0, 10);
    tuning.TrashBots.DeathExtraDelay = bots.Field("DeathExtraDelay").AsFloat(0, 10);
    b.Trash = ReadTrash(bots.Field("Trash"));
    for (const ContentNode& p : bots.Field("Placements").Items()) {
        p.AllowOnly({"Location", "Points"});
        TrashBotPlacement placement;
        // A placement with an unknown location is still added, under NONE; the problem reported
        // for it is what makes Load fail.
        placement.Location = ReadLocation(p.Field("Location"));
        for (const ContentNode& point : p.Field("Points").Items(1)) placement.Points.push_back(point.AsVec3(-10000, 10000));
        b.Placements.push_back(std::move(placement));
    }

    ContentNode boss = root.Field("Boss");
    boss.AllowOnly({"Location", "Position", "Yaw", "DelayBetweenAttack", "TriggerRadius", "SetupDelay", "Trash", "Attacks",
                    "RetryInterval", "TurnRate", "ShakeAmplitude", "ShakeFrequency", "ShakeDuration"});
    BossSettings& s = c.Boss;
    s.Location = ReadLocation(boss.Field("Location"));
    s.Position = boss.Field("Position").AsVec3(-10000, 10000);
    s.Yaw = boss.Field("Yaw").AsFloat(-360, 360);
    s.DelayBetweenAttack = boss.Field("DelayBetweenAttack").AsFloat(0, 60);
    s.TriggerRadius = boss.Field("TriggerRadius").AsFloat(0.5f, 100);
    s.SetupDelay = boss.Field("SetupDelay").AsFloat(0, 36000);
    tuning.Boss.RetryInterval = boss.Field("RetryInterval").AsFloat(0.01f, 60);
    tuning.Boss.TurnRate = boss.Field("TurnRate").AsFloat(0.01f, 60);
    tuning.Boss.ShakeAmplitude = boss.Field("ShakeAmplitude").AsFloat(0, 10);
    tuning.Boss.ShakeFrequency = boss.Field("ShakeFrequency").AsFloat(0, 10);
    tuning.Boss.ShakeDuration = boss.Field("ShakeDuration").AsFloat(0, 10);
    s.Trash = ReadTrash(boss.Field("Trash"));
    for (const ContentNode& a : boss.Field("Attacks").Items(1)) {
        a.AllowOnly({"AttackTriggerName", "Damage", "AttackCooldown", "LeftHand", "RightHand"});
        BossAttackConfig attack;
        attack.AttackTriggerName = a.Field("AttackTriggerName").AsString(false);
        attack.Damage = a.Field("Damage").AsInt64(0, 100000);
        attack.AttackCooldown = a.Field("AttackCooldown").AsFloat(0, 3600);
        attack.LeftHand = a.Field("LeftHand").AsBool();
        attack.RightHand = a.Field("RightHand").AsBool();
        // One hand or both will do. A faulty attack is still appended, and Load rejects the table
        // afterwards.
        if (!attack.LeftHand && !attack.RightHand) a.Problem("an attack needs at least one hand");
        s.Attacks.push_back(std::move(attack));
    }

    ContentNode brain = root.Field("Brain");
    brain.AllowOnly({"MinDropDistance", "MaxDropDistance", "MaxWaitAfterUnload", "UnloadFallbackAfter", "UnloadFallbackDistance",
                     "GiveUpAfter", "ShrinkDuration", "SearchInterval", "HomeStoppingDistance", "ReachTolerance"});
    BotsTuning::BrainTuning& r = tuning.Brain;
    r.MinDropDistance = static_cast<int>(brain.Field("MinDropDistance").AsInt64(0, 50));
    r.MaxDropDistance = static_cast<int>(brain.Field("MaxDropDistance").AsInt64(0, 50));
    // Each distance can be within its own range and the pair still be reversed, such as 9 and 1,
    // so they are compared here. Equal values pass and leave a single possible distance.
    if (r.MaxDropDistance < r.MinDropDistance) brain.Field("MaxDropDistance").Problem("must not be below MinDropDistance");
    r.MaxWaitAfterUnload = static_cast<int>(brain.Field("MaxWaitAfterUnload").AsInt64(0, 600));
    r.UnloadFallbackAfter = brain.Field("UnloadFallbackAfter").AsDouble(0, 600);
    r.UnloadFallbackDistance = brain.Field("UnloadFallbackDistance").AsFloat(0, 100);
    r.GiveUpAfter = brain.Field("GiveUpAfter").AsDouble(1, 3600);
    r.ShrinkDuration = brain.Field("ShrinkDuration").AsFloat(0, 10);
    r.SearchInterval = brain.Field("SearchInterval").AsFloat(0.01f, 60);
    r.HomeStoppingDistance = brain.Field("HomeStoppingDistance").AsFloat(0, 100);
    r.ReachTolerance = brain.Field("ReachTolerance").AsFloat(0.1f, 100);

    ContentNode bar = root.Field("HealthBar");
    bar.AllowOnly({"ShowDuration", "SlideDuration", "HoldDuration", "Back", "Fill", "FillGlow", "Low", "LowBelow"});
    BotsTuning::HealthBarTuning& h = tuning.HealthBar;
    h.ShowDuration = bar.Field("ShowDuration").AsFloat(0, 10);
    h.SlideDuration = bar.Field("SlideDuration").AsFloat(0, 10);
    h.HoldDuration = bar.Field("HoldDuration").AsFloat(0, 60);
    h.Back = bar.Field("Back").AsColor();
    h.Fill = bar.Field("Fill").AsColor();
    h.FillGlow = bar.Field("FillGlow").AsColor();
    h.Low = bar.Field("Low").AsColor();
    // BotHealthBar compares the health share with this strictly: at 0.5 a bot with 5 points keeps
    // its colour at 3 left (0.6) and changes at 2 (0.4). At 1 the first loss is enough.
    h.LowBelow = bar.Field("LowBelow").AsFloat(0, 1);

    ContentNode nav = root.Field("Navigation");
    nav.AllowOnly({"CellSize", "CellHeight", "AgentHeight", "AgentRadiusShare", "GateCheckInterval"});
    BotsTuning::NavigationTuning& n = tuning.Navigation;
    n.CellSize = nav.Field("CellSize").AsFloat(0.1f, 5);
    n.CellHeight = nav.Field("CellHeight").AsFloat(0.05f, 5);
    n.AgentHeight = nav.Field("AgentHeight").AsFloat(0.1f, 20);
    n.AgentRadiusShare = nav.Field("AgentRadiusShare").AsFloat(0.1f, 2);
    n.GateCheckInterval = nav.Field("GateCheckInterval").AsDouble(0.1, 60);

    ContentNode wake = root.Field("Wake");
    wake.AllowOnly({"Distance", "CheckInterval"});
    tuning.Wake.Distance = wake.Field("Distance").AsFloat(1, 10000);
    tuning.Wake.CheckInterval = wake.Field("CheckInterval").AsDouble(0.05, 60);
    return c;
}

// Creates the table with built-in values on first use, so callers need no null check. The world
// owns it and callers get a reference, so assigning through that reference changes what later
// readers in the same world see.
BotsTuning& BotsTuning::Of(engine::World& world) {
    if (BotsTuning* t = world.GetSystem<BotsTuning>()) return *t;
    return world.OwnSystem(std::make_unique<BotsTuning>());
}

BotsConfig BotsConfig::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    BotsConfig c = Read(reader);
    // Has to follow Read and precede the return, so that a caller never receives a table with
    // reported problems.
    reader.ThrowIfProblems();
    return c;
}

}  // namespace game
