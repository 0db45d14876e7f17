/*
 * Holds two fixed lists of effect and sound names that code requests, and checks them against the
 * assets. Presets are looked up in a preset table loaded into a temporary world, while sounds are
 * looked up as recipe files on disk. Each name carries a description of who asks for it, so a
 * problem line can point to the user.
 */
#include "boot/CodeAssetNames.h"

#include "bots/TruckBotFactory.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/scene/World.h"
#include "truck/TruckEffects.h"
#include "truck/TruckSoundsController.h"
#include "world/HealthOperator.h"

namespace game {

// Built on the first call and shared by later ones, so the returned reference stays valid. Names
// written as literals must be kept in step by hand with the code that asks for them; those given
// as constants follow a change of value.
const std::vector<CodeAssetName>& ParticlePresetsAskedByCode() {
    static const std::vector<CodeAssetName> names = {
        {TruckSpeedLinesPreset, "the truck's speed lines"},
        {TruckSparksPreset, "the truck's sparks"},
        {"TruckDriftSmoke", "the truck models' drift smoke"},
        {"TruckAppearingDust", "the truck models' landing dust"},
        {BotExplosionPreset, "a truck bot's explosion"},
        {HealthOperator::DefaultEffectPreset, "the repair zone's heal burst"},
        {"TrashCollectingSwirl", "the collecting effect"},
        {"TrashCollectedBurst", "the collecting effect"},
        {"TrashGoldSparkle", "the gold trash models"},
        {"CollectPuff", "the moment effects"},
        {"SaleFlash", "the moment effects"},
        {"SaleCoins", "the moment effects"},
        {"UpgradeSparkle", "the moment effects"},
        {"UpgradeRing", "the moment effects"},
        {"LevelUpPillar", "the moment effects"},
        {"LevelUpConfettiRed", "the moment effects"},
        {"LevelUpConfettiBlue", "the moment effects"},
        {"LevelUpConfettiGreen", "the moment effects"},
    };
    return names;
}

const std::vector<CodeAssetName>& SoundsAskedByCode() {
    static const std::vector<CodeAssetName> names = {
        {TruckSoundsController::DefaultMotorClip, "the truck's motor"},
        {TruckSoundsController::DefaultDriftClip, "the truck's drift"},
        {TruckSoundsController::DefaultExplosionClip, "the truck's explosion"},
        {"collect", "a piece landing in the truck, and the trash's own sound"},
        {"coin", "a coin landing on the counter"},
        {"sell", "a sale at the exchanger"},
        {"ad_jingle", "the local test adverts"},
    };
    return names;
}

void CheckCodeAssetNames(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // The preset table belongs to a world, so a throwaway one is made to load the file without
    // touching a running game.
    engine::World scratch;
    engine::ParticlePresets& presets = engine::ParticlePresets::Of(scratch);
    // A broken file's own problems are reported by the presets check; only names are looked at here.
    presets.Load(assetsDir / engine::ParticlePresets::FileName);
    for (const CodeAssetName& n : ParticlePresetsAskedByCode())
        if (!presets.Has(n.name))
            problems.push_back(std::string(engine::ParticlePresets::FileName) + ": " + n.name + ": no such preset; needed by " +
                               n.askedBy);
    // Passing an error code keeps the file test from throwing; a path that cannot be examined then
    // counts as missing. For "coin" the file tested is audio/coin.json under the assets folder.
    std::error_code ec;
    for (const CodeAssetName& n : SoundsAskedByCode())
        if (!std::filesystem::is_regular_file(assetsDir / "audio" / (n.name + ".json"), ec))
            problems.push_back("audio/" + n.name + ".json: no such sound recipe; needed by " + n.askedBy);
}

}  // namespace game
