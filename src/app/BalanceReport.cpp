#include "app/BalanceReport.h"

#include "economy/GameResourcesType.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "economy/ResourceSupplierType.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace app {

using game::GameResourcesType;
using game::MetricsEvent;

namespace {
// Events that mean the player got something new: a dead stretch is the time between two of them.
bool IsProgress(MetricsEvent e) {
    switch (e) {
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

BalanceReport::BalanceReport(game::IPlayerResourceService& resources, game::IExperienceService& experience, std::uint64_t seed)
    : _resources(resources), _experience(experience), _seed(seed) {
    _current.minute = 1;
    // Events carry lifetime totals; spent = received − balance.
    _lastMoneyReceived = _resources.GetTotalReceivedResourcesAmount(GameResourcesType::MONEY);
    _lastMoneySpent = _lastMoneyReceived - _resources.GetResourceAmount(GameResourcesType::MONEY);
    _appended = _resources.ResourceAppended.Subscribe([this](game::ResourceAmountChangedEventArgs e) { OnAppended(e); });
    _spent = _resources.ResourceSpent.Subscribe([this](game::ResourceAmountChangedEventArgs e) { OnSpent(e); });
    _sent =
        game::MetricsHub::Instance().Sent.Subscribe([this](MetricsEvent e, const game::MetricsProperties& p) { OnEvent(e, p); });
}

BalanceReport::~BalanceReport() {
    _resources.ResourceAppended.Unsubscribe(_appended);
    _resources.ResourceSpent.Unsubscribe(_spent);
    game::MetricsHub::Instance().Sent.Unsubscribe(_sent);
}

void BalanceReport::OnAppended(game::ResourceAmountChangedEventArgs e) {
    if (e.Type != GameResourcesType::MONEY) return;
    // The event carries the lifetime total: the difference is this append.
    double amount = e.CurrentValue - _lastMoneyReceived;
    _lastMoneyReceived = e.CurrentValue;
    _current.moneyEarned += amount;
    _current.earnedBy[std::string(game::ToString(e.SupplierType))] += amount;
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
    if (e == MetricsEvent::UPGRADE_TRUCK)
        if (auto it = p.find("type"); it != p.end()) ++_current.upgrades[it->second];
    if (e == MetricsEvent::LOCATION_OPEN)
        if (auto it = p.find("name"); it != p.end()) _current.locationsOpened.push_back(it->second);
    if (IsProgress(e)) _progressTimes.push_back(_now);
}

void BalanceReport::CloseMinute() {
    _current.money = _resources.GetResourceAmount(GameResourcesType::MONEY);
    _current.gold = _resources.GetResourceAmount(GameResourcesType::GOLD);
    _current.level = _experience.CurrentLevel();
    _current.experienceIntoLevel = _experience.GetReceivedExperienceForNextLevel();
    int next = _current.minute + 1;
    _minutes.push_back(std::move(_current));
    _current = Minute{};
    _current.minute = next;
}

void BalanceReport::Update(double gameSeconds) {
    _now = gameSeconds;
    while (_now >= _current.minute * 60.0) CloseMinute();
}

double BalanceReport::LongestDeadStretch(double gameSeconds) const {
    double longest = 0, last = 0;
    for (double t : _progressTimes) {
        longest = std::max(longest, t - last);
        last = t;
    }
    return std::max(longest, gameSeconds - last);
}

void BalanceReport::Write(const std::filesystem::path& file, double gameSeconds) {
    Update(gameSeconds);
    // A part-minute at the end counts as a minute of its own.
    if (gameSeconds > (_current.minute - 1) * 60.0 + 1e-6) CloseMinute();
    using nlohmann::json;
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
    json doc = {{"format", "junkhauler-balance-report"},
                {"seed", _seed},
                {"gameSeconds", gameSeconds},
                {"longestDeadStretchSeconds", LongestDeadStretch(gameSeconds)},
                {"progressTimes", progress},
                {"minutes", minutes}};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << doc.dump(1) << '\n';
    out.close();
    if (!out) throw std::runtime_error("cannot write the balance report " + file.string());
}

}  // namespace app
