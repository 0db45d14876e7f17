/*
 * Reads the truck's tuning from a file and hands each world its one copy. Load lets Read walk the
 * sections and throws afterwards if problems were recorded, so one run reports them together. Of
 * gives the rest of the game its access and falls back to the built-in values. A new field needs
 * its member, its name in the section's AllowOnly list and a line that reads it with a range.
 */
#include "truck/TruckTuning.h"

#include "engine/scene/World.h"

#include <memory>

namespace game {

namespace {
// Builds a curve from [time, value] pairs, with times from 0 to maxTime and values from 0 to 1. A
// problem is noted on the key it belongs to and reading goes on.
engine::AnimationCurve ReadTruckTuningCurve(const ContentNode& node, float maxTime) {
    engine::AnimationCurve curve;
    // Below the lowest allowed time, so a first key at 0 passes the ascending check.
    float previous = -1;
    for (const ContentNode& key : node.Items(1)) {
        auto pair = key.Items(2);
        if (pair.size() != 2) {
            key.Problem("expected [time, value]");
            // A malformed key is left out and does not move previous: the next key is compared
            // with the last well-formed one.
            continue;
        }
        engine::Keyframe k{pair[0].AsFloat(0, maxTime), pair[1].AsFloat(0, 1)};
        // Equal times count as out of order too: 0.6 after 0.6 is reported.
        if (k.time <= previous) pair[0].Problem("times must be in ascending order");
        previous = k.time;
        curve.keys.push_back(k);
    }
    return curve;
}
}  // namespace

TruckTuning TruckTuning::Read(ContentReader& reader) {
    TruckTuning t;
    ContentNode root = reader.Root();
    root.AllowOnly({"Sounds", "ModelSwap", "Roll", "Pointers", "Navigation", "Collector", "Effects", "Scanner", "WreckDelay"});

    ContentNode sounds = root.Field("Sounds");
    sounds.AllowOnly({"MinEnginePitch", "MaxEnginePitch", "EngineMaxVolume", "SpatialBlend", "MaxDriftVolume", "ExplosionPitch",
                      "EngineFadeIn", "EngineFadeOut", "PeakSpeed", "PitchOnPeak"});
    SoundSettings& s = t.Sounds;
    s.MinEnginePitch = sounds.Field("MinEnginePitch").AsFloat(0.1f, 4);
    s.MaxEnginePitch = sounds.Field("MaxEnginePitch").AsFloat(0.1f, 4);
    s.EngineMaxVolume = sounds.Field("EngineMaxVolume").AsFloat(0, 1);
    s.SpatialBlend = sounds.Field("SpatialBlend").AsFloat(0, 1);
    s.MaxDriftVolume = sounds.Field("MaxDriftVolume").AsFloat(0, 1);
    s.ExplosionPitch = sounds.Field("ExplosionPitch").AsFloat(0.1f, 4);
    s.EngineFadeIn = sounds.Field("EngineFadeIn").AsFloat(0, 10);
    s.EngineFadeOut = sounds.Field("EngineFadeOut").AsFloat(0, 10);
    // EnginePitchFor compares strictly, so a value of 1 keeps the curve out of use for speeds up
    // to 1.
    s.PeakSpeed = sounds.Field("PeakSpeed").AsFloat(0, 1);
    s.PitchOnPeak = ReadTruckTuningCurve(sounds.Field("PitchOnPeak"), 60);

    ContentNode swap = root.Field("ModelSwap");
    swap.AllowOnly({"DropHeight", "DropFastPart", "DropFastDuration", "DropBounceDuration", "OldModelDelay", "OldModelSink",
                    "OldModelSinkDuration"});
    ModelSwapSettings& m = t.ModelSwap;
    m.DropHeight = swap.Field("DropHeight").AsFloat(0, 500);
    m.DropFastPart = swap.Field("DropFastPart").AsFloat(0, 500);
    m.DropFastDuration = swap.Field("DropFastDuration").AsFloat(0, 10);
    m.DropBounceDuration = swap.Field("DropBounceDuration").AsFloat(0, 10);
    m.OldModelDelay = swap.Field("OldModelDelay").AsFloat(0, 10);
    m.OldModelSink = swap.Field("OldModelSink").AsFloat(0, 500);
    m.OldModelSinkDuration = swap.Field("OldModelSinkDuration").AsFloat(0, 10);
    // The fast part is in metres out of the whole drop: the built-in 45 of 50 leaves 5 for the
    // bounce. Equal values pass.
    if (m.DropFastPart > m.DropHeight) swap.Field("DropFastPart").Problem("must not exceed DropHeight");

    ContentNode roll = root.Field("Roll");
    roll.AllowOnly({"FullRollSpeed", "FullRollAngle", "Smoothing", "SettleTolerance"});
    t.Roll.FullRollSpeed = roll.Field("FullRollSpeed").AsFloat(0.1f, 1000);
    t.Roll.FullRollAngle = roll.Field("FullRollAngle").AsFloat(1, 180);
    // A share of 0 would never close the gap, hence a floor above zero; at 0.1 a gap of 10 becomes
    // 9, then 8.1.
    t.Roll.Smoothing = roll.Field("Smoothing").AsFloat(0.001f, 1);
    // Smoothing below 1 only approaches its target, so the tolerance must stay above zero for the
    // lean to count as settled.
    t.Roll.SettleTolerance = roll.Field("SettleTolerance").AsFloat(0.001f, 0.5f);

    ContentNode pointers = root.Field("Pointers");
    pointers.AllowOnly({"TrashPointerHeight", "TrashPointerScaleDuration", "HomeHideDistance", "ArrowMinHeight",
                        "ArrowScaleDuration", "ArrowColor", "TrashPointerColor"});
    PointerSettings& p = t.Pointers;
    p.TrashPointerHeight = pointers.Field("TrashPointerHeight").AsFloat(0, 100);
    p.TrashPointerScaleDuration = pointers.Field("TrashPointerScaleDuration").AsFloat(0, 10);
    p.HomeHideDistance = pointers.Field("HomeHideDistance").AsFloat(0, 1000);
    p.ArrowMinHeight = pointers.Field("ArrowMinHeight").AsFloat(-100, 100);
    p.ArrowScaleDuration = pointers.Field("ArrowScaleDuration").AsFloat(0, 10);
    p.ArrowColor = pointers.Field("ArrowColor").AsColor();
    p.TrashPointerColor = pointers.Field("TrashPointerColor").AsColor();

    ContentNode navigation = root.Field("Navigation");
    navigation.AllowOnly({"TrashSearchRadius", "TrashSearchInterval"});
    t.Navigation.TrashSearchRadius = navigation.Field("TrashSearchRadius").AsFloat(1, 1000);
    t.Navigation.TrashSearchInterval = navigation.Field("TrashSearchInterval").AsFloat(0.01f, 60);

    ContentNode collector = root.Field("Collector");
    collector.AllowOnly({"RadiusViewAlpha", "RadiusViewColor", "InstantCleanTimeBonus"});
    CollectorSettings& c = t.Collector;
    c.RadiusViewAlpha = collector.Field("RadiusViewAlpha").AsFloat(0, 1);
    c.RadiusViewColor = collector.Field("RadiusViewColor").AsColor();
    c.InstantCleanTimeBonus = collector.Field("InstantCleanTimeBonus").AsDouble(0, 60);

    ContentNode effects = root.Field("Effects");
    effects.AllowOnly({"SpeedLinesFrom", "ShieldFade"});
    t.Effects.SpeedLinesFrom = effects.Field("SpeedLinesFrom").AsFloat(0, 1);
    t.Effects.ShieldFade = effects.Field("ShieldFade").AsFloat(0, 10);

    ContentNode scanner = root.Field("Scanner");
    scanner.AllowOnly({"BeamColor", "BeamEmission"});
    t.Scanner.BeamColor = scanner.Field("BeamColor").AsColor();
    t.Scanner.BeamEmission = scanner.Field("BeamEmission").AsColor();

    t.WreckDelay = root.Field("WreckDelay").AsFloat(0, 60);
    return t;
}

TruckTuning TruckTuning::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    TruckTuning t = Read(reader);
    // Read returns a tuning even when fields were bad, so this has to come before the return.
    reader.ThrowIfProblems();
    return t;
}

// The first call for a world creates the tuning, and the world owns it. Callers share that copy by
// reference, so assigning to it changes what later reads see; sound sources already created keep
// the blend and explosion pitch they were given.
TruckTuning& TruckTuning::Of(engine::World& world) {
    if (TruckTuning* t = world.GetSystem<TruckTuning>()) return *t;
    return world.OwnSystem(std::make_unique<TruckTuning>());
}

}  // namespace game
