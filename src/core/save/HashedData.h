#pragma once
// HashedData: a tamper-evident record — key, value and the MD5 of their text.
#include "core/save/ValueText.h"

#include <string>
#include <utility>

namespace game {

template <typename T>
class HashedData {
public:
    using ValueType = T;

    std::string PrefName;  // the key; the table's primary key
    T Value{};
    std::string Hash;  // 32 lower-case hexadecimal digits, or empty

    HashedData() = default;
    HashedData(std::string prefName, T value, std::string hash)
        : PrefName(std::move(prefName)), Value(std::move(value)), Hash(std::move(hash)) {}
    virtual ~HashedData() = default;
    HashedData(const HashedData&) = default;
    HashedData(HashedData&&) noexcept = default;
    HashedData& operator=(const HashedData&) = default;
    HashedData& operator=(HashedData&&) noexcept = default;

    virtual T GetDefault() const = 0;
    virtual bool IsDefault() const = 0;

    // The key followed directly by the value's text; what the hash is taken of.
    std::string GetStringForHash() const {
        std::string s;
        AppendStringForHash(s);
        return s;
    }
    void AppendStringForHash(std::string& out) const {
        out += PrefName;
        ValueText::AppendTo(out, Value);
    }

    void Reset() {
        Value = GetDefault();
        Hash.clear();
    }
};

}  // namespace game
