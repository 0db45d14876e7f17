#include "app/SaveClock.h"

#include "core/save/DateText.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string_view>

namespace app {

std::optional<engine::DateTime> LatestSavedTime(const std::filesystem::path& saveFile, engine::DateTime notAfter) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(saveFile, ec)) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<engine::DateTime> latest;
    if (sqlite3_open_v2(saveFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        // Dates are kept as text ("MM/dd/yyyy HH:mm:ss") among the strings.
        if (sqlite3_prepare_v2(db, "SELECT Value FROM HashedString WHERE Value LIKE '__/__/____ __:__:__'", -1, &query,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(query) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
                if (!text) continue;
                try {
                    const engine::DateTime t = game::DateText::Parse(std::string_view(text));
                    if (t <= notAfter && (!latest || t > *latest)) latest = t;
                } catch (const std::invalid_argument&) {
                    // Not a date after all (or a damaged one): the game reports it where it reads it.
                }
            }
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return latest;
}

}  // namespace app
