/*
 * Loads the game's outside links from a content file and builds the support mail link from them.
 * Load gathers problems for the caller instead of stopping, so the result may be incomplete when
 * problems were added.
 */
#include "ui/ExternalLinks.h"

#include "core/utils/ContentReader.h"

#include <cctype>
#include <cstdio>

namespace game {

ExternalLinks ExternalLinks::Load(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    ExternalLinks links;
    ContentReader reader(assetsDir / FileName);
    ContentNode root = reader.Root();
    root.AllowOnly({"GameTitle", "CommunityPages", "StorePage", "SupportEmail"});
    links.GameTitle = root.Field("GameTitle").AsString(false);
    auto pages = root.Field("CommunityPages").Items(CommunityPageCount);
    if (pages.size() > CommunityPageCount) root.Field("CommunityPages").Problem("more pages than the dialog has buttons");
    for (std::size_t i = 0; i < pages.size() && i < CommunityPageCount; ++i) links.CommunityPages[i] = pages[i].AsString(false);
    links.StorePage = root.Field("StorePage").AsString(false);
    links.SupportEmail = root.Field("SupportEmail").AsString(false);
    // SupportMailLink inserts the address unescaped, so characters that would break up the link
    // are reported here. The value is kept regardless.
    if (links.SupportEmail.find_first_of("?&/: ") != std::string::npos || links.SupportEmail.find('@') == std::string::npos)
        root.Field("SupportEmail").Problem("is not a plain mail address");
    problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    return links;
}

std::string EscapeForMailLink(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Dropping the carriage return lets "\r\n" and "\n" both become a single %0D%0A.
        if (c == '\r') continue;
        if (c == '\n') {
            out += "%0D%0A";
        } else if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for a percent sign, two hex digits and the terminator: a space becomes %20. The
            // unsigned type keeps bytes above 127 to two digits.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string ExternalLinks::SupportMailLink(const platform::DeviceInfo& device) const {
    // The text opens with blank lines for the player's message and ends at the id label, with no
    // value after it.
    const std::string body = "\n\n\n\nDevice: " + device.Model + ", \nOS version: " + device.OsVersion +
                             ", \nApp version: " + device.AppVersion + ", \n" + (device.IsAndroid ? "adid" : "idfa") + ": ";
    return "mailto:" + SupportEmail + "?subject=" + EscapeForMailLink(GameTitle) + "&body=" + EscapeForMailLink(body);
}

}  // namespace game
