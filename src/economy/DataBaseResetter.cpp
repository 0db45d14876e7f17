/*
 * Decides at construction whether the save must be wiped, using marks kept in the same store. A
 * first session sets all marks and wipes nothing; a later one wipes if the last listed cleaning
 * has not happened. Compensation is a separate step that the caller requests once a resource
 * service is available.
 */
#include "economy/DataBaseResetter.h"

#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"

namespace game {

DataBaseResetter::DataBaseCleaning::DataBaseCleaning(std::string appVersion, IDataProvider& dataProvider,
                                                     std::map<GameResourcesType, std::int64_t> compensation)
    : _appVersion(std::move(appVersion)), _dataProvider(&dataProvider), _compensation(std::move(compensation)) {}

bool DataBaseResetter::DataBaseCleaning::IsHappened() const {
    return _dataProvider->GetLong(HappenedKeyPrefix + _appVersion) == 1;
}
void DataBaseResetter::DataBaseCleaning::SetIsHappened(bool value) {
    _dataProvider->SetLong(HappenedKeyPrefix + _appVersion, value ? 1 : 0);
}
bool DataBaseResetter::DataBaseCleaning::IsCompensationIssued() const {
    return _dataProvider->GetLong(CompensationKeyPrefix + _appVersion) == 1;
}
void DataBaseResetter::DataBaseCleaning::SetIsCompensationIssued(bool value) {
    _dataProvider->SetLong(CompensationKeyPrefix + _appVersion, value ? 1 : 0);
}

void DataBaseResetter::DataBaseCleaning::Clean() {
    _dataProvider->AllClear();
    // The wipe deletes the first-session mark too. Put it back: this player is not new, and
    // without it the next start would count as a first session and mark the compensation as
    // issued without granting it (closing the game before the reset dialog lost the money).
    _dataProvider->SetLong(FirstSessionKey, 1);
    // Must follow the wipe, which would otherwise erase this mark and cause another wipe at the
    // next start. The compensation mark is left unset, so the payment still counts as owed.
    SetIsHappened(true);
    engine::Log::Info("[DataBaseResetter] Save wiped for version {}", _appVersion);
}

void DataBaseResetter::DataBaseCleaning::IssueCompensation(IPlayerResourceService& resources) {
    // The stored mark makes repeated calls harmless to the balance, also after a restart.
    if (IsCompensationIssued()) return;
    for (const auto& [type, amount] : _compensation)
        resources.AppendResource(type, static_cast<double>(amount), ResourceSupplierType::RESET_DB_COMPENSATION, true);
    SetIsCompensationIssued(true);
}

// _dataProvider is declared before _cleanings and so is initialized first, which GetAllCleanings
// relies on.
DataBaseResetter::DataBaseResetter(IDataProvider& dataProvider) : _dataProvider(dataProvider), _cleanings(GetAllCleanings()) {
    if (NeedToClean()) Clean();
}

std::vector<DataBaseResetter::DataBaseCleaning> DataBaseResetter::GetAllCleanings() {
    std::vector<DataBaseCleaning> all;
    // A newer cleaning belongs at the end, because the checks, the wipe and the compensation use
    // only back(). The list must never be empty, since back() would then be undefined.
    all.emplace_back("0.0.7", _dataProvider, std::map<GameResourcesType, std::int64_t>{{GameResourcesType::MONEY, 5000}});
    return all;
}

bool DataBaseResetter::IsFirstSession() const { return _dataProvider.GetLong(FirstSessionKey) != 1; }

// Not a pure query: the first call on a fresh store writes the marks, so later calls take the
// other branch and find the last cleaning done.
bool DataBaseResetter::NeedToClean() {
    if (IsFirstSession()) {
        _dataProvider.SetLong(FirstSessionKey, 1);
        SetAllCleaningsAsHappened();
        return false;
    }
    return !IsLastCleaningHappened();
}

bool DataBaseResetter::IsLastCleaningHappened() const { return _cleanings.back().IsHappened(); }

void DataBaseResetter::SetAllCleaningsAsHappened() {
    for (auto& c : _cleanings) {
        c.SetIsHappened(true);
        // Marking this too keeps a new player from being owed money for a wipe that never took
        // place.
        c.SetIsCompensationIssued(true);
    }
}

void DataBaseResetter::Clean() { _cleanings.back().Clean(); }

bool DataBaseResetter::NeedToIssueCompensation() const { return !_cleanings.back().IsCompensationIssued(); }

void DataBaseResetter::IssueCompensation(IPlayerResourceService& resources) { _cleanings.back().IssueCompensation(resources); }

}  // namespace game
