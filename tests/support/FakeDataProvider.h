/*
 * Keeps saved values in four maps, one per value type, so one key can hold a string, a long, a
 * double and a date independently. Reading an absent key gives a default and leaves the maps
 * unchanged. The maps are public, so tests can seed or inspect stored keys directly.
 */
#pragma once
// FakeDataProvider: an in-memory store for tests that only need IDataProvider's behaviour.
#include "core/save/IDataProvider.h"

#include <map>
#include <string>

namespace test_support {

class FakeDataProvider final : public game::IDataProvider {
public:
    // Checks count first because strings[key] alone would insert an empty entry that a test
    // inspecting the map would then see.
    std::string GetString(const std::string& key) override { return strings.count(key) ? strings[key] : ""; }
    void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }
    std::int64_t GetLong(const std::string& key) override { return longs.count(key) ? longs[key] : 0; }
    void SetLong(const std::string& key, std::int64_t value) override { longs[key] = value; }
    // operator[] starts an absent key at 0, so appending 5 and then 3 to a new key returns 5, then
    // 8.
    std::int64_t AppendLong(const std::string& key, std::int64_t value) override { return longs[key] += value; }
    double GetDouble(const std::string& key) override { return doubles.count(key) ? doubles[key] : 0.0; }
    void SetDouble(const std::string& key, double value) override { doubles[key] = value; }
    double AppendDouble(const std::string& key, double value) override { return doubles[key] += value; }
    engine::DateTime GetDateTime(const std::string& key) override {
        return dates.count(key) ? dates[key] : engine::DateTimeMin();
    }
    void SetDateTime(const std::string& key, engine::DateTime value) override { dates[key] = value; }
    void AllClear() override {
        strings.clear();
        longs.clear();
        doubles.clear();
        dates.clear();
        ++clearCount;
    }

    std::map<std::string, std::string> strings;
    std::map<std::string, std::int64_t> longs;
    std::map<std::string, double> doubles;
    std::map<std::string, engine::DateTime> dates;
    int clearCount = 0;
};

}  // namespace test_support
