/*
 * Catalogue turns a piece of JSON into purchase definitions, FakeAds settles advert requests on
 * the spot, and PurchaseRig joins both to a store, a clock and an initialized controller. A test
 * that brings its own world and player can take the first two alone. Time stands still until a
 * test advances the clock.
 */
#pragma once
// Test rig for ads and purchases: a headless world on a manual UTC clock, an in-memory store,
// the real resource and experience services, a catalogue written in the test, and an ads
// service whose rewarded videos pay, fail or never answer as the test says.
#include "core/utils/ContentReader.h"
#include "economy/ExperienceData.h"
#include "economy/ExperienceService.h"
#include "economy/PlayerResourceService.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "monetization/IAdsService.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/PurchaseDataContainer.h"
#include "support/EconomyTestSupport.h"
#include "support/FakeDataProvider.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace money_test {

using namespace std::chrono;

// 2030-03-10 12:00:00 UTC.
inline engine::DateTime Noon() { return time_point_cast<milliseconds>(sys_days(year(2030) / March / 10) + hours(12)); }

// Answers before the call returns, so a test sees the result without running a frame. Nothing here
// updates last; a test that needs a recent advert sets it.
class FakeAds final : public game::IAdsService {
public:
    enum class Answer { Reward, Fail, Nothing };
    Answer answer = Answer::Reward;
    bool available = true;
    int requests = 0, interstitials = 0;
    engine::DateTime last = engine::DateTimeMin();

    engine::DateTime LastAdsPlayingTime() const override { return last; }
    // When unavailable it returns uncounted and calls nothing. Otherwise the callback matching the
    // answer is called unchecked, so it must not be empty.
    void PlayRewardVideo(std::function<void()> ok, std::function<void()> failed, game::VideoPlace) override {
        if (!available) return;
        ++requests;
        if (answer == Answer::Reward)
            ok();
        else if (answer == Answer::Fail)
            failed();
    }
    bool TryPlayInterstitialVideo() override {
        ++interstitials;
        return true;
    }
    bool IsRewardedVideoAvailable() const override { return available; }
};

// Expects objects separated by commas, without the surrounding brackets: {"ID": ...}, {"ID": ...}.
inline game::PurchaseDataContainer Catalogue(const std::string& purchasesJson) {
    game::ContentReader reader = game::ContentReader::FromText("{\"purchases\": [" + purchasesJson + "]}", "test");
    game::PurchaseDataContainer c = game::PurchaseDataContainer::Read(reader);
    return c;
}

// Declaration order is construction order: the store precedes the services built on it, and the
// controller comes last, so it is destroyed first.
struct PurchaseRig {
    test_support::FakeDataProvider save;
    engine::ManualClock clock{Noon()};
    game::PlayerResourceService resources{save};
    // Parentheses matter here: MinEntries entries of 100 each, whereas braces would make a list of
    // two numbers.
    game::ExperienceData expData{std::vector<std::int64_t>(game::ExperienceData::MinEntries, 100)};
    game::ExperienceService experience{save, expData};
    FakeAds ads;
    game::PurchaseDataContainer container;
    std::unique_ptr<game::PremPurchaseController> controller;

    explicit PurchaseRig(const std::string& purchasesJson) : container(Catalogue(purchasesJson)) {
        // Cleared before Initialize, so events from earlier tests vanish but those raised by
        // Initialize are kept.
        economy_test::HubRecorder().events.clear();
        controller = std::make_unique<game::PremPurchaseController>(save, container, ads, resources, clock);
        controller->Initialize();
    }
    // The id must be in the catalogue given to the rig, as the result is dereferenced unchecked.
    game::Purchase& Get(game::PurchaseId id) { return *controller->FindPurchase(id); }
    // Moves the clock only; no frame runs.
    void Advance(double seconds) { clock.AdvanceSeconds(seconds); }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (auto& e : economy_test::HubRecorder().events) out.push_back(e.name);
        return out;
    }
};

}  // namespace money_test
