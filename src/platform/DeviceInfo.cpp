/*
 * Collects the device details from the firmware's product name and uname.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <fstream>

namespace platform {

DeviceInfo DeviceInfo::ThisMachine(std::string appVersion) {
    DeviceInfo info;
    info.AppVersion = std::move(appVersion);
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::getline(product, info.Model);
    utsname u{};
    if (uname(&u) == 0) {
        // Without a product name the hardware type stands in, such as "x86_64", and "desktop" if
        // uname fails too.
        if (info.Model.empty()) info.Model = u.machine;
        info.OsVersion = std::string(u.sysname) + " " + u.release;
    }
    if (info.Model.empty()) info.Model = "desktop";
    return info;
}

}  // namespace platform
