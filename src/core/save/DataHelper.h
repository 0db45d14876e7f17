#pragma once
// DataHelper: the single store of player progress — every record in memory, every read from
// memory with its hash checked, every change written behind through the data container.
#include "core/save/CorruptedValueError.h"
#include "core/save/IDataContainer.h"
#include "core/save/IDataProvider.h"
#include "core/save/Md5.h"
#include "core/save/RecordVerdict.h"
#include "core/save/SqlManager.h"
#include "core/save/ValueRanges.h"
#include "engine/base/Math.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace game {

// Whether this run's progress reaches the disk.
enum class SaveState {
    Kept = 0,          // written behind as usual
    WriteFailing = 1,  // the last write failed (full disk, I/O); changes wait and are retried
    ReadOnly = 2,      // loaded from a save that cannot be written; nothing of this run is kept
    MemoryOnly = 3,    // no save could be opened; nothing of this run is kept
};

class DataHelper final : public IDataProvider {
public:
    // All records of each type present in the store, in registration order.
    using StoreData = std::map<RecordType, RecordList>;

    // Opens (or creates) the database file; an empty path keeps the save in memory.
    explicit DataHelper(std::filesystem::path databaseFile);
    explicit DataHelper(std::unique_ptr<SqlManager> sqlManager);
    // Writes everything pending (waiting for a batch in flight) and ends the writer.
    ~DataHelper() override;
    DataHelper(const DataHelper&) = delete;
    DataHelper& operator=(const DataHelper&) = delete;

    // Creates the container (tables, writer) and loads every table into memory. A save whose
    // tables cannot be read is moved aside and a fresh one started.
    void Initialize();
    // The engine's application-pause event: a pause (true) writes all pending changes now.
    void OnApplicationPause(bool paused);
    // Same as a pause: called when the game quits.
    void Flush();
    // Writes everything pending (retrying briefly) and ends the writer; returns the number of
    // changes that could not be written. The store can still be read, not written, afterwards.
    std::size_t Close();
    // Cheap enough to ask every frame.
    SaveState State() const;

    IDataContainer& Data() { return Container(); }
    // The sane ranges of stored numbers, set by the composition root before the values are read.
    ValueRanges& Ranges() { return _ranges; }
    SqlManager& Sql() { return *_sqlManager; }
    const SqlManager& Sql() const { return *_sqlManager; }

    // IDataProvider
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::int64_t GetLong(const std::string& key) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    std::int64_t AppendLong(const std::string& key, std::int64_t value) override;
    double GetDouble(const std::string& key) override;
    void SetDouble(const std::string& key, double value) override;
    double AppendDouble(const std::string& key, double value) override;
    engine::DateTime GetDateTime(const std::string& prefName) override;
    void SetDateTime(const std::string& prefName, engine::DateTime value) override;
    void AllClear() override;
    std::uint64_t Revision() const override { return _revision; }

    // Whole store
    void Clear();
    StoreData GetData() const;
    void ApplyData(const StoreData& data);

    // Records
    template <typename T>
    std::vector<T> Get();
    // The stored record, or nullptr.
    template <typename T>
    T* Get(const std::string& key);
    template <typename T>
    void Set(const T& item);
    template <typename T>
    void Delete(const T& item);
    // Returns when the record is default or its hash matches; otherwise resets it (storing the
    // reset row for longs and texts) and throws CorruptedValueError.
    template <typename R>
    void Check(R& record);
    template <typename R>
    std::string GetHash(const R& record);

    // Untagged longs (no hash)
    std::int64_t GetPrefLong(const std::string& key);
    void SetPrefLong(const std::string& key, std::int64_t value);
    std::int64_t AppendPrefLong(const std::string& key, std::int64_t appendValue);

    // Bounded appends (the sum saturates instead of wrapping) and probes
    std::int64_t AppendLong(const std::string& key, std::int64_t value, std::int64_t min);
    std::int64_t AppendLong(const std::string& key, std::int64_t value, std::int64_t min, std::int64_t max);
    bool TryGetLong(const std::string& key, std::int64_t& value);
    double AppendDouble(const std::string& key, double value, double min);
    double AppendDouble(const std::string& key, double value, double min, double max);
    bool TryGetDouble(const std::string& key, double& value);

    float GetFloat(const std::string& key);
    void SetFloat(const std::string& key, float value);
    float AppendFloat(const std::string& key, float value);
    float AppendFloat(const std::string& key, float value, float min, float max);
    bool TryGetFloat(const std::string& key, float& value);

    // Three floats under key + "x", key + "y", key + "z".
    engine::Vec3 GetVector3(const std::string& key);
    void SetVector3(const std::string& key, const engine::Vec3& value);
    bool TryGetVector3(const std::string& key, engine::Vec3& value);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename T>
    using RecordMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;
    template <typename T>
    using Slot = std::optional<RecordMap<T>>;

    template <typename T>
    Slot<T>& SlotOf() {
        return std::get<Slot<T>>(_data);
    }
    template <typename T>
    const Slot<T>& SlotOf() const {
        return std::get<Slot<T>>(_data);
    }
    template <typename T>
    RecordMap<T>& MapOf() {
        auto& slot = SlotOf<T>();
        if (!slot) slot.emplace();
        return *slot;
    }
    // The stored record, or a fresh default one put in the map (stored once it is written).
    template <typename R>
    R& Take(const std::string& key);
    // Recomputes the hash and hands the (already stored in memory) record to the container.
    template <typename R>
    void Rehash(R& record);
    template <typename R>
    bool HashMatches(const R& record);
    template <typename R>
    std::string_view StringForHash(const R& record);
    template <typename R>
    typename R::ValueType GetValue(const std::string& key);
    template <typename R>
    void SetValue(const std::string& key, typename R::ValueType value);
    template <typename T>
    void Load();
    // Throws std::logic_error when the store is written before Initialize().
    IDataContainer& Container() {
        if (!_container) throw std::logic_error("[DataHelper] the store was used before Initialize()");
        return *_container;
    }
    void CreateAndLoad();

    std::unique_ptr<SqlManager> _sqlManager;
    ValueRanges _ranges;
    Md5 _md5;
    std::string _hashText;  // reused buffer for the string for hash
    std::tuple<Slot<PrefLong>, Slot<HashedLong>, Slot<HashedString>, Slot<HashedDouble>, Slot<HashedFloat>> _data;
    std::unique_ptr<IDataContainer> _container;
    bool _lostFile = false;  // the save file could not be used: this run plays from memory
    // The long record last written and last read (nullptr when there was none in the store).
    HashedLong* _hashedLongSet = nullptr;
    HashedLong* _hashedLongGet = nullptr;
    std::uint64_t _revision = 1;
};

// ---- templates ----

template <typename T>
std::vector<T> DataHelper::Get() {
    std::vector<T> all;
    for (const auto& [key, record] : MapOf<T>()) all.push_back(record);
    return all;
}

template <typename T>
T* DataHelper::Get(const std::string& key) {
    auto& slot = SlotOf<T>();
    if (!slot) return nullptr;
    auto it = slot->find(key);
    return it == slot->end() ? nullptr : &it->second;
}

template <typename T>
void DataHelper::Set(const T& item) {
    auto& map = MapOf<T>();
    auto [it, added] = map.try_emplace(item.PrefName, item);
    if (!added && &it->second != &item) it->second = item;
    ++_revision;
    Container().Save(it->second);
}

template <typename T>
void DataHelper::Delete(const T& item) {
    auto& map = MapOf<T>();
    if constexpr (std::is_same_v<T, HashedLong>) {
        auto it = map.find(item.PrefName);
        if (it != map.end() && (&it->second == _hashedLongSet || &it->second == _hashedLongGet)) {
            _hashedLongSet = _hashedLongGet = nullptr;
        }
    }
    T copy = item;  // the item may be the stored record itself
    map.erase(copy.PrefName);
    ++_revision;
    Container().Delete(copy);
}

template <typename R>
std::string_view DataHelper::StringForHash(const R& record) {
    _hashText.clear();
    record.AppendStringForHash(_hashText);
    return _hashText;
}

template <typename R>
std::string DataHelper::GetHash(const R& record) {
    std::string_view s = StringForHash(record);
    if (s.empty()) return {};
    return _md5.ComputeHexString(s);
}

template <typename R>
bool DataHelper::HashMatches(const R& record) {
    std::string_view s = StringForHash(record);
    if (s.empty()) return record.Hash.empty();
    Md5::Hex hex = _md5.ComputeHex(s);
    return std::string_view(hex.data(), hex.size()) == record.Hash;
}

template <typename R>
void DataHelper::Check(R& record) {
    std::string range;
    const ValueRange* rule = nullptr;
    if constexpr (!std::is_same_v<R, HashedString>) rule = _ranges.Find(record.PrefName);
    // A value with a rule for its damage is checked even when default: a flag stored as 0 under
    // a hash that is not that of 0 was not written by the game.
    const bool strict = rule && rule->Damaged && record.IsDefault() && record.Unreadable.empty() && !HashMatches(record);
    if (!strict && RecordHolds(record, _md5, _hashText)) {
        // A hash that holds says only that key and value belong together, not that the value is sane.
        if constexpr (!std::is_same_v<R, HashedString>) {
            const long double v = static_cast<long double>(record.Value);
            range = _ranges.Violation(record.PrefName, v, !std::is_floating_point_v<typename R::ValueType> || std::isfinite(v));
        }
        if (range.empty()) return;
    }
    std::string value = record.Unreadable.empty() ? ValueText::Of(record.Value) : record.Unreadable;
    std::string message =
        "Value for '" + record.PrefName + "' corrupted: v=" + value + "; h=" + record.Hash + "; hs=" + record.GetStringForHash();
    if (!range.empty()) message += "; " + range;
    record.Reset();
    ++_revision;
    if constexpr (!std::is_same_v<R, HashedString>) {
        if (rule && rule->Damaged) {
            // Read as the rule says, and kept so: the next start reads the same.
            record.Value = static_cast<typename R::ValueType>(*rule->Damaged);
            Rehash(record);
            throw CorruptedValueError(message);
        }
    }
    // Longs and texts replace their database row at once; floating values only in memory,
    // until the key is written again.
    if constexpr (std::is_same_v<R, HashedLong> || std::is_same_v<R, HashedString>) Set(record);
    throw CorruptedValueError(message);
}

template <typename R>
R& DataHelper::Take(const std::string& key) {
    auto& map = MapOf<R>();
    auto it = map.find(key);
    if (it == map.end()) it = map.try_emplace(key, R(key)).first;
    return it->second;
}

template <typename R>
void DataHelper::Rehash(R& record) {
    std::string_view s = StringForHash(record);
    if (s.empty()) {
        record.Hash.clear();
    } else {
        Md5::Hex hex = _md5.ComputeHex(s);
        record.Hash.assign(hex.data(), hex.size());
    }
    ++_revision;
    Container().Save(record);
}

template <typename R>
typename R::ValueType DataHelper::GetValue(const std::string& key) {
    R* record = Get<R>(key);
    if constexpr (std::is_same_v<R, HashedLong>) _hashedLongGet = record;
    if (record == nullptr) return R::GetDefaultValue();
    Check(*record);
    return record->Value;
}

template <typename R>
void DataHelper::SetValue(const std::string& key, typename R::ValueType value) {
    R& record = Take<R>(key);
    if constexpr (std::is_same_v<R, HashedLong>) _hashedLongSet = &record;
    record.Value = std::move(value);
    Rehash(record);
}

}  // namespace game
