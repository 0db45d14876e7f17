/*
 * Builds a per-minute timeline of one game run from what the game announces, and saves it as JSON.
 * Subscriptions made in the constructor feed money changes and reported events into the running
 * minute, while Update moves the clock and files finished minutes away in order. Balances and
 * level are sampled only when a minute closes; earnings, spending and counts pile up in between.
 * Write brings the clock to the end, closes a started minute and puts out everything gathered, so
 * it belongs after the last event of the run.
 */
#include "app/BalanceReport.h"

#include "economy/GameResourcesType.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "economy/ResourceSupplierType.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/Purchase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace app {

using game::GameResourcesType;
using game::MetricsEvent;

namespace {
// Events that mean the player got something new or reached a goal: a dead stretch is the time
// between two of them.
bool IsProgress(MetricsEvent e) {
    // Whatever falls to the default is still counted by name in OnEvent, but it does not end a
    // dead stretch.
    switch (e) {
        case MetricsEvent::TASK_GLOBAL_COMPLETE:
        case MetricsEvent::UPGRADE_TRUCK:
        case MetricsEvent::LOCATION_OPEN:
        case MetricsEvent::SPAWNER_OPEN:
        case MetricsEvent::SPAWNER_UPGRADE:
        case MetricsEvent::SHOP_PURCHASED:
            return true;
        default:
            return false;
    }
}
}  // namespace

BalanceReport::BalanceReport(game::IPlayerResourceService& resources, game::IExperienceService& experience, std::uint64_t seed,
                             game::PremPurchaseController* purchases)
    : _resources(resources),
      _experience(experience),
      _seed(seed),
      _purchases(purchases),
      _heard([this](MetricsEvent e, const game::MetricsProperties& p) { OnEvent(e, p); }) {
    // Minutes count from 1, so minute * 60 is the second at which the running one ends. With the
    // struct's default of 0, the first Update would close an empty minute at once.
    _current.minute = 1;
    // Events carry lifetime totals; spent = received − balance.
    _lastMoneyReceived = _resources.GetTotalReceivedResourcesAmount(GameResourcesType::MONEY);
    // Starting totals keep earlier play out of the report: with 500 received and 120 in hand, 380
    // was spent before, so a first spend event carrying 400 counts as 20.
    _lastMoneySpent = _lastMoneyReceived - _resources.GetResourceAmount(GameResourcesType::MONEY);
    _appended = _resources.ResourceAppended.Subscribe([this](game::ResourceAmountChangedEventArgs e) { OnAppended(e); });
    _spent = _resources.ResourceSpent.Subscribe([this](game::ResourceAmountChangedEventArgs e) { OnSpent(e); });
    // A purchase is announced after its content paid out: the shop's last payment moves under its id.
    if (_purchases)
        _bought = _purchases->PurchaseBought.Subscribe([this](game::Purchase& p) {
            // Nothing to move when the purchase paid no money, or when another money payment or a
            // minute's end came between payout and announcement.
            if (_unattributed <= 0) return;
            // Only the breakdown shifts; moneyEarned already holds the amount. With 500 under
            // PREM_SHOP and a last payment of 200, 300 stays there and 200 goes to the purchase's
            // id.
            _current.earnedBy["PREM_SHOP"] -= _unattributed;
            // Subtracting doubles can leave a tiny remainder, so anything under half a unit counts
            // as empty and the entry goes.
            if (_current.earnedBy["PREM_SHOP"] < 0.5) _current.earnedBy.erase("PREM_SHOP");
            _current.earnedBy[std::string(game::ToString(p.Id()))] += _unattributed;
            // Cleared so that a second announcement cannot move the same payment again.
            _unattributed = 0;
        });
}

// The handlers capture this, so they must be gone before the object is. It also means the resource
// service, and the purchase controller if one was given, have to outlive the report.
BalanceReport::~BalanceReport() {
    _resources.ResourceAppended.Unsubscribe(_appended);
    _resources.ResourceSpent.Unsubscribe(_spent);
    if (_purchases) _purchases->PurchaseBought.Unsubscribe(_bought);
}

void BalanceReport::OnAppended(game::ResourceAmountChangedEventArgs e) {
    if (e.Type != GameResourcesType::MONEY) return;
    // The event carries the lifetime total: the difference is this append.
    double amount = e.CurrentValue - _lastMoneyReceived;
    // Must follow the subtraction: a total going from 1000 to 1250 is an append of 250, and 1250
    // is the base for the next one.
    _lastMoneyReceived = e.CurrentValue;
    _current.moneyEarned += amount;
    // Any other money payment resets this to 0, so a later purchase cannot claim money the shop
    // did not pay. Gold returned earlier and leaves it alone.
    _unattributed = e.SupplierType == game::ResourceSupplierType::PREM_SHOP ? amount : 0;
    _current.earnedBy[std::string(game::ToString(e.SupplierType))] += amount;
    // One sale payment is one load, whichever of the two ways it was sold.
    if (e.SupplierType == game::ResourceSupplierType::EXCHANGER_TRASH_SELL ||
        e.SupplierType == game::ResourceSupplierType::HOT_BUTTON_TRASH_SELL)
        ++_current.loadsSold;
}

void BalanceReport::OnSpent(game::ResourceAmountChangedEventArgs e) {
    if (e.Type != GameResourcesType::MONEY) return;
    _current.moneySpent += e.CurrentValue - _lastMoneySpent;
    _lastMoneySpent = e.CurrentValue;
}

void BalanceReport::OnEvent(MetricsEvent e, const game::MetricsProperties& p) {
    ++_current.events[std::string(game::ToEventName(e))];
    // An event without the property still counts by name; only the split by characteristic misses
    // it.
    if (e == MetricsEvent::UPGRADE_TRUCK)
        if (auto it = p.find("type"); it != p.end()) ++_current.upgrades[it->second];
    if (e == MetricsEvent::LOCATION_OPEN)
        // Announced again at each level change until the place is visited: counted once.
        if (auto it = p.find("name"); it != p.end() && _placesSeen.insert(it->second).second)
            _current.locationsOpened.push_back(it->second);
    // Stamped with the time of the last Update, so events between two updates share one time.
    if (IsProgress(e)) _progressTimes.push_back(_now);
    if (e == MetricsEvent::UPGRADE_TRUCK) _upgradeTimes.push_back(_now);
}

void BalanceReport::CloseMinute() {
    _current.money = _resources.GetResourceAmount(GameResourcesType::MONEY);
    _current.gold = _resources.GetResourceAmount(GameResourcesType::GOLD);
    _current.level = _experience.CurrentLevel();
    _current.experienceIntoLevel = _experience.GetReceivedExperienceForNextLevel();
    // A payment from the closed minute cannot be moved any more: the new minute's earnedBy does
    // not contain it, and the subtraction would go negative.
    _unattributed = 0;
    int next = _current.minute + 1;
    _minutes.push_back(std::move(_current));
    // A moved-from Minute has unspecified contents, so a new one is assigned before the next event
    // adds to it.
    _current = Minute{};
    _current.minute = next;
}

void BalanceReport::Update(double gameSeconds) {
    // The loop lets one call pass several minutes. A jump from 50 to 190 closes minutes 1, 2 and
    // 3; what was gathered lands in minute 1, the other two show no earnings, and minute 4 runs
    // on.
    _now = gameSeconds;
    while (_now >= _current.minute * 60.0) CloseMinute();
}

double BalanceReport::LongestDeadStretch(double gameSeconds) const {
    auto [from, to] = LongestDeadStretchSpan(gameSeconds);
    return to - from;
}

// Walks the gaps between progress times, starting from second 0. Progress at 40, 100 and 130 with
// the end at 250 gives gaps of 40, 60, 30 and 120, so the answer is {130, 250}. Of equal gaps the
// earliest wins, and a run without progress is one whole stretch.
std::pair<double, double> BalanceReport::LongestDeadStretchSpan(double gameSeconds) const {
    std::pair<double, double> span{0, 0};
    double last = 0;
    for (double t : _progressTimes) {
        if (t - last > span.second - span.first) span = {last, t};
        last = t;
    }
    // The time since the last progress counts too, though no event ends it.
    if (gameSeconds - last > span.second - span.first) span = {last, gameSeconds};
    return span;
}

void BalanceReport::Write(const std::filesystem::path& file, double gameSeconds, const std::map<std::string, int>& counts) {
    // Full minutes go first: at 150 seconds this closes minutes 1 and 2, and the check below then
    // closes minute 3. At exactly 120 nothing is left over, and the small tolerance keeps rounding
    // from adding an empty minute.
    Update(gameSeconds);
    // A part-minute at the end counts as a minute of its own.
    if (gameSeconds > (_current.minute - 1) * 60.0 + 1e-6) CloseMinute();
    using nlohmann::json;
    // An explicit array, so a run with no entries writes [] and not null.
    json minutes = json::array();
    for (const Minute& m : _minutes) {
        minutes.push_back({{"minute", m.minute},
                           {"moneyEarned", m.moneyEarned},
                           {"moneySpent", m.moneySpent},
                           {"money", m.money},
                           {"gold", m.gold},
                           {"level", m.level},
                           {"experienceIntoLevel", m.experienceIntoLevel},
                           {"loadsSold", m.loadsSold},
                           {"upgrades", m.upgrades},
                           {"locationsOpened", m.locationsOpened},
                           {"events", m.events},
                           {"earnedBy", m.earnedBy}});
    }
    json progress = json::array();
    for (double t : _progressTimes) progress.push_back(t);
    json upgrades = json::array();
    for (double t : _upgradeTimes) upgrades.push_back(t);
    const auto [deadFrom, deadTo] = LongestDeadStretchSpan(gameSeconds);
    json doc = {{"format", "junkhauler-balance-report"},
                {"seed", _seed},
                {"gameSeconds", gameSeconds},
                {"longestDeadStretchSeconds", deadTo - deadFrom},
                {"longestDeadStretch", {{"from", deadFrom}, {"to", deadTo}}},
                {"counts", counts},
                {"progressTimes", progress},
                {"upgradeTimes", upgrades},
                {"minutes", minutes}};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << doc.dump(1) << '\n';
    // Closing flushes the buffer, so the test after it catches a full disk as well as a file that
    // never opened.
    out.close();
    if (!out) throw std::runtime_error("cannot write the balance report " + file.string());
}

}  // namespace app
