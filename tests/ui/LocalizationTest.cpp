// Term tables: translation, the missing-term fallback, choosing and switching the language, the
// label binding, the support mail link, the link opener, and the content check over the tables.
#include "boot/LocalizationDataCheck.h"
#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "platform/DesktopUrlOpener.h"
#include "ui/ExternalLinks.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace game;
namespace fs = std::filesystem;

namespace {

fs::path Assets() { return fs::path(JH_SOURCE_DIR) / "assets"; }

Localization::Table Table(std::string code, std::map<std::string, std::string> terms) {
    return {std::move(code), std::move(terms)};
}

// "ON" reads "ON" in one table and "AN" in the other, so a label's text shows which table is in
// use. Log output is silenced for the length of one test and switched back on in TearDown, because
// the switch is static and would carry over to later tests in the same process.
struct TwoLanguages : ::testing::Test {
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override { engine::Log::SetQuiet(false); }
    Localization loc{{Table("en", {{"ON", "ON"}, {"en", "English"}, {"de", "Deutsch"}, {"HELLO", "Hello {0}, {1}!"}}),
                      Table("de", {{"ON", "AN"}, {"en", "English"}, {"de", "Deutsch"}, {"HELLO", "Hallo {0}, {1}!"}})},
                     "en"};
    engine::Preferences prefs;
};

}  // namespace

TEST_F(TwoLanguages, AMissingTermShowsTheTermAndIsLoggedOnce) {
    // With nothing stored and an empty locale, the "en" given to the constructor is what remains.
    loc.Initialize(&prefs, "");
    EXPECT_EQ(loc.Translate("ON"), "ON");
    // The warning counter is shared by the whole process, so the test measures the rise, not the
    // absolute value.
    const int before = engine::Log::WarningCount();
    EXPECT_EQ(loc.Translate("NO_SUCH_TERM"), "NO_SUCH_TERM");
    // The second lookup of the same term returns the same fallback but must not add a second
    // warning.
    EXPECT_EQ(loc.Translate("NO_SUCH_TERM"), "NO_SUCH_TERM");
    EXPECT_EQ(engine::Log::WarningCount(), before + 1);
    EXPECT_EQ(loc.Format("HELLO", {"Ann", "7"}), "Hello Ann, 7!");
}

TEST_F(TwoLanguages, TheStoredChoiceWinsThenTheSystemLocaleThenTheDefault) {
    struct Case {
        std::string stored, locale, expected;
    };
    // In order: "de_DE.UTF-8" is cut to "de", which has a table; "fr" has none, so the default
    // applies; "C" names no language; a stored "en" beats a German locale; a stored "xx" has no
    // table, so the choice passes on to the locale.
    for (const Case& c : {Case{"", "de_DE.UTF-8", "de"}, Case{"", "fr_FR.UTF-8", "en"}, Case{"", "C", "en"},
                          Case{"en", "de_AT", "en"}, Case{"xx", "de", "de"}}) {
        // Preferences and tables are new for each case, so a language chosen by one case cannot
        // act as the stored choice of the next.
        engine::Preferences p;
        // An empty entry means that the key is left unset, not that an empty string is stored.
        if (!c.stored.empty()) p.SetString(Localization::LanguageKey, c.stored);
        Localization l{{Table("en", {}), Table("de", {})}, "en"};
        l.Initialize(&p, c.locale);
        EXPECT_EQ(l.CurrentLanguage(), c.expected) << "stored '" << c.stored << "', locale '" << c.locale << "'";
    }
    // The locale is cut down without looking at the tables: "pt" comes back although no table here
    // has that code.
    EXPECT_EQ(Localization::LanguageOfLocale("pt_BR.UTF-8"), "pt");
    EXPECT_EQ(Localization::LanguageOfLocale("POSIX"), "");
}

TEST_F(TwoLanguages, SwitchingRetranslatesBoundLabelsAndIsStored) {
    loc.Initialize(&prefs, "en_GB");
    engine::World world;
    auto& o = world.CreateObject("Label");
    auto& text = o.AddComponent<engine::Text>();
    auto& label = o.AddComponent<LocalizedText>();
    label.Initialize(&loc);
    label.SetTerm("ON");
    world.RunFrames(1);
    EXPECT_EQ(text.GetText(), "ON");
    int changes = 0;
    // Subscribed after Initialize, so the starting language is not counted. The one change
    // expected below is the switch to "de"; the refused "xx" raises nothing.
    loc.LanguageChanged.Subscribe([&] { ++changes; });
    EXPECT_TRUE(loc.SetLanguage("de"));
    // No frame runs between the switch and this read: the label is rewritten within SetLanguage.
    EXPECT_EQ(text.GetText(), "AN");
    EXPECT_EQ(prefs.GetString(Localization::LanguageKey), "de");
    // A code without a table is refused, and the language in use stays as it was.
    EXPECT_FALSE(loc.SetLanguage("xx"));
    EXPECT_EQ(loc.CurrentLanguage(), "de");
    EXPECT_EQ(changes, 1);
    // A disabled label does not follow; enabling it catches up.
    o.SetActive(false);
    loc.SetLanguage("en");
    EXPECT_EQ(text.GetText(), "AN");
    // Activating the object is enough to refresh the label; again no frame is needed.
    o.SetActive(true);
    EXPECT_EQ(text.GetText(), "ON");
}

TEST(LocalizationContent, TheAuthoredTablesAreCompleteAndCoverTheContent) {
    std::vector<std::string> problems;
    // The first problem is printed on failure. The empty check is needed because front() on an
    // empty vector is undefined.
    EXPECT_TRUE(CheckLocalizationData(Assets(), problems)) << (problems.empty() ? "" : problems.front());
    Localization loc;
    loc.Load(Assets(), problems);
    EXPECT_EQ(loc.LanguageCodes(), (std::vector<std::string>{"en", "de"}));
    auto used = TermsUsedByContent(Assets(), problems);
    // A sample of terms that the content scan has to find. The language code "de" is among them,
    // since language names are looked up as terms too.
    for (const char* term : {"SETTINGS_TITLE", "SHOP_SECTION_SKINS", "SKIN_USED", "TASK_GET_MONEY", "TutorSellStep1", "de"})
        EXPECT_TRUE(used.count(term)) << term;
}

TEST(LocalizationContent, ATermMissingFromOneTableIsReported) {
    // The process id in the name keeps test processes running side by side out of each other's
    // copy.
    const fs::path dir = fs::temp_directory_path() / ("jh_loc_" + std::to_string(::getpid()));
    // A leftover directory must go first: fs::copy without an overwrite option fails on files that
    // already exist.
    fs::remove_all(dir);
    fs::copy(Assets(), dir, fs::copy_options::recursive);
    {
        std::ifstream in(dir / "localization/de.json");
        nlohmann::json doc = nlohmann::json::parse(in);
        doc["Terms"].erase("SKIN_APPLY");
        // The temporary stream is closed at the end of this statement, so the shortened table is
        // fully on disk before the check reads it. The input was parsed completely before, so
        // truncating the same file loses nothing.
        std::ofstream(dir / "localization/de.json") << doc.dump(1);
    }
    engine::Log::SetQuiet(true);
    std::vector<std::string> problems;
    EXPECT_FALSE(CheckLocalizationData(dir, problems));
    engine::Log::SetQuiet(false);
    // An ASSERT, because the next line indexes the vector. Exactly one entry also shows that
    // removing a term causes no follow-on reports.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "localization/de: no term \"SKIN_APPLY\"");
    fs::remove_all(dir);
}

TEST(SupportMail, TheLinkDescribesTheDeviceWithEveryPartEscaped) {
    ExternalLinks links;
    links.GameTitle = "Junk Hauler";
    links.SupportEmail = "help@example.org";
    // The "&" in the model must come out as %26; left bare, it would end the body field of the
    // mail link. The false selects the "idfa" label, and Android switches it to "adid" below.
    platform::DeviceInfo device{"Phone X&Y", "Linux 6.1", "1.2", false};
    EXPECT_EQ(links.SupportMailLink(device),
              "mailto:help@example.org?subject=Junk%20Hauler&body=%0D%0A%0D%0A%0D%0A%0D%0ADevice%3A%20Phone%20X%26Y%2C%20%0D%0A"
              "OS%20version%3A%20Linux%206.1%2C%20%0D%0AApp%20version%3A%201.2%2C%20%0D%0Aidfa%3A%20");
    device.IsAndroid = true;
    EXPECT_NE(links.SupportMailLink(device).find("adid%3A%20"), std::string::npos);
}

TEST(LinkOpener, OnlyWebAndMailAddressesReachTheDesktopAsOneArgument) {
    engine::Log::SetQuiet(true);
    std::vector<std::vector<std::string>> launched;
    // Stands in for starting a process: it keeps the argument list and reports success, so nothing
    // is launched.
    platform::DesktopUrlOpener opener([&](const std::string&, const std::vector<std::string>& args) {
        launched.push_back(args);
        return true;
    });
    EXPECT_TRUE(opener.OpenUrl("https://example.org/a b;rm -rf ~"));
    EXPECT_TRUE(opener.OpenUrl("mailto:x@example.org"));
    EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
    // The scheme is accepted, but the line break makes the address fail.
    EXPECT_FALSE(opener.OpenUrl("https://example.org/\nsecond"));
    // Two entries for four calls: the refused addresses did not get as far as the launcher.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"https://example.org/a b;rm -rf ~"}));
    // Without xdg-open the address is only logged.
    platform::DesktopUrlOpener none(nullptr, false);
    // The call reports failure because nothing was started, yet the address is still listed in
    // Opened().
    EXPECT_FALSE(none.OpenUrl("https://example.org"));
    EXPECT_EQ(none.Opened().size(), 1u);
    engine::Log::SetQuiet(false);
}
