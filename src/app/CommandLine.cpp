#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace app {

namespace {
bool ParseInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}
}  // namespace

std::string HelpText() {
    return "Usage: junkhauler [options]\n"
           "  --help               show this help and exit\n"
           "  --version            print the version and exit\n"
           "  --headless           run without a window (simulation, tests, benchmarks)\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds (game seconds headless, real seconds in a window)\n"
           "  --autoplay           let a simple policy drive the truck through the input service\n"
           "  --seed N             seed of the game's randomness (default 1)\n"
           "  --data-dir DIR       where the save, preferences, analytics and logs live\n"
           "                       (default $XDG_DATA_HOME/junkhauler or ~/.local/share/junkhauler)\n"
           "  --screenshot FILE    render and write a PNG of the last frame (use with --frames)\n"
           "  --window WxH         window size in pixels (default 540x960)\n"
           "  --fullscreen         open the window full screen\n"
           "  --time-scale X       game speed multiplier (default 1)\n"
           "  --asset-latency MS   simulated latency of asset downloads\n"
           "  --check-data         load every authored content file, report problems and exit\n"
           "  --verbose            more log output\n"
           "  --record FILE        write every input of this run to FILE, to replay it later\n"
           "  --replay FILE        play a recorded run again (into an empty --data-dir, or a new temporary one)\n"
           "  --report FILE        headless autoplay: write a per-minute balance timeline to FILE (JSON)\n"
           "  --start-at PLACE     developer aid: start the truck in PLACE (POLYGON, CANYON, VOLCANO, GLACIER,\n"
           "                       CITY, JUNGLE, BEACH, FOREST, PORT), opened for this run\n"
           "  --truck-visibility   in a window: sample frames and report how often the truck was visible\n";
}

std::filesystem::path DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "junkhauler";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local" / "share" / "junkhauler";
    return std::filesystem::current_path() / ".junkhauler";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    using Flag = std::function<std::string()>;
    using Valued = std::function<std::string(const std::string&)>;
    std::map<std::string, Flag> flags{
        {"--help", [&] { o.help = true; return std::string(); }},
        {"-h", [&] { o.help = true; return std::string(); }},
        {"--version", [&] { o.version = true; return std::string(); }},
        {"--headless", [&] { o.headless = true; return std::string(); }},
        {"--autoplay", [&] { o.autoplay = true; return std::string(); }},
        {"--truck-visibility", [&] { o.truckVisibility = true; return std::string(); }},
        {"--check-data", [&] { o.checkData = true; return std::string(); }},
        {"--fullscreen", [&] { o.fullscreen = true; return std::string(); }},
        {"--verbose", [&] { o.verbose = true; return std::string(); }},
    };
    std::map<std::string, Valued> valued{
        {"--frames", [&](const std::string& v) {
             long long n;
             if (!ParseInt(v, n) || n < 0) return "--frames needs a whole number of frames (0 or more), got '" + v + "'";
             o.frames = n;
             return std::string();
         }},
        {"--seconds", [&](const std::string& v) {
             double s;
             if (!ParseDouble(v, s) || s < 0) return "--seconds needs a number of seconds (0 or more), got '" + v + "'";
             o.seconds = s;
             return std::string();
         }},
        {"--seed", [&](const std::string& v) {
             long long n;
             if (!ParseInt(v, n) || n < 0) return "--seed needs a whole number (0 or more), got '" + v + "'";
             o.seed = static_cast<std::uint64_t>(n);
             o.seedGiven = true;
             return std::string();
         }},
        {"--data-dir", [&](const std::string& v) {
             if (v.empty()) return std::string("--data-dir needs a directory");
             o.dataDir = v;
             return std::string();
         }},
        {"--record", [&](const std::string& v) {
             if (v.empty()) return std::string("--record needs a file name");
             o.record = v;
             return std::string();
         }},
        {"--replay", [&](const std::string& v) {
             if (v.empty()) return std::string("--replay needs a file name");
             o.replay = v;
             return std::string();
         }},
        {"--report", [&](const std::string& v) {
             if (v.empty()) return std::string("--report needs a file name");
             o.report = v;
             return std::string();
         }},
        {"--screenshot", [&](const std::string& v) {
             if (v.empty()) return std::string("--screenshot needs a file name");
             o.screenshot = v;
             return std::string();
         }},
        {"--window", [&](const std::string& v) {
             auto x = v.find('x');
             long long w, h;
             if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 || h < 64 ||
                 w > 16384 || h > 16384)
                 return "--window needs WIDTHxHEIGHT in pixels (64 to 16384), got '" + v + "'";
             o.windowWidth = static_cast<int>(w);
             o.windowHeight = static_cast<int>(h);
             return std::string();
         }},
        {"--start-at", [&](const std::string& v) {
             // The world's places (LocationType); the world itself says so again if one is missing.
             static const std::set<std::string> places{"POLYGON", "CANYON", "VOLCANO", "GLACIER", "CITY",
                                                       "JUNGLE",  "BEACH",  "FOREST",  "PORT"};
             if (!places.count(v))
                 return "--start-at needs a place: POLYGON, CANYON, VOLCANO, GLACIER, CITY, JUNGLE, BEACH, FOREST or PORT, got '" +
                        v + "'";
             o.startAt = v;
             return std::string();
         }},
        {"--time-scale", [&](const std::string& v) {
             double s;
             if (!ParseDouble(v, s) || s < 0 || s > 100) return "--time-scale needs a number from 0 to 100, got '" + v + "'";
             o.timeScale = s;
             return std::string();
         }},
        {"--asset-latency", [&](const std::string& v) {
             long long n;
             if (!ParseInt(v, n) || n < 0 || n > 60000) return "--asset-latency needs milliseconds (0 to 60000), got '" + v + "'";
             o.assetLatencyMs = static_cast<int>(n);
             return std::string();
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        bool inlineValue = false;
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            inlineValue = true;
        }
        if (auto f = flags.find(a); f != flags.end()) {
            if (inlineValue) {
                r.error = a + " takes no value";
                return r;
            }
            r.error = f->second();
        } else if (auto v = valued.find(a); v != valued.end()) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    r.error = a + " needs a value";
                    return r;
                }
                value = args[++i];
            }
            r.error = v->second(value);
        } else {
            r.error = "unknown option '" + a + "' (see --help)";
        }
        if (!r.error.empty()) return r;
    }
    if (o.frames && o.seconds) r.error = "--frames and --seconds cannot be used together";
    else if (!o.replay.empty() && !o.record.empty()) r.error = "--record and --replay cannot be used together";
    else if (!o.replay.empty() && (o.frames || o.seconds || o.autoplay || o.seedGiven))
        r.error = "--replay plays the whole recording with its own seed and autoplay; drop --frames, --seconds, --seed and --autoplay";
    else if (!o.report.empty() && !(o.headless && o.autoplay)) r.error = "--report needs --headless --autoplay";
    else if (o.truckVisibility && o.headless) r.error = "--truck-visibility needs a window; drop --headless";
    return r;
}

}  // namespace app
