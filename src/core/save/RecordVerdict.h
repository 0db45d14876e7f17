#pragma once
// RecordVerdict: whether a stored record is accepted as it is read — the one rule shared by the
// store and the save inspector, so both judge a save alike.
#include "core/save/Md5.h"

#include <string>
#include <string_view>

namespace game {

// A default value is never checked; a row that held no value of its kind never passes; else the
// hash of the key and value text must equal the stored hash. `buffer` is scratch space.
template <typename R>
bool RecordHolds(const R& record, Md5& md5, std::string& buffer) {
    if (!record.Unreadable.empty()) return false;
    if (record.IsDefault()) return true;
    buffer.clear();
    record.AppendStringForHash(buffer);
    if (buffer.empty()) return record.Hash.empty();
    Md5::Hex hex = md5.ComputeHex(buffer);
    return std::string_view(hex.data(), hex.size()) == record.Hash;
}

}  // namespace game
