#pragma once
// TruckTuning: the feel and look of the player's truck that is neither driving nor models
// (assets/truck/truck.json): its sounds, the model swap, the body roll, the pointers, the
// collector's disc and the wreck. One per world, the built-in values until the player's installer
// loads the file; every field is required and has a range.
#include "core/utils/ContentReader.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Math.h"

#include <filesystem>

namespace engine {
class World;
}

namespace game {

struct TruckTuning {
    static constexpr const char* FileName = "truck/truck.json";  // under the assets folder

    struct SoundSettings {
        float MinEnginePitch = 1.0f;  // at rest
        float MaxEnginePitch = 1.5f;  // at top speed
        float EngineMaxVolume = 0.2f;
        float SpatialBlend = 1.0f;    // 0 flat, 1 fully 3-D
        float MaxDriftVolume = 0.1f;  // at a full drift
        float ExplosionPitch = 0.4f;
        float EngineFadeIn = 1.0f;   // seconds
        float EngineFadeOut = 0.5f;  // seconds, when the truck is wrecked
        float PeakSpeed = 0.95f;     // normalised speed from which the pitch follows the curve below
        // At top speed the motor labours a little: a slow wobble just under the highest pitch
        // (times in seconds, looped; values 0..1 of the pitch range).
        engine::AnimationCurve PitchOnPeak{{{0.0f, 0.9f}, {0.6f, 1.0f}, {1.1f, 0.94f}, {1.7f, 1.0f}, {2.4f, 0.9f}}};
    } Sounds;

    // A new model drops in from above while the old one sinks away (metres, seconds).
    struct ModelSwapSettings {
        float DropHeight = 50;
        float DropFastPart = 45;
        float DropFastDuration = 0.7f;
        float DropBounceDuration = 0.3f;
        float OldModelDelay = 0.75f;
        float OldModelSink = 10;
        float OldModelSinkDuration = 0.2f;
    } ModelSwap;

    // The body's lean into turns.
    struct RollSettings {
        float FullRollSpeed = 25;       // m/s: full lean from this speed
        float FullRollAngle = 45;       // degrees of steering for a full lean
        float Smoothing = 0.1f;         // share of the gap closed per update
        float SettleTolerance = 0.05f;  // share of the roll range counted as settled
    } Roll;

    struct PointerSettings {
        float TrashPointerHeight = 10;           // metres above the trash
        float TrashPointerScaleDuration = 0.5f;  // seconds
        float HomeHideDistance = 30;             // metres: the home pointer hides this near home
        float ArrowMinHeight = 2;                // metres: the navigation arrow never goes lower
        float ArrowScaleDuration = 0.2f;         // seconds
        engine::Color ArrowColor = engine::Color::Hex(0x39d353);
        engine::Color TrashPointerColor = engine::Color::Hex(0xffd23f);
    } Pointers;

    struct NavigationSettings {
        float TrashSearchRadius = 50;      // metres around the truck
        float TrashSearchInterval = 0.2f;  // seconds between searches
    } Navigation;

    struct CollectorSettings {
        float RadiusViewAlpha = 0.4f;                        // the collecting disc while it shows
        engine::Color RadiusViewColor{0.3f, 0.9f, 0.4f, 1};  // its alpha is RadiusViewAlpha
        double InstantCleanTimeBonus = 0.5;                  // seconds added to each piece the instant clean collects
    } Collector;

    struct EffectSettings {
        float SpeedLinesFrom = 0.8f;  // normalised speed above which the speed lines stream
        float ShieldFade = 0.5f;      // seconds of the shield's fade in and out
    } Effects;

    // The sci-fi truck's scanner beams.
    struct ScannerSettings {
        engine::Color BeamColor{0.3f, 0.95f, 1.0f, 0.55f};
        engine::Color BeamEmission{0.2f, 0.8f, 1.0f};
    } Scanner;

    float WreckDelay = 2.0f;  // seconds of wreck before the truck counts as died

    // Every field required, each in its range; problems are recorded with their paths.
    static TruckTuning Read(ContentReader& reader);
    // Throws ContentError listing every problem.
    static TruckTuning Load(const std::filesystem::path& file);

    // The world's tuning: the built-in values until something assigns the loaded ones.
    static TruckTuning& Of(engine::World& world);
};

}  // namespace game
