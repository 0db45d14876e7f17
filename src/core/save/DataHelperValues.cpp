// DataHelper's typed value operations (longs, doubles, floats, texts, dates, vectors).
#include "core/save/DataHelper.h"

#include "core/save/DateText.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace game {

namespace {

constexpr std::int64_t LongMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t LongMax = std::numeric_limits<std::int64_t>::max();
constexpr double DoubleMax = std::numeric_limits<double>::max();
constexpr float FloatMax = std::numeric_limits<float>::max();

// The sum stops at the 64-bit limits instead of wrapping round to the other sign.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // Addition can only overflow when both operands have the same sign, so the sign of b alone
    // tells which limit was passed: LongMax + 1 gives LongMax, LongMin + -1 gives LongMin.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? LongMax : LongMin;
    return sum;
}

template <typename V>
V Clamp(V v, V min, V max) {
    // Not std::clamp: min > max must not be undefined; the upper bound wins as a last word.
    if (v < min) v = min;
    // With min 10 and max 5, a value of 7 is first raised to 10 and then lowered to 5. A floating
    // NaN fails both comparisons and comes back unchanged.
    if (v > max) v = max;
    return v;
}

}  // namespace

std::string DataHelper::GetString(const std::string& key) { return GetValue<HashedString>(key); }

void DataHelper::SetString(const std::string& key, const std::string& value) {
    HashedString& record = Take<HashedString>(key);
    Check(record);
    record.Value = value;
    // The hash is taken of the key and the value's text, so it has to be renewed after the
    // assignment; done earlier, it would match the old value.
    Rehash(record);
}

std::int64_t DataHelper::GetLong(const std::string& key) { return GetValue<HashedLong>(key); }
void DataHelper::SetLong(const std::string& key, std::int64_t value) { SetValue<HashedLong>(key, value); }

std::int64_t DataHelper::AppendLong(const std::string& key, std::int64_t value) {
    return AppendLong(key, value, LongMin, LongMax);
}
std::int64_t DataHelper::AppendLong(const std::string& key, std::int64_t value, std::int64_t min) {
    return AppendLong(key, value, min, LongMax);
}
std::int64_t DataHelper::AppendLong(const std::string& key, std::int64_t value, std::int64_t min, std::int64_t max) {
    HashedLong& record = Take<HashedLong>(key);
    // The check comes before the stored value is used, because the sum below builds on that value.
    Check(record);
    // Stored 90 plus 20 with bounds 0 and 100 gives 110, stored and returned as 100. Saturating
    // first matters near the limits: a wrapped sum would turn negative and end at min instead of
    // max.
    record.Value = Clamp(SaturatingAdd(record.Value, value), min, max);
    // Keeps the record's address, not a copy, so it is usable only while the record stays where it
    // is.
    _hashedLongSet = &record;
    Rehash(record);
    return record.Value;
}

bool DataHelper::TryGetLong(const std::string& key, std::int64_t& value) {
    // The lookup serves only as a test for presence, which lets a caller tell a stored 0 from a
    // missing key; the value itself then comes through GetLong, like an ordinary read.
    if (Get<HashedLong>(key) == nullptr) {
        value = 0;
        return false;
    }
    value = GetLong(key);
    return true;
}

double DataHelper::GetDouble(const std::string& key) { return GetValue<HashedDouble>(key); }
void DataHelper::SetDouble(const std::string& key, double value) { SetValue<HashedDouble>(key, value); }

// The lower bound is -DoubleMax because numeric_limits<double>::min() is the smallest positive
// normal number, not the most negative one.
double DataHelper::AppendDouble(const std::string& key, double value) { return AppendDouble(key, value, -DoubleMax, DoubleMax); }
double DataHelper::AppendDouble(const std::string& key, double value, double min) {
    return AppendDouble(key, value, min, DoubleMax);
}
double DataHelper::AppendDouble(const std::string& key, double value, double min, double max) {
    HashedDouble& record = Take<HashedDouble>(key);
    Check(record);
    // A sum that overflows to infinity is pulled back to max: 1e308 + 1e308 is stored as DoubleMax
    // under the default bounds.
    record.Value = Clamp(record.Value + value, min, max);
    Rehash(record);
    return record.Value;
}

bool DataHelper::TryGetDouble(const std::string& key, double& value) {
    if (Get<HashedDouble>(key) == nullptr) {
        value = 0;
        return false;
    }
    value = GetDouble(key);
    return true;
}

float DataHelper::GetFloat(const std::string& key) { return GetValue<HashedFloat>(key); }
void DataHelper::SetFloat(const std::string& key, float value) { SetValue<HashedFloat>(key, value); }

float DataHelper::AppendFloat(const std::string& key, float value) { return AppendFloat(key, value, -FloatMax, FloatMax); }
float DataHelper::AppendFloat(const std::string& key, float value, float min, float max) {
    HashedFloat& record = Take<HashedFloat>(key);
    Check(record);
    record.Value = Clamp(record.Value + value, min, max);
    Rehash(record);
    return record.Value;
}

bool DataHelper::TryGetFloat(const std::string& key, float& value) {
    if (Get<HashedFloat>(key) == nullptr) {
        value = 0;
        return false;
    }
    value = GetFloat(key);
    return true;
}

engine::Vec3 DataHelper::GetVector3(const std::string& key) {
    // A vector has no record of its own: "pos" is kept as the three floats "posx", "posy" and
    // "posz", so those names are taken for plain floats too.
    return {GetFloat(key + "x"), GetFloat(key + "y"), GetFloat(key + "z")};
}

void DataHelper::SetVector3(const std::string& key, const engine::Vec3& value) {
    SetFloat(key + "x", value.x);
    SetFloat(key + "y", value.y);
    SetFloat(key + "z", value.z);
}

bool DataHelper::TryGetVector3(const std::string& key, engine::Vec3& value) {
    float x = 0;
    // The x component stands for the whole vector, since SetVector3 writes all three; y and z are
    // not tested.
    if (!TryGetFloat(key + "x", x)) {
        value = engine::Vec3(0, 0, 0);
        return false;
    }
    value = GetVector3(key);
    return true;
}

engine::DateTime DataHelper::GetDateTime(const std::string& prefName) {
    std::string text = GetString(prefName);
    // An empty text is no date in Parse's layout, so it is answered here as the earliest date
    // instead of raising an error.
    if (text.empty()) return engine::DateTimeMin();
    try {
        return DateText::Parse(text);
    } catch (const std::invalid_argument& e) {
        // Rethrown with the same type, adding the key, which Parse does not know.
        throw std::invalid_argument("[DataHelper] the date stored under '" + prefName + "' is malformed: " + e.what());
    }
}

void DataHelper::SetDateTime(const std::string& prefName, engine::DateTime value) {
    // Format runs before SetString, so a year out of range throws before the stored text is
    // touched.
    SetString(prefName, DateText::Format(value));
}

std::int64_t DataHelper::GetPrefLong(const std::string& key) {
    PrefLong* record = Get<PrefLong>(key);
    return record ? record->Value : 0;
}

void DataHelper::SetPrefLong(const std::string& key, std::int64_t value) {
    PrefLong& record = Take<PrefLong>(key);
    record.Value = value;
    // This kind carries no hash, so the record goes straight to the container without Check or
    // Rehash.
    Container().Save(record);
}

std::int64_t DataHelper::AppendPrefLong(const std::string& key, std::int64_t appendValue) {
    PrefLong& record = Take<PrefLong>(key);
    record.Value = SaturatingAdd(record.Value, appendValue);
    Container().Save(record);
    return record.Value;
}

}  // namespace game
