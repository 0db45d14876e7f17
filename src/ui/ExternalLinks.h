#pragma once
// ExternalLinks: the addresses the settings and rate-us dialogs open (authored in
// assets/ui/links.json): the four community pages, the store page and the support mail, and the
// "mailto:" link of a support mail with the device described in its body.
#include "platform/DeviceInfo.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct ExternalLinks {
    static constexpr const char* FileName = "ui/links.json";
    static constexpr std::size_t CommunityPageCount = 4;

    std::string GameTitle = "Junk Hauler";
    std::array<std::string, CommunityPageCount> CommunityPages;  // in the order of the dialog's buttons
    std::string StorePage;
    std::string SupportEmail;

    // Problems are appended; what could not be read keeps its default (empty: the button only clicks).
    static ExternalLinks Load(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

    // mailto:<support>?subject=<title>&body=<four line breaks>Device: <model>, <br>OS version: <os>,
    // <br>App version: <version>, <br>idfa: (adid on Android). Line breaks are %0D%0A and spaces
    // %20; every other character that would end a part of the link is escaped as well.
    std::string SupportMailLink(const platform::DeviceInfo& device) const;
};

// Percent-escapes everything but letters, digits and "-._~"; line breaks become %0D%0A.
std::string EscapeForMailLink(const std::string& text);

}  // namespace game
