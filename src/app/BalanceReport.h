#pragma once
// BalanceReport: a headless autoplay run as a timeline per game minute — money earned and spent,
// level and experience, upgrades by characteristic, locations and spawner units opened, loads sold,
// and every other reported game event counted by name (tasks, quests, bonuses, purchases) — plus
// the longest stretch with no purchase and no unlock. Written as JSON for tools/balance-report.
#include "analytics/MetricsHub.h"
#include "boot/AnalyticsListeners.h"
#include "economy/ResourceAmountChangedEventArgs.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
class PremPurchaseController;
class IPlayerResourceService;
class IExperienceService;
}  // namespace game

namespace app {

class BalanceReport {
public:
    struct Minute {
        int minute = 0;  // 1 for the first game minute
        double moneyEarned = 0, moneySpent = 0, money = 0, gold = 0;
        int level = 0;
        std::int64_t experienceIntoLevel = 0;
        int loadsSold = 0;
        std::map<std::string, int> upgrades;       // characteristic → upgrades bought this minute
        std::vector<std::string> locationsOpened;  // this minute, each place once a run
        std::map<std::string, int> events;         // reported event name → count this minute
        // Money supplier → amount this minute; money a purchase pays out (a bonus reward, a gold
        // pack) is filed under the purchase's id instead of the shop.
        std::map<std::string, double> earnedBy;
    };

    // `purchases` (optional) tells which purchase paid the money the shop hands out.
    BalanceReport(game::IPlayerResourceService& resources, game::IExperienceService& experience, std::uint64_t seed,
                  game::PremPurchaseController* purchases = nullptr);
    ~BalanceReport();
    BalanceReport(const BalanceReport&) = delete;
    BalanceReport& operator=(const BalanceReport&) = delete;

    // Called once a frame with the game time since the report started; closes each minute passed.
    void Update(double gameSeconds);
    // Closes the running minute and writes the report; throws std::runtime_error when it cannot.
    // `counts` are whole-run figures written as they are (stalls, windows left open).
    void Write(const std::filesystem::path& file, double gameSeconds, const std::map<std::string, int>& counts = {});

    const std::vector<Minute>& Minutes() const { return _minutes; }
    // The longest stretch (game seconds) with no purchase, upgrade or unlock, up to `gameSeconds`.
    double LongestDeadStretch(double gameSeconds) const;
    // Where it lies: [from, to] in game seconds.
    std::pair<double, double> LongestDeadStretchSpan(double gameSeconds) const;

private:
    void OnAppended(game::ResourceAmountChangedEventArgs e);
    void OnSpent(game::ResourceAmountChangedEventArgs e);
    void OnEvent(game::MetricsEvent e, const game::MetricsProperties& p);
    void CloseMinute();

    game::IPlayerResourceService& _resources;
    game::IExperienceService& _experience;
    std::uint64_t _seed;
    double _now = 0;
    Minute _current;
    std::vector<Minute> _minutes;
    std::vector<double> _progressTimes;  // purchases, upgrades, unlocks and task goals, in game seconds
    std::vector<double> _upgradeTimes;   // every upgrade, in game seconds
    double _lastMoneyReceived = 0, _lastMoneySpent = 0;
    game::PremPurchaseController* _purchases = nullptr;
    double _unattributed = 0;  // the shop's last payment, until its purchase is announced
    std::set<std::string> _placesSeen;
    engine::EventToken _appended = 0, _spent = 0, _bought = 0;
    // The game events, by the names analytics reports them under.
    game::AnalyticsListeners _heard;
};

}  // namespace app
