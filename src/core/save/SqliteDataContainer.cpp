#include "core/save/SqliteDataContainer.h"

#include "core/save/RecordSchema.h"
#include "engine/base/Log.h"

#include <pthread.h>

#include <iterator>

namespace game {

namespace {

template <typename T>
constexpr std::size_t IndexOf() {
    return static_cast<std::size_t>(T::Type);
}

template <typename T>
std::string ColumnList() {
    // The names follow the order of Columns, which must match the order in which Encode adds
    // values and the column numbers Decode reads.
    std::string s;
    for (const auto& c : RecordSchema<T>::Columns) {
        if (!s.empty()) s += ", ";
        s += '"';
        s += c.Name;
        s += '"';
    }
    return s;
}

// Calls f with a default-constructed record of the given type, to reach its static shape.
template <typename F>
void WithType(RecordType type, F&& f) {
    switch (type) {
        case RecordType::PrefLong:
            f(PrefLong{});
            break;
        case RecordType::HashedLong:
            f(HashedLong{});
            break;
        case RecordType::HashedString:
            f(HashedString{});
            break;
        case RecordType::HashedDouble:
            f(HashedDouble{});
            break;
        case RecordType::HashedFloat:
            f(HashedFloat{});
            break;
    }
}

}  // namespace

SqliteDataContainer::SqliteDataContainer(SqlManager& sqlManager, std::vector<RecordType> dataTypes)
    : _dataTypes(std::move(dataTypes)), _sqlManager(sqlManager) {
    for (RecordType type : _dataTypes) {
        WithType(type, [&](auto sample) {
            using T = decltype(sample);
            const std::string table(RecordTypeName(type));
            std::string placeholders;
            for (std::size_t i = 0; i < RecordSchema<T>::Columns.size(); ++i) placeholders += i ? ", ?" : "?";
            Statements& s = _statements[IndexOf<T>()];
            s.Upsert = "INSERT OR REPLACE INTO \"" + table + "\" (" + ColumnList<T>() + ") VALUES (" + placeholders + ");";
            s.Delete = "DELETE FROM \"" + table + "\" WHERE \"PrefName\" = ?;";
            s.Select = "SELECT " + ColumnList<T>() + " FROM \"" + table + "\";";
            s.Clear = "DELETE FROM '" + table + "';";
        });
    }
    // Check the whole file before creating any table, so a foreign or partial save is moved
    // aside untouched instead of being filled up as a fresh one.
    std::vector<SqlTable> tables;
    for (RecordType type : _dataTypes) {
        WithType(type, [&](auto sample) { tables.push_back({RecordTypeName(type), RecordSchema<decltype(sample)>::Columns}); });
    }
    _sqlManager.CheckSchema(tables);
    for (RecordType type : _dataTypes) {
        WithType(type,
                 [&](auto sample) { _sqlManager.CreateTable(RecordTypeName(type), RecordSchema<decltype(sample)>::Columns); });
    }
    BeforeThreadStart();
    _thread = std::thread([this] { WriterLoop(); });
}

SqliteDataContainer::~SqliteDataContainer() { OnDestroy(); }

void SqliteDataContainer::Enqueue(Command command) {
    std::lock_guard queue(_lockObject);
    _commandsQueue.PushBack(std::move(command));
}

SqlTextRef SqliteDataContainer::Intern(const std::string& key) {
    // The returned reference points at the stored key itself, so entries must not move or be
    // erased while a command using them is pending. No lock is taken here, so saves and deletes
    // must not run concurrently.
    auto it = _keys.find(std::string_view(key));
    if (it == _keys.end()) it = _keys.insert(key).first;
    return SqlTextRef{&*it};
}

void SqliteDataContainer::SaveRecord(RecordRef item) {
    std::visit(
        [&](const auto* record) {
            using T = std::decay_t<decltype(*record)>;
            Command command{_statements[IndexOf<T>()].Upsert, {}};
            // The values are encoded now, so later changes to the record do not affect what is
            // written for this call.
            RecordSchema<T>::Encode(*record, Intern(record->PrefName), command.Params);
            Enqueue(std::move(command));
        },
        item);
}

void SqliteDataContainer::DeleteRecord(RecordRef item) {
    std::visit(
        [&](const auto* record) {
            using T = std::decay_t<decltype(*record)>;
            Command command{_statements[IndexOf<T>()].Delete, {}};
            command.Params.Add(Intern(record->PrefName));
            Enqueue(std::move(command));
        },
        item);
}

RecordList SqliteDataContainer::ReadAll(RecordType type) {
    RecordList result;
    WithType(type, [&](auto sample) {
        using T = decltype(sample);
        std::vector<T> rows;
        // Keeps a writer pass off the connection while rows are read. Commands still waiting in
        // the queue are not reflected in the result.
        std::lock_guard execution(_pauseLockObject);
        _sqlManager.Query(_statements[IndexOf<T>()].Select, [&](const SqlRow& row) {
            if (row.IsNull(0)) return;  // a key-less row cannot be addressed by the game
            rows.push_back(RecordSchema<T>::Decode(row));
        });
        result = std::move(rows);
    });
    return result;
}

void SqliteDataContainer::Clear() {
    // One lock covers both steps, so a concurrent save lands either before the clear and is
    // dropped, or after it and survives. If a batch already taken fails, it returns ahead of these
    // deletes, so its rows are cleared as well.
    std::lock_guard queue(_lockObject);
    _commandsQueue.Clear();
    for (RecordType type : _dataTypes) {
        _commandsQueue.PushBack(Command{_statements[static_cast<std::size_t>(type)].Clear, {}});
    }
}

void SqliteDataContainer::TakeAndExecute() {
    // Held for the whole pass, so the writer and OnPause cannot run batches side by side or out of
    // order.
    std::lock_guard execution(_pauseLockObject);
    {
        // The queue lock is held just for the move; callers can go on queuing while the SQL runs.
        std::lock_guard queue(_lockObject);
        if (_commandsQueue.Empty()) return;
        _commandsQueue.MoveAllTo(_batch);
    }
    ExecuteBatch();
    // Commands are destroyed outside the queue lock; only the emptied chunks go back under it.
    _batch.DestroyItems();
    std::lock_guard queue(_lockObject);
    _batch.ClearInto(_commandsQueue);
}

void SqliteDataContainer::WriterLoop() {
    pthread_setname_np(pthread_self(), "jh-save-writer");
    while (!_destroying.load()) {
        TakeAndExecute();
        {
            std::lock_guard execution(_pauseLockObject);
            _sqlManager.MergeLog();  // the batch just written, while nobody waits on it
        }
        std::unique_lock lock(_wakeMutex);
        _wake.wait_for(lock, IdleWait, [this] { return _destroying.load(); });
    }
}

void SqliteDataContainer::ExecuteBatch() {
    try {
        _sqlManager.Rollback();  // no-op unless an earlier pass left a transaction open
        _sqlManager.MergeLog();  // what the batches before this one left in the log
        _sqlManager.Begin();
        if (_batchObserver) _batchObserver(_batch.Size());
        // Any failure holds the whole batch, not only a full disk: a row refused by a constraint
        // or a trigger is progress too, and dropping it would lose it without a word.
        _batch.ForEach([&](const Command& command) { _sqlManager.Execute(command.Sql, command.Params.View()); });
        _sqlManager.Commit();
        if (_writeFailing.load()) {
            _writeFailing.store(false);
            engine::Log::Info("[SqliteDataContainer] the save is written again");
        }
    } catch (const SqlError& e) {
        _sqlManager.Rollback();
        std::size_t count = _batch.Size();
        {
            // Back to the head of the queue, ahead of anything queued meanwhile, so order holds.
            std::lock_guard queue(_lockObject);
            _commandsQueue.PrependAll(_batch);
        }
        if (!_writeFailing.load()) {
            _writeFailing.store(true);
            engine::Log::Error("[SqliteDataContainer] could not write {} changes to the save ({}); they are kept and retried",
                               count, e.what());
        }
    }
}

// Runs on the caller's thread: it waits for a pass in progress, then writes what is queued, so it
// can block for the length of both.
void SqliteDataContainer::OnPause() { TakeAndExecute(); }

void SqliteDataContainer::OnDestroy() {
    if (_ended) return;
    _ended = true;
    {
        std::lock_guard lock(_wakeMutex);
        _destroying.store(true);
    }
    _wake.notify_all();
    // The writer finishes the pass it is in (a batch in flight completes), then ends.
    if (_thread.joinable()) _thread.join();
    OnPause();
    // A disk that is full now may have room in a moment: try again for a short while.
    for (int attempt = 1; attempt < CloseAttempts && PendingCount() > 0; ++attempt) {
        std::this_thread::sleep_for(IdleWait);
        OnPause();
    }
    _unwritten = PendingCount();
    if (_unwritten > 0) {
        engine::Log::Error("[SqliteDataContainer] {} changes could not be written before closing the save", _unwritten);
    }
}

std::size_t SqliteDataContainer::PendingCount() {
    std::lock_guard queue(_lockObject);
    return _commandsQueue.Size();
}

void SqliteDataContainer::SetBatchObserver(std::function<void(std::size_t)> observer) {
    // Waits for a running pass, so the observer is never replaced while a batch may be calling it.
    std::lock_guard execution(_pauseLockObject);
    _batchObserver = std::move(observer);
}

}  // namespace game
