/*
 * Checks sound from the bottom up: decibel mapping and mixer groups, then clips synthesised from
 * JSON recipes, then sources played in a World, then the clip cache on disk. The tests with a
 * World get their AudioSystem through AudioSystem::Of, and RunFrames moves playback on by
 * simulated time. Without a device the result is read from IsPlaying, Time and LastPeak; the cache
 * test also attaches a device and pulls samples itself with Mix. Clips and sources are reached by
 * pointer or reference, so their World has to outlive each use.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace engine;

TEST(AudioMixer, DecibelMappingAndParameters) {
    struct Case {
        float db;
        float linear;
    };
    // The mapping is 10^(dB/20): -20 dB gives 0.1 and -6.0206 dB gives one half. From -80 dB down
    // the result is silence.
    const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-80, 0}, {-120, 0}};
    for (const Case& c : cases) EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.linear, 1e-4f) << c.db;
    // A plain logarithm of 0 would be minus infinity; the mapping stops at the -80 dB floor
    // instead.
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDb(0), -80);
    EXPECT_NEAR(AudioMixer::LinearToDb(0.1f), -20, 1e-4f);

    AudioMixer mixer;
    for (const char* p : {"EffectsVolume", "UIVolume", "MusicVolume"}) {
        float db = 1;
        ASSERT_TRUE(mixer.GetFloat(p, db)) << p;
        EXPECT_FLOAT_EQ(db, 0);
    }
    // The game writes lerp(-80, 0, v): 0.5 -> -40 dB, a hundredth of the amplitude.
    ASSERT_TRUE(mixer.SetFloat("EffectsVolume", -40));
    // at(0) throws when no group matches, so a lost group fails the test instead of indexing an
    // empty vector.
    AudioMixerGroup* effects = mixer.FindMatchingGroups("Effects").at(0);
    EXPECT_EQ(effects->Name(), "Effects");
    EXPECT_NEAR(effects->Gain(), 0.01f, 1e-5f);
    mixer.SetFloat("MasterVolume", -80);
    // A group's gain includes the master's: Effects itself still stands at -40 dB. The zero must
    // be exact, since a master gain of 0.0001 would leave 0.01 * 0.0001 = 0.000001.
    EXPECT_FLOAT_EQ(effects->Gain(), 0);
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
    mixer.SetFloat("UIVolume", 500);  // clamped to the mixer's ceiling
    float db = 0;
    mixer.GetFloat("UIVolume", db);
    EXPECT_FLOAT_EQ(db, AudioMixer::kMaxDb);
    EXPECT_EQ(mixer.FindMatchingGroups("Master/Music").size(), 1u);
}

TEST(AudioClip, RecipesSynthesiseAndRejectBadFields) {
    const auto clip = AudioClip::FromRecipe("beep", nlohmann::json::parse(R"({
        "duration": 0.1,
        "layers": [{"wave": "sine", "frequency": 1000, "frequencyEnd": 500,
                    "envelope": {"attack": 0.01, "release": 0.02}}]})"));
    // 0.1 s at 44100 samples per second makes 4410 samples.
    EXPECT_EQ(clip.SampleCount(), 4410);
    float peak = 0;
    for (float s : clip.Samples()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(std::abs(clip.Samples().front()), 0.01f);  // the attack starts from silence

    // Each bad recipe is paired with the JSON path its error has to name. A misspelt key such as
    // "volum" is an error too, not a field to be skipped.
    struct Bad {
        const char* json;
        const char* where;
    };
    const Bad bad[] = {
        {R"({"layers": [{"wave": "sine", "frequency": 1}]})", "$.duration"},
        {R"({"duration": 1, "layers": [{"wave": "hum", "frequency": 1}]})", "$.layers[0].wave"},
        {R"({"duration": 1, "layers": [{"wave": "sine", "frequency": 1, "volum": 1}]})", "$.layers[0].volum"},
        {R"({"duration": 1, "layers": [{"wave": "sine", "frequency": -5}]})", "$.layers[0].frequency"},
        {R"({"duration": 1, "layers": []})", "$.layers"},
    };
    for (const Bad& b : bad) {
        try {
            AudioClip::FromRecipe("x", nlohmann::json::parse(b.json));
            // Reached only when the bad recipe was accepted; without this line such a recipe would
            // pass unnoticed.
            ADD_FAILURE() << b.json;
        } catch (const std::invalid_argument& e) {
            // The path is searched for as a substring, so the wording around it may change freely.
            EXPECT_NE(std::string(e.what()).find(b.where), std::string::npos) << e.what();
        }
    }
}

TEST(AudioClip, ShippedRecipesAllLoad) {
    const char* assets = std::getenv("JH_ASSETS");
    // JH_SOURCE_DIR is joined to "/assets" by the preprocessor's literal concatenation, so it has
    // to be defined as a quoted string.
    const std::filesystem::path dir = std::filesystem::path(assets ? assets : JH_SOURCE_DIR "/assets") / "audio";
    World world;
    auto& audio = AudioSystem::Of(world);
    // The error count belongs to the whole process, so it is compared with its value before
    // loading, not with 0.
    const int errors = Log::ErrorCount();
    const int loaded = audio.LoadClips(dir);
    EXPECT_EQ(Log::ErrorCount(), errors) << Log::LastError();
    for (const char* name :
         {"click", "collect", "coin", "sell", "upgrade", "engine_loop", "drift", "explosion", "damage", "level_up", "music_loop"})
        EXPECT_NE(audio.Clip(name), nullptr) << name;
    // A lower bound, so that new recipes can be added to the folder without touching this test.
    EXPECT_GE(loaded, 11);
}

TEST(AudioSource, PlaysHeadlessThroughItsGroupAndEnds) {
    World world;
    auto& audio = AudioSystem::Of(world);
    // With every sample at 0.5, the mixed peak shows the group's gain directly: 0.5 at 0 dB, 0.25
    // at half gain.
    const AudioClip& clip = audio.AddClip(AudioClip("tone", std::vector<float>(4410, 0.5f)));  // 0.1 s
    GameObject& o = world.CreateObject("speaker");
    auto& src = o.AddComponent<AudioSource>();
    src.SetClip(&clip);
    src.SetOutputAudioMixerGroup(audio.Mixer().FindGroup("UI"));
    EXPECT_FALSE(src.IsPlaying());
    src.Play();
    EXPECT_TRUE(src.IsPlaying());
    world.RunFrames(3);  // 0.05 s
    EXPECT_TRUE(src.IsPlaying());
    EXPECT_NEAR(src.Time(), 0.05f, 0.002f);
    EXPECT_NEAR(audio.LastPeak(), 0.5f, 1e-4f);

    audio.Mixer().SetFloat("UIVolume", -6.0206f);
    world.RunFrames(1);
    EXPECT_NEAR(audio.LastPeak(), 0.25f, 1e-3f);
    // Eight frames at 60 per second have now run, about 0.133 s, which is past the end of the 0.1
    // s clip.
    world.RunFrames(4);
    EXPECT_FALSE(src.IsPlaying());

    // At pitch 2 the clip lasts only 0.05 s, or three frames, so still playing after twelve frames
    // proves the loop.
    src.SetLoop(true);
    src.SetPitch(2);
    src.Play();
    world.RunFrames(12);  // 0.2 s at double speed = four passes
    EXPECT_TRUE(src.IsPlaying());
    o.SetActive(false);  // disabling stops it
    EXPECT_FALSE(src.IsPlaying());
    // src dangles from here on; only the audio system may be asked.
    world.DestroyImmediate(o);
    world.RunFrames(1);  // the mixer no longer sees the destroyed source
    EXPECT_FLOAT_EQ(audio.LastPeak(), 0);
}

TEST(AudioClipCache, ClipsAreMadeOnFirstUseKeptByRecipeAndRebuiltWhenDamaged) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "jh_clip_cache_test";
    // An ASSERT that fails returns before the removal at the end, so leftovers of an earlier run
    // are cleared here first.
    std::filesystem::remove_all(root);
    const std::filesystem::path recipes = root / "recipes", cache = root / "cache";
    std::filesystem::create_directories(recipes);
    const char* recipe =
        R"({"duration": 0.05, "layers": [{"wave": "noise", "lowpass": 3000}, {"wave": "sine", "frequency": 330}]})";
    std::ofstream(recipes / "hiss.json") << recipe;
    // The reference is synthesised directly, past the cache. Comparing it exactly later on
    // requires the noise layer to give the same samples each time the recipe is synthesised.
    const std::vector<float> expected = AudioClip::FromRecipe("hiss", nlohmann::json::parse(recipe)).Samples();
    auto cachedFiles = [&] {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // The cache folder may not exist yet; with an error code the iterator then is simply empty
        // instead of throwing.
        for (const auto& f : std::filesystem::directory_iterator(cache, ec)) files.push_back(f.path());
        return files;
    };
    // Each call acts as a new start of the program: a fresh World with nothing in memory, sharing
    // only the folder on disk. The cache is set before the clips are loaded, and the World is
    // returned because the clips live no longer than it does.
    auto load = [&] {
        auto world = std::make_unique<World>();
        AudioSystem& audio = AudioSystem::Of(*world);
        audio.SetClipCache(cache);
        EXPECT_EQ(audio.LoadClips(recipes), 1);
        return world;
    };

    auto first = load();
    EXPECT_TRUE(cachedFiles().empty());  // loading only checks the recipe
    const AudioClip* clip = AudioSystem::Of(*first).Clip("hiss");
    ASSERT_NE(clip, nullptr);
    // The length is known from the recipe before any synthesis: 0.05 s * 44100 = 2205 samples.
    EXPECT_EQ(clip->SampleCount(), static_cast<int>(expected.size()));
    // Played without a device it runs its length and ends, and no sample is ever made.
    auto& src = first->CreateObject("speaker").AddComponent<AudioSource>();
    src.SetClip(clip);
    src.Play();
    first->RunFrames(2);
    EXPECT_TRUE(src.IsPlaying());
    first->RunFrames(3);
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_FALSE(clip->HasSamples());
    EXPECT_TRUE(cachedFiles().empty());
    // This call to Samples() is what makes the clip and writes its cache file, so the checks that
    // nothing exists yet have to come before it.
    EXPECT_EQ(clip->Samples(), expected);
    ASSERT_EQ(cachedFiles().size(), 1u);
    const std::filesystem::path file = cachedFiles().front();
    const auto size = std::filesystem::file_size(file);

    // Damaged in three ways: every one is ignored, synthesised again and written anew.
    const std::vector<std::function<void()>> damage = {
        [&] { std::filesystem::resize_file(file, size / 2); },
        [&] {
            // Opening for both in and out keeps the contents, where a plain ofstream would empty
            // the file. The length stays the same, so a length check alone could not notice this
            // damage.
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(static_cast<std::streamoff>(size - 3));
            f.put('\x7f');
        },
        [&] { std::ofstream(file, std::ios::trunc) << "not a clip"; },
    };
    // Each round damages the file which the round before has rewritten, so the order of the checks
    // matters: Samples() triggers the repair, and only then is the size compared.
    for (std::size_t i = 0; i < damage.size(); ++i) {
        damage[i]();
        auto again = load();
        const AudioClip* c = AudioSystem::Of(*again).Clip("hiss");
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->Samples(), expected) << i;
        EXPECT_EQ(std::filesystem::file_size(file), size) << i;
    }
    // An intact file is what the next run plays: read, not written again.
    const auto written = std::filesystem::last_write_time(file);
    // Setting the time back an hour makes a rewrite visible even where file times are coarse.
    std::filesystem::last_write_time(file, written - std::chrono::hours(1));
    auto warm = load();
    EXPECT_EQ(AudioSystem::Of(*warm).Clip("hiss")->Samples(), expected);
    EXPECT_EQ(std::filesystem::last_write_time(file), written - std::chrono::hours(1));
    EXPECT_EQ(AudioSystem::Of(*warm).Clip("missing"), nullptr);

    // With a device, a source playing a clip not yet made is heard from the device's first pull,
    // whether it started before the device came or after.
    for (bool playFirst : {true, false}) {
        auto live = load();
        AudioSystem& audio = AudioSystem::Of(*live);
        auto& speaker = live->CreateObject("speaker").AddComponent<AudioSource>();
        speaker.SetClip(audio.Clip("hiss"));
        if (playFirst) speaker.Play();
        audio.AttachDevice(AudioClip::kSampleRate, 2);
        if (!playFirst) speaker.Play();
        // Room for 256 stereo frames, 512 floats, or about 6 ms of sound.
        std::vector<float> out(2 * 256, 0.0f);
        audio.Mix(out.data(), 256, 2);
        float peak = 0;
        for (float x : out) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 0.05f) << playFirst;
    }
    std::filesystem::remove_all(root);
}
