#pragma once
// RecordSchema: how each record kind maps to its table — columns, row encoding and decoding.
#include "core/save/IDataContainer.h"
#include "core/save/SqlManager.h"
#include "core/save/ValueText.h"

#include <array>

namespace game {

namespace schema_detail {

inline void EncodeValue(SqlParams& out, std::int64_t v) { out.Add(v); }
inline void EncodeValue(SqlParams& out, const std::string& v) { out.Add(SqlText(v)); }
// Floating values travel as their invariant general text, so the REAL column holds at most
// 15 (double) or 7 (float) significant digits, exactly what the hash was taken of.
inline void EncodeValue(SqlParams& out, double v) { out.Add(SqlText(ValueText::Of(v))); }
inline void EncodeValue(SqlParams& out, float v) { out.Add(SqlText(ValueText::Of(v))); }

// Each returns false when the column holds no value of the kind (NULL, text that is no number,
// a fraction in a whole-number column): the row is then read as a corrupted record.
inline bool DecodeValue(const SqlRow& row, int c, std::int64_t& v) {
    bool whole = row.IsInteger(c);  // the type before any conversion
    v = row.Int64(c);
    return whole;
}
inline bool DecodeValue(const SqlRow& row, int c, std::string& v) {
    v = row.Text(c);
    return !row.IsNull(c);
}
// Values that are no number literal (NaN, infinities) stay text in the REAL column.
inline bool DecodeValue(const SqlRow& row, int c, double& v) {
    if (row.IsText(c)) return ValueText::TryParse(row.Text(c), v);
    bool number = !row.IsNull(c) && !row.IsBlob(c);
    v = row.Double(c);
    return number;
}
inline bool DecodeValue(const SqlRow& row, int c, float& v) {
    double d = 0;
    bool ok = DecodeValue(row, c, d);
    v = static_cast<float>(d);
    return ok;
}

template <typename V>
constexpr std::string_view ValueDeclaration() {
    if constexpr (std::is_same_v<V, std::int64_t>)
        return "INTEGER";
    else if constexpr (std::is_same_v<V, std::string>)
        return "TEXT";
    else
        return "REAL";
}

inline constexpr std::string_view KeyDeclaration = "TEXT PRIMARY KEY NOT NULL";

}  // namespace schema_detail

// Hashed kinds: PrefName, Value, Hash.
template <typename T>
struct RecordSchema {
    using V = typename T::ValueType;
    static constexpr std::array<SqlColumn, 3> Columns{
        {{"PrefName", schema_detail::KeyDeclaration}, {"Value", schema_detail::ValueDeclaration<V>()}, {"Hash", "TEXT"}}};
    // key: the record's PrefName, as text the container keeps alive.
    static void Encode(const T& r, SqlTextRef key, SqlParams& out) {
        out.Add(key);
        schema_detail::EncodeValue(out, r.Value);
        out.Add(SqlText(r.Hash));
    }
    static T Decode(const SqlRow& row) {
        T r;
        r.PrefName = row.Text(0);
        bool null = row.IsNull(1);
        if (!schema_detail::DecodeValue(row, 1, r.Value)) {
            r.Unreadable = null ? "NULL" : row.Text(1);
            r.Value = r.GetDefault();
        }
        r.Hash = row.Text(2);
        return r;
    }
};

template <>
struct RecordSchema<PrefLong> {
    static constexpr std::array<SqlColumn, 2> Columns{{{"PrefName", schema_detail::KeyDeclaration}, {"Value", "INTEGER"}}};
    static void Encode(const PrefLong& r, SqlTextRef key, SqlParams& out) {
        out.Add(key);
        out.Add(r.Value);
    }
    static PrefLong Decode(const SqlRow& row) { return PrefLong(row.Text(0), row.Int64(1)); }
};

}  // namespace game
