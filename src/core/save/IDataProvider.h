#pragma once
// IDataProvider: the game's view of the persistent store of player progress.
#include "engine/time/Clock.h"

#include <cstdint>
#include <string>

namespace game {

class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::int64_t GetLong(const std::string& key) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    // Returns the new value.
    virtual std::int64_t AppendLong(const std::string& key, std::int64_t value) = 0;
    virtual double GetDouble(const std::string& key) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;
    // Returns the new value.
    virtual double AppendDouble(const std::string& key, double value) = 0;
    // A key never written reads as DateTimeMin().
    virtual engine::DateTime GetDateTime(const std::string& prefName) = 0;
    virtual void SetDateTime(const std::string& prefName, engine::DateTime value) = 0;
    virtual void AllClear() = 0;
    // A count that moves with every change of a value (written, reset as damaged, removed,
    // loaded), so a reader can tell that nothing changed without reading; 0 when not counted.
    virtual std::uint64_t Revision() const { return 0; }
};

}  // namespace game
