#pragma once
// StartPlace: developer aid (--start-at). When the world holds one, the location installer starts
// the truck in the middle of that location and opens it for the run, so a screenshot or a test can
// look at any place without playing up to it.
#include <string>

namespace game {

struct StartPlace {
    std::string location;  // a LocationType name
};

}  // namespace game
