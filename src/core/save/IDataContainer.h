#pragma once
// IDataContainer: the persistent back end of the store — queues row writes, reads tables once.
#include "core/save/HashedDouble.h"
#include "core/save/HashedFloat.h"
#include "core/save/HashedLong.h"
#include "core/save/HashedString.h"
#include "core/save/PrefLong.h"
#include "core/save/RecordType.h"

#include <variant>
#include <vector>

namespace game {

// A record of any kind, by reference (no copy on the way to the queue).
using RecordRef = std::variant<const PrefLong*, const HashedLong*, const HashedString*, const HashedDouble*, const HashedFloat*>;
// All rows of one table; the alternative's index is the RecordType's value.
using RecordList = std::variant<std::vector<PrefLong>, std::vector<HashedLong>, std::vector<HashedString>,
                                std::vector<HashedDouble>, std::vector<HashedFloat>>;

class IDataContainer {
public:
    virtual ~IDataContainer() = default;

    // Queues an insert-or-replace of the record's row.
    template <typename T>
    void Save(const T& dataObject) {
        SaveRecord(RecordRef(&dataObject));
    }
    // Queues the delete of the record's row.
    template <typename T>
    void Delete(const T& dataObject) {
        DeleteRecord(RecordRef(&dataObject));
    }
    // Reads every row of T's table now, on the calling thread.
    template <typename T>
    std::vector<T> GetData() {
        return std::get<std::vector<T>>(ReadAll(T::Type));
    }

    // Drops pending writes and queues the emptying of every table.
    virtual void Clear() = 0;
    // Writes everything pending and ends the writer; nothing is written in the background afterwards.
    virtual void OnDestroy() = 0;
    // Writes everything pending now (waiting for a batch in flight) and returns when it is in the database.
    virtual void OnPause() = 0;

    // True while changes are waiting because the last write failed (full disk, I/O error).
    virtual bool WriteFailing() const { return false; }
    // After OnDestroy: the changes that could not be written.
    virtual std::size_t UnwrittenCount() const { return 0; }

    virtual void SaveRecord(RecordRef item) = 0;
    virtual void DeleteRecord(RecordRef item) = 0;
    virtual RecordList ReadAll(RecordType type) = 0;
};

}  // namespace game
