#include "TestSave.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::SaveDir;

struct TamperCase {
    const char* name;
    std::function<void(DataHelper&)> write;  // stores the honest value under "k"
    const char* tamperSql;                   // changes the value behind the hash
    std::function<void(DataHelper&)> read;   // reads "k" through the store
    const char* valueText;                   // the forged value's text
    bool resetRowStored;                     // the reset row replaces the database row
};

std::string StoredHash(const SaveDir& save, const char* table) {
    return save.Query(std::string("SELECT Hash FROM ") + table + " WHERE PrefName = 'k'")[0][0];
}

TEST(Tamper, ResetReportedAndKeptPerKind) {
    const TamperCase cases[] = {
        {"HashedLong", [](DataHelper& s) { s.SetLong("k", 5); }, "UPDATE HashedLong SET Value = 7",
         [](DataHelper& s) { s.GetLong("k"); }, "7", true},
        {"HashedString", [](DataHelper& s) { s.SetString("k", "gold"); }, "UPDATE HashedString SET Value = 'lead'",
         [](DataHelper& s) { s.GetString("k"); }, "lead", true},
        {"HashedDouble", [](DataHelper& s) { s.SetDouble("k", 1.5); }, "UPDATE HashedDouble SET Value = 2500.25",
         [](DataHelper& s) { s.GetDouble("k"); }, "2500.25", false},
        {"HashedFloat", [](DataHelper& s) { s.SetFloat("k", 0.5f); }, "UPDATE HashedFloat SET Value = 0.75",
         [](DataHelper& s) { s.GetFloat("k"); }, "0.75", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveDir save;
        c.write(*save.Open());
        std::string hash = StoredHash(save, c.name);
        save.Query(c.tamperSql);
        {
            auto store = save.Open();
            try {
                c.read(*store);
                ADD_FAILURE() << "tampering went unnoticed";
            } catch (const CorruptedValueError& e) {
                std::string v = c.valueText;
                EXPECT_EQ(std::string(e.what()), "Value for 'k' corrupted: v=" + v + "; h=" + hash + "; hs=k" + v);
            }
            EXPECT_NO_THROW(c.read(*store));  // reset in memory: reads the default from now on
        }
        auto restarted = save.Open();
        if (c.resetRowStored) {
            EXPECT_NO_THROW(c.read(*restarted));
            EXPECT_EQ(StoredHash(save, c.name), "");
        } else {
            // The tampered row is still there until the key is written again: one more error.
            EXPECT_THROW(c.read(*restarted), CorruptedValueError);
            EXPECT_NO_THROW(c.read(*restarted));
        }
    }
}

TEST(Tamper, DefaultValuesAreNeverChecked) {
    SaveDir save;
    save.Open().reset();
    save.Query(
        "INSERT INTO HashedLong VALUES ('zero', 0, 'garbage');"
        "INSERT INTO HashedString VALUES ('empty', '', 'garbage');"
        "INSERT INTO HashedDouble VALUES ('nd', -0.0, 'garbage');"
        "INSERT INTO HashedFloat VALUES ('nf', 0.0, 'garbage');");
    auto store = save.Open();
    EXPECT_EQ(store->GetLong("zero"), 0);
    EXPECT_EQ(store->GetString("empty"), "");
    EXPECT_EQ(store->GetDouble("nd"), 0.0);
    EXPECT_EQ(store->GetFloat("nf"), 0.0f);
    EXPECT_EQ(store->AppendLong("zero", 2), 2);
}

TEST(Tamper, ReadingOperationsStopAndWritesOverwrite) {
    SaveDir save;
    {
        auto store = save.Open();
        for (const char* k : {"s", "a", "d", "l"}) store->SetLong(k, 10);
        store->SetString("t", "text");
        store->SetDouble("dd", 4.0);
    }
    save.Query(
        "UPDATE HashedLong SET Value = Value + 1; UPDATE HashedString SET Value = 'forged';"
        "UPDATE HashedDouble SET Value = 40;");
    auto store = save.Open();
    // SetLong does not check: it overwrites value and hash.
    EXPECT_NO_THROW(store->SetLong("s", 3));
    EXPECT_EQ(store->GetLong("s"), 3);
    // Appends check first; the append does not happen.
    EXPECT_THROW(store->AppendLong("a", 5), CorruptedValueError);
    EXPECT_EQ(store->GetLong("a"), 0);
    EXPECT_THROW(store->AppendDouble("dd", 1.0), CorruptedValueError);
    EXPECT_EQ(store->GetDouble("dd"), 0.0);
    // SetString checks: the error is raised, the reset record stays stored, the new text is not written.
    EXPECT_THROW(store->SetString("t", "new"), CorruptedValueError);
    EXPECT_EQ(store->GetString("t"), "");
    std::int64_t value = -1;
    EXPECT_THROW(store->TryGetLong("l", value), CorruptedValueError);
    store->Flush();
    EXPECT_EQ(save.Query("SELECT Value, Hash FROM HashedString WHERE PrefName = 't'"), (test::Rows{{"", ""}}));
    EXPECT_EQ(save.Query("SELECT Value, Hash FROM HashedLong WHERE PrefName = 'a'"), (test::Rows{{"0", ""}}));
}

// A value column holding no value of its kind is a corrupted value like any other: reported with
// the stored text verbatim, then read as the default, never silently as 0.
TEST(Tamper, TextOrNullInAValueColumnIsCorruption) {
    struct Case {
        const char* name;
        const char* setup;  // after an honest "k" was stored
        std::function<void(DataHelper&)> read;
        const char* reported;  // the v= part of the message
    };
    const Case cases[] = {
        {"text in a long", "UPDATE HashedLong SET Value = 'abc'", [](DataHelper& s) { s.GetLong("k"); }, "v=abc;"},
        {"fraction in a long", "UPDATE HashedLong SET Value = 2.5", [](DataHelper& s) { s.GetLong("k"); }, "v=2.5;"},
        {"NULL long and hash", "UPDATE HashedLong SET Value = NULL, Hash = NULL", [](DataHelper& s) { s.GetLong("k"); },
         "v=NULL;"},
        {"text in a double", "UPDATE HashedDouble SET Value = 'abc'", [](DataHelper& s) { s.GetDouble("k"); }, "v=abc;"},
        {"NULL double", "UPDATE HashedDouble SET Value = NULL", [](DataHelper& s) { s.GetDouble("k"); }, "v=NULL;"},
        {"NULL text", "UPDATE HashedString SET Value = NULL, Hash = NULL", [](DataHelper& s) { s.GetString("k"); }, "v=NULL;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveDir save;
        {
            auto store = save.Open();
            store->SetLong("k", 5);
            store->SetDouble("k", 1.5);
            store->SetString("k", "gold");
        }
        save.Query(c.setup);
        auto store = save.Open();
        try {
            c.read(*store);
            ADD_FAILURE() << "read silently";
        } catch (const CorruptedValueError& e) {
            EXPECT_NE(std::string(e.what()).find("Value for 'k' corrupted: " + std::string(c.reported)), std::string::npos)
                << e.what();
        }
        EXPECT_NO_THROW(c.read(*store));
    }
}

}  // namespace
}  // namespace game
