/*
 * Loads the database tables into in-memory maps and runs the store's life around them: recovery,
 * flushing, wiping and closing. Initialize has to come before any write, because it creates the
 * container that changes go through. When reading fails, it turns to memory or a fresh file and
 * loads again. GetData and ApplyData copy the whole store out and back in.
 */
#include "core/save/DataHelper.h"

#include "core/save/SqliteDataContainer.h"
#include "engine/base/Log.h"

namespace game {

DataHelper::DataHelper(std::filesystem::path databaseFile) : DataHelper(std::make_unique<SqlManager>(std::move(databaseFile))) {}

DataHelper::DataHelper(std::unique_ptr<SqlManager> sqlManager) : _sqlManager(std::move(sqlManager)) {}

DataHelper::~DataHelper() {
    Close();
    _container.reset();  // before the connection it writes through
}

std::size_t DataHelper::Close() {
    if (!_container) return 0;
    // The destructor calls Close again after an explicit one, so OnDestroy has to bear a second
    // call.
    _container->OnDestroy();
    return _container->UnwrittenCount();
}

SaveState DataHelper::State() const {
    if (_sqlManager->IsReadOnlySource()) return SaveState::ReadOnly;
    // The fallback manager has an empty path, just like a store meant to live in memory, so only
    // _lostFile tells the two apart.
    if (_lostFile || (_sqlManager->IsInMemory() && !_sqlManager->File().empty())) return SaveState::MemoryOnly;
    if (_container && _container->WriteFailing()) return SaveState::WriteFailing;
    return SaveState::Kept;
}

void DataHelper::Initialize() {
    try {
        CreateAndLoad();
    } catch (const SqlError& e) {
        // The container was built on the manager that is about to be replaced or reopened, so it
        // goes first.
        _container.reset();
        if (e.IsTransient()) {
            // Held or unreadable right now: keep the file untouched, play from memory.
            engine::Log::Error("[DataHelper] the save cannot be read ({}); progress of this run is kept in memory only",
                               e.what());
            _sqlManager = std::make_unique<SqlManager>(std::filesystem::path());
            _lostFile = true;
        } else {
            _sqlManager->MoveAsideAndReopen(e.what());
        }
        // An error in this second attempt is not caught here and leaves Initialize.
        CreateAndLoad();
    }
}

void DataHelper::CreateAndLoad() {
    _container = std::make_unique<SqliteDataContainer>(*_sqlManager,
                                                       std::vector<RecordType>(AllRecordTypes.begin(), AllRecordTypes.end()));
    Load<PrefLong>();
    Load<HashedLong>();
    Load<HashedString>();
    Load<HashedDouble>();
    Load<HashedFloat>();
}

template <typename T>
void DataHelper::Load() {
    RecordMap<T> map;
    for (T& record : _container->GetData<T>()) {
        std::string key = record.PrefName;
        // Of rows with the same name the last one read wins; the key is copied beforehand because
        // the record is moved from.
        map.insert_or_assign(std::move(key), std::move(record));
    }
    SlotOf<T>() = std::move(map);
    ++_revision;
}

void DataHelper::OnApplicationPause(bool paused) {
    if (paused && _container) _container->OnPause();
}

void DataHelper::Flush() { OnApplicationPause(true); }

void DataHelper::AllClear() {
    // The whole save goes: keep a copy beside it first, so nothing is lost beyond recovery.
    if (!_sqlManager->IsInMemory()) {
        if (_container) _container->OnPause();  // everything pending goes into the copy
        try {
            std::filesystem::path copy = _sqlManager->KeepCopy("before-reset");
            engine::Log::Warning("[DataHelper] The save is wiped; the save as it was is kept as {}", copy.string());
        } catch (const SqlError& e) {
            engine::Log::Error("[DataHelper] The save is wiped, and no copy of it could be kept ({})", e.what());
        }
    }
    Clear();
}

void DataHelper::Clear() {
    _data = {};
    // Both point into the maps just emptied and would dangle.
    _hashedLongSet = _hashedLongGet = nullptr;
    ++_revision;
    Container().Clear();
}

DataHelper::StoreData DataHelper::GetData() const {
    StoreData data;
    auto add = [&](const auto& slot) {
        // A slot without a map adds no entry, while a loaded but empty table adds an empty list.
        if (!slot) return;
        using T = typename std::decay_t<decltype(*slot)>::mapped_type;
        std::vector<T> records;
        records.reserve(slot->size());
        for (const auto& [key, record] : *slot) records.push_back(record);
        data.emplace(T::Type, RecordList(std::move(records)));
    };
    std::apply([&](const auto&... slots) { (add(slots), ...); }, _data);
    return data;
}

void DataHelper::ApplyData(const StoreData& data) {
    // Copy first: the data may have been taken from this very store.
    StoreData copy = data;
    Clear();
    for (const auto& [type, list] : copy) {
        std::visit(
            [&](const auto& records) {
                // Set keeps the hash the record carries instead of recomputing it, so a mismatch
                // is carried over too.
                for (const auto& record : records) Set(record);
            },
            list);
    }
}

}  // namespace game
