#pragma once
// DataBaseResetter: wipes the save once when a new version can no longer read old progress, and
// remembers whether the player's compensation for it is still owed. Built before any other
// service reads the store.
#include "core/save/IDataProvider.h"
#include "economy/GameResourcesType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

class IPlayerResourceService;

class DataBaseResetter {
public:
    static constexpr const char* FirstSessionKey = "IS_FIRST_SESSION";

    // One wipe: its version label, and what the player gets for it.
    class DataBaseCleaning {
    public:
        static constexpr const char* HappenedKeyPrefix = "DBResetter.";
        static constexpr const char* CompensationKeyPrefix = "DBResetter.Compensation";

        DataBaseCleaning(std::string appVersion, IDataProvider& dataProvider,
                         std::map<GameResourcesType, std::int64_t> compensation);

        const std::string& AppVersion() const { return _appVersion; }
        const std::map<GameResourcesType, std::int64_t>& Compensation() const { return _compensation; }
        bool IsHappened() const;
        void SetIsHappened(bool value);
        bool IsCompensationIssued() const;
        void SetIsCompensationIssued(bool value);

        void Clean();
        // Grants the compensation once (supplier RESET_DB_COMPENSATION, views updated).
        void IssueCompensation(IPlayerResourceService& resources);

    private:
        std::string _appVersion;
        IDataProvider* _dataProvider;
        std::map<GameResourcesType, std::int64_t> _compensation;
    };

    // Applies a pending wipe at once.
    explicit DataBaseResetter(IDataProvider& dataProvider);

    bool NeedToIssueCompensation() const;
    void IssueCompensation(IPlayerResourceService& resources);
    void Clean();
    std::vector<DataBaseCleaning> GetAllCleanings();
    // Marks a fresh installation's first session (nothing to wipe) as a side effect.
    bool NeedToClean();
    bool IsLastCleaningHappened() const;
    bool IsFirstSession() const;
    void SetAllCleaningsAsHappened();

private:
    IDataProvider& _dataProvider;
    std::vector<DataBaseCleaning> _cleanings;  // oldest first; only the last is performed
};

}  // namespace game
