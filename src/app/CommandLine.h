#pragma once
// CommandLine: the executable's options, defined once (parsing and --help come from the same
// table) and parsed strictly: a bad flag or value is a one-line error.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    bool checkData = false;
    bool fullscreen = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::filesystem::path dataDir;  // empty: the XDG default
    std::filesystem::path screenshot;
    int windowWidth = 540;
    int windowHeight = 960;
    bool windowGiven = false;  // --window was given: the remembered window size does not apply
    double timeScale = 1.0;
    int assetLatencyMs = 0;
    bool verbose = false;
    std::string ads;                 // test adverts' outcome; empty: the preference
    std::string consent;             // privacy agreement answer; empty: ask in a window, accept headless
    std::filesystem::path record;    // --record: the input log to write
    std::filesystem::path replay;    // --replay: the input log to play
    std::filesystem::path report;    // --report: the balance timeline to write
    std::string openDialog;          // --open-dialog: a dialog type to open when the game scene starts
    std::string startAt;             // --start-at: a location the truck starts in (opened for the run)
    bool truckVisibility = false;    // --truck-visibility: sample frames, report how often the truck showed
    bool benchWorld = false;         // --bench-world: headless autoplay in the whole world, timed
    std::filesystem::path playtest;  // --playtest: play the first session by synthetic input, shots here
    std::string provokeFault;        // --provoke-fault KIND@FRAME: fail at that frame (crash report tests)
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is valid
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();
// Why these options cannot run without a window (empty when they can): checked when parsing
// --headless, and again when a window was asked for but no display could be opened.
std::string HeadlessConflict(const Options& options);
// $XDG_DATA_HOME/junkhauler, else ~/.local/share/junkhauler.
std::filesystem::path DefaultDataDir();

}  // namespace app
