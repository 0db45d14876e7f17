#pragma once
// SqliteDataContainer: turns record changes into SQL commands and writes them behind on a
// background thread, one transaction per pass; flushes on pause and on destruction.
#include "core/save/IDataContainer.h"
#include "core/save/SqlManager.h"
#include "core/utils/ChunkedQueue.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

namespace game {

class SqliteDataContainer final : public IDataContainer {
public:
    struct Command {
        std::string_view Sql;  // points into the container's own statement texts
        SqlParams Params;
    };

    static constexpr auto IdleWait = std::chrono::milliseconds(100);

    // Creates each type's table when missing (errors propagate), then starts the writer.
    SqliteDataContainer(SqlManager& sqlManager, std::vector<RecordType> dataTypes);
    ~SqliteDataContainer() override;

    void SaveRecord(RecordRef item) override;
    void DeleteRecord(RecordRef item) override;
    RecordList ReadAll(RecordType type) override;
    void Clear() override;
    void OnDestroy() override;
    void OnPause() override;
    bool WriteFailing() const override { return _writeFailing.load(); }
    std::size_t UnwrittenCount() const override { return _unwritten; }
    // How often closing the save tries again to write what is left, 100 ms apart.
    static constexpr int CloseAttempts = 10;

    // Commands queued and not yet taken by a pass.
    std::size_t PendingCount();
    // Test seam: called on the writing thread inside each batch, before its commands run.
    void SetBatchObserver(std::function<void(std::size_t commandCount)> observer);

private:
    struct Statements {
        std::string Upsert, Delete, Select, Clear;
    };

    void BeforeThreadStart() {}
    void WriterLoop();
    // Runs one batch in one transaction; call with _pauseLockObject held. A statement at
    // fault is logged and skipped; a failure of the disk or of access puts the whole batch
    // back at the head of the queue for the next pass.
    void ExecuteBatch();
    void TakeAndExecute();
    void Enqueue(Command command);
    // The key as text that lives as long as the container; touched by the game thread only.
    SqlTextRef Intern(const std::string& key);

    const std::vector<RecordType> _dataTypes;
    SqlManager& _sqlManager;
    std::array<Statements, AllRecordTypes.size()> _statements;
    std::mutex _lockObject;       // queue lock: guards _commandsQueue
    std::mutex _pauseLockObject;  // execution lock: held while talking to the database; taken first
    ChunkedQueue<Command> _commandsQueue;
    ChunkedQueue<Command> _batch;  // the commands being executed; only under _pauseLockObject
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Every key ever written, so queued commands refer to it instead of copying it. Nodes never
    // move, and the writer only reads the strings.
    std::unordered_set<std::string, TextHash, std::equal_to<>> _keys;
    std::atomic<bool> _destroying{false};
    bool _ended = false;
    std::atomic<bool> _writeFailing{false};  // a failure was reported and not yet followed by a good pass
    std::size_t _unwritten = 0;              // left after OnDestroy
    std::mutex _wakeMutex;
    std::condition_variable _wake;
    std::function<void(std::size_t)> _batchObserver;
    std::thread _thread;
};

}  // namespace game
