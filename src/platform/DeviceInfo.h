#pragma once
// DeviceInfo: what a support mail tells about the device: its model, the operating system and
// the game's version.
#include <string>

namespace platform {

struct DeviceInfo {
    std::string Model;
    std::string OsVersion;
    std::string AppVersion;
    bool IsAndroid = false;

    // This machine (product name from the firmware tables, else the host name; kernel name and release).
    static DeviceInfo ThisMachine(std::string appVersion);
};

}  // namespace platform
