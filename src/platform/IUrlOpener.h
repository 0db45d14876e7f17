#pragma once
// IUrlOpener: hands an address (web page, "mailto:" link) to the device's default handler.
#include <string>

namespace platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the address was handed over; false when nothing on the device takes it (logged).
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
