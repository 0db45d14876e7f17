/*
 * Turns the argument list into an Options and at most one line of error text. Define registers the
 * options with CLI11, and their callbacks check each value and store it straight into the Options
 * they were given. ParseCommandLine first screens the "--name=value" forms, then lets CLI11 parse,
 * then fills in what --bench-world implies, and only then looks for options that exclude each
 * other, since those rules must see the implied values. HelpText builds the same definitions only
 * to print them.
 */
#include "app/CommandLine.h"

#include "app/ProvokedFault.h"

// GCC 12 at -O1 with the sanitizers flags std::regex and std::function internals as maybe
// uninitialised (a known false positive in the standard library); the file uses both.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <set>

namespace app {

namespace {

// Thrown by a value check; CLI11 turns it into a parse error carrying our one-line message.
CLI::ValidationError Refused(const std::string& message) {
    // Returned rather than thrown, so callers write throw Refused(...). It reaches
    // ParseCommandLine as a CLI::ParseError, and its text becomes the result's error.
    return CLI::ValidationError(message, CLI::ExitCodes::ValidationError);
}

// Plain decimal only: no sign unless negatives are allowed, no hex, exponent, "inf" or "nan".
bool PlainWhole(const std::string& v, long long& out) {
    // The whole text must match, so "-5", "12px" and an empty string fail and leave out untouched.
    // Eighteen digits always fit a long long, so stoll below cannot overflow and throw.
    static const std::regex digits("[0-9]{1,18}");
    if (!std::regex_match(v, digits)) return false;
    out = std::stoll(v);
    return true;
}
bool PlainNumber(const std::string& v, double& out) {
    // Accepts "5", "5.", "5.25" and ".5"; a lone "." fails because one side must have a digit.
    static const std::regex number("[0-9]{1,15}(\\.[0-9]{0,15})?|\\.[0-9]{1,15}");
    if (!std::regex_match(v, number)) return false;
    out = std::strtod(v.c_str(), nullptr);
    return true;
}

void SetWindow(Options& o, const std::string& v) {
    auto x = v.find('x');
    long long w = 0, h = 0;
    // The missing 'x' is tested first, because x + 1 would wrap to 0 for npos. The split is at the
    // first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves "600x2", which is not a
    // whole number.
    if (x == std::string::npos || !PlainWhole(v.substr(0, x), w) || !PlainWhole(v.substr(x + 1), h) || w < 64 || h < 64 ||
        w > 16384 || h > 16384)
        throw Refused("--window needs WIDTHxHEIGHT in pixels (64 to 16384), got '" + v + "'");
    // Both are at most 16384 here, so the narrowing loses nothing.
    o.windowWidth = static_cast<int>(w);
    o.windowHeight = static_cast<int>(h);
    o.windowGiven = true;
}

// The option definitions, one line each, shared by parsing and --help. The callbacks outlive
// this helper: they hold the options, never the helper. Each valued option takes
// its value as text and checks it itself, so the messages are ours and hex or "1e3" never pass.
class Definitions {
public:
    Definitions(CLI::App& cli, Options& o) : _cli(cli), _o(o) {}

    // The pointer to member lets one function serve every bool option. The capture copies the
    // address of the Options; using _o inside the callback would capture this, which is gone when
    // parsing starts.
    void Flag(const std::string& name, bool Options::*field, const std::string& help) {
        _cli.add_flag_callback(
            name, [o = &_o, field] { o->*field = true; }, help);
    }
    // A whole number in [min, max].
    void Whole(const std::string& name, const std::string& what, long long min, long long max,
               std::function<void(Options&, long long)> set, const std::string& help) {
        // Everything is captured by value, since the parameters are references to temporaries of
        // the call in Define. The text in what is placed after "needs", as in "--asset-latency
        // needs milliseconds (0 to 60000), got '70000'", so it has to read on from there.
        Valued(name, "N", help, [=, o = &_o](const std::string& v) {
            long long n = 0;
            if (!PlainWhole(v, n) || n < min || n > max)
                throw Refused(name + " needs " + what + " (" + std::to_string(min) + " to " + std::to_string(max) + "), got '" +
                              v + "'");
            set(*o, n);
        });
    }
    // A decimal number in [min, max].
    void Number(const std::string& name, const std::string& what, double min, double max,
                std::function<void(Options&, double)> set, const std::string& help) {
        Valued(name, "X", help, [=, o = &_o](const std::string& v) {
            double x = 0;
            // Unlike Whole, the message does not add the limits, so what must state them itself.
            if (!PlainNumber(v, x) || x < min || x > max) throw Refused(name + " needs " + what + ", got '" + v + "'");
            set(*o, x);
        });
    }
    // Any text that does not look like an option.
    void Text(const std::string& name, const std::string& placeholder, std::function<void(Options&, const std::string&)> set,
              const std::string& help) {
        // Options with a fixed set of values test them inside set and throw Refused from there.
        Valued(name, placeholder, help, [=, o = &_o](const std::string& v) { set(*o, v); });
    }

private:
    void Valued(const std::string& name, const std::string& placeholder, const std::string& help,
                std::function<void(const std::string&)> check) {
        // Asking CLI11 for a std::string keeps its own number conversion out of the way; the check
        // below does the reading.
        _cli.add_option_function<std::string>(
                name,
                [name, check](const std::string& v) {
                    // "--data-dir --headless" must not make a folder named "--headless".
                    if (v.empty() || v[0] == '-') throw Refused(name + " needs a value, got '" + v + "'");
                    // Runs only on non-empty text without a leading dash, so a negative number is
                    // already refused as a missing value.
                    check(v);
                },
                help)
            ->type_name(placeholder);
    }

    CLI::App& _cli;
    Options& _o;
};

// The callbacks in the returned parser point into o, so o must stay alive and at the same address
// until parsing is over.
std::unique_ptr<CLI::App> Define(Options& o) {
    auto cli = std::make_unique<CLI::App>("Junk Hauler: drive the truck, collect the junk, sell it.", "junkhauler");
    cli->set_help_flag("-h,--help", "show this help and exit");
    // Keeps an argument that starts with a slash, such as an absolute path, from being read as an
    // option.
    cli->allow_windows_style_options(false);
    Definitions d(*cli, o);
    d.Flag("--version", &Options::version, "print the version and exit");
    d.Flag("--headless", &Options::headless, "run without a window (simulation, tests, benchmarks)");
    // Stored in an optional, so "--frames 0" differs from leaving the option out.
    d.Whole(
        "--frames", "a whole number of frames", 0, 1'000'000'000'000LL, [](Options& o, long long n) { o.frames = n; },
        "stop after N frames");
    d.Number(
        "--seconds", "a number of seconds (0 or more)", 0, 1e12, [](Options& o, double s) { o.seconds = s; },
        "stop after X seconds (game seconds headless, real seconds in a window)");
    d.Flag("--autoplay", &Options::autoplay, "let a simple policy drive the truck through the input service");
    // seedGiven is set as well because "--seed 1" equals the default, and --replay has to refuse
    // it all the same. The upper limit is the largest number of eighteen digits, the most
    // PlainWhole accepts.
    d.Whole(
        "--seed", "a whole number", 0, 999'999'999'999'999'999LL,
        [](Options& o, long long n) { o.seed = static_cast<std::uint64_t>(n), o.seedGiven = true; },
        "seed of the game's randomness (default 1)");
    d.Text(
        "--data-dir", "DIR", [](Options& o, const std::string& v) { o.dataDir = v; },
        "where the save, preferences, analytics and logs live (default $XDG_DATA_HOME/junkhauler or "
        "~/.local/share/junkhauler)");
    d.Text(
        "--screenshot", "FILE", [](Options& o, const std::string& v) { o.screenshot = v; },
        "render and write a PNG of the last frame (needs a window; use with --frames)");
    d.Text("--window", "WxH", SetWindow, "window size in pixels (default 540x960)");
    d.Flag("--fullscreen", &Options::fullscreen, "open the window full screen");
    // Zero is allowed and stops game time, which is why HeadlessConflict looks at it together with
    // --seconds.
    d.Number(
        "--time-scale", "a number from 0 to 100", 0, 100, [](Options& o, double s) { o.timeScale = s; },
        "game speed multiplier (default 1)");
    d.Whole(
        "--asset-latency", "milliseconds", 0, 60000, [](Options& o, long long n) { o.assetLatencyMs = static_cast<int>(n); },
        "simulated latency of asset downloads");
    d.Flag("--check-data", &Options::checkData, "load every authored content file, report problems and exit");
    d.Flag("--verbose", &Options::verbose, "more log output");
    d.Text(
        "--record", "FILE", [](Options& o, const std::string& v) { o.record = v; },
        "write every input of this run to FILE, to replay it later");
    d.Text(
        "--replay", "FILE", [](Options& o, const std::string& v) { o.replay = v; },
        "play a recorded run again (into an empty --data-dir, or a new temporary one)");
    d.Text(
        "--report", "FILE", [](Options& o, const std::string& v) { o.report = v; },
        "headless autoplay: write a per-minute balance timeline to FILE (JSON)");
    d.Text(
        "--start-at", "PLACE",
        [](Options& o, const std::string& v) {
            // The world's places; the world itself says so again if one is missing.
            static const std::set<std::string> places{"POLYGON", "CANYON", "VOLCANO", "GLACIER", "CITY",
                                                      "JUNGLE",  "BEACH",  "FOREST",  "PORT"};
            // The match is exact, capitals included. The names stand both in the set and in the
            // message, so a new place has to be added to both.
            if (!places.count(v))
                throw Refused(
                    "--start-at needs a place: POLYGON, CANYON, VOLCANO, GLACIER, CITY, JUNGLE, BEACH, FOREST or PORT, got '" +
                    v + "'");
            o.startAt = v;
        },
        "developer aid: start the truck in PLACE, opened for the run");
    d.Text(
        "--provoke-fault", "KIND@FRAME",
        [](Options& o, const std::string& v) {
            std::string error;
            // Parsing here is only a test, so a bad value fails at the command line; the options
            // keep the text, not the parsed fault.
            if (!ProvokedFault::Parse(v, error)) throw Refused(error);
            o.provokeFault = v;
        },
        std::string("fail at frame FRAME in one way (") + ProvokedFault::Kinds() + "), to see the crash report it leaves");
    // get_option throws for a name not defined yet, so this has to come after both definitions.
    // The group only changes where --help lists them.
    for (const char* aid : {"--start-at", "--provoke-fault"}) cli->get_option(aid)->group("Developer aids");
    d.Flag("--truck-visibility", &Options::truckVisibility,
           "in a window: sample frames and report how often the truck was visible");
    // Sets just its own flag; ParseCommandLine adds headless, autoplay and the default length
    // after parsing.
    d.Flag("--bench-world", &Options::benchWorld,
           "benchmark: headless autoplay with every location open (default --seconds 120), printing frame times");
    d.Text(
        "--open-dialog", "TYPE", [](Options& o, const std::string& v) { o.openDialog = v; },
        "open a dialog (a dialog type, e.g. PREM_SHOP) when the game scene starts");
    d.Text(
        "--playtest", "DIR", [](Options& o, const std::string& v) { o.playtest = v; },
        "in a window: play the first session with synthetic input up to the first upgrade, screenshots into DIR");
    d.Text(
        "--ads", "MODE",
        [](Options& o, const std::string& v) {
            // An empty value never gets here, because Valued refuses it, so an empty ads string
            // can only mean the option was not given.
            if (v != "ok" && v != "none" && v != "fail" && v != "cancel")
                throw Refused("--ads needs ok, none, fail or cancel, got '" + v + "'");
            o.ads = v;
        },
        "test adverts: ok, none (no fill), fail (fail to show), cancel (closed early)");
    d.Text(
        "--consent", "MODE",
        [](Options& o, const std::string& v) {
            // As with --ads, an empty consent string is left to mean that no answer was given.
            if (v != "ask" && v != "accept" && v != "decline")
                throw Refused("--consent needs ask, accept or decline, got '" + v + "'");
            o.consent = v;
        },
        "privacy agreement: ask (window default), accept (headless default), decline");
    return cli;
}

// The first line of a CLI11 message, without its own prefixes.
std::string OneLine(std::string message) {
    if (auto nl = message.find('\n'); nl != std::string::npos) message.resize(nl);
    return message;
}

}  // namespace

std::string HelpText() {
    // The callbacks need an Options to point at, even though printing help runs none of them.
    Options scratch;
    return Define(scratch)->help();
}

// Returns the first conflict found. It takes only the options, so it can be asked again after
// parsing, when a run that wanted a window turns out to have none.
std::string HeadlessConflict(const Options& o) {
    if (!o.screenshot.empty()) return "--screenshot needs a window, and this run has none";
    if (!o.playtest.empty()) return "--playtest plays in a window, and this run has none";
    // At time scale 0 a limit above 0 would never be reached; "--seconds 0" passes.
    if (o.seconds && *o.seconds > 0 && o.timeScale == 0)
        return "--seconds counts game seconds without a window, and at --time-scale 0 they never pass; use --frames";
    return {};
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset, here and for HOME; otherwise the folder
    // would be a bare relative "junkhauler".
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "junkhauler";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local" / "share" / "junkhauler";
    std::error_code ec;  // a working folder that was deleted has no path
    // If the working folder has no path, current_path(ec) gives an empty one instead of throwing,
    // and the result is the relative ".junkhauler".
    return std::filesystem::current_path(ec) / ".junkhauler";
}

// args must not include the program name, since CLI11 would take it for an argument. When error is
// set, the options may be only partly filled, so callers have to look at error first.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    auto cli = Define(r.options);
    // "--name=value" is checked here: CLI11 would read "--frames=" as no value and take the next
    // argument, and a flag given "=0" as switched off.
    for (const auto& a : args) {
        // Only the first '=' splits, so "--report=a=b.json" names --report and passes with the
        // value "a=b.json".
        auto eq = a.find('=');
        if (a.rfind("--", 0) != 0 || eq == std::string::npos) continue;
        std::string name = a.substr(0, eq);
        const CLI::Option* option = cli->get_option_no_throw(name);
        if (!option) continue;  // reported as unknown below
        // Tells flags from valued options by the placeholder: Valued always sets one and Flag
        // never does. An option added with neither helper needs the same care.
        if (option->get_type_name().empty())
            r.error = name + " takes no value";  // flags have no placeholder
        else if (eq + 1 == a.size())
            r.error = name + " needs a value";
        if (!r.error.empty()) return r;
    }
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CallForHelp and ExtrasError both derive from ParseError, so they have to be caught before
    // it.
    try {
        cli->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Returns before the checks on combinations, so --help still works next to options that
        // exclude each other.
        r.options.help = true;
        return r;
    } catch (const CLI::ExtrasError& e) {
        // CLI11 lists the leftovers after a colon. The part up to ": " is dropped and the rest cut
        // at the first space, so "...: --foo bar" is reported as '--foo'.
        std::string first = OneLine(e.what());
        if (auto colon = first.find(": "); colon != std::string::npos) first = first.substr(colon + 2);
        if (auto space = first.find(' '); space != std::string::npos) first.resize(space);
        r.error = "unknown option '" + first + "' (see --help)";
        return r;
    } catch (const CLI::ParseError& e) {
        r.error = OneLine(e.what());
        return r;
    }
    if (r.options.benchWorld) {
        // Tested before autoplay is switched on; otherwise the --replay rule below would tell the
        // user to drop an --autoplay they never typed.
        if (!r.options.replay.empty() || !r.options.record.empty()) {
            r.error = "--bench-world plays its own run; drop --record and --replay";
            return r;
        }
        r.options.headless = r.options.autoplay = true;
        // Applies only when neither limit was given, so "--bench-world --frames 500" keeps its
        // frames and does not run into the rule against using both.
        if (!r.options.frames && !r.options.seconds) r.options.seconds = 120.0;
    }
    const Options& o = r.options;
    // One chain, so the first rule broken is the one reported. The optionals are tested for
    // presence, not value: "--frames 0 --seconds 0" is refused too. Because --bench-world has set
    // headless and autoplay by now, it satisfies --report and is refused with --truck-visibility.
    if (o.frames && o.seconds)
        r.error = "--frames and --seconds cannot be used together";
    else if (!o.replay.empty() && !o.record.empty())
        r.error = "--record and --replay cannot be used together";
    else if (!o.replay.empty() && (o.frames || o.seconds || o.autoplay || o.seedGiven))
        r.error =
            "--replay plays the whole recording with its own seed and autoplay; drop --frames, --seconds, --seed and --autoplay";
    else if (!o.replay.empty() && !o.provokeFault.empty())
        r.error = "--replay meets the recording's own provoked fault; drop --provoke-fault";
    else if (!o.report.empty() && !(o.headless && o.autoplay))
        r.error = "--report needs --headless --autoplay";
    else if (!o.playtest.empty() && (o.autoplay || !o.replay.empty()))
        r.error = "--playtest is the player; drop --autoplay and --replay";
    else if (o.truckVisibility && o.headless)
        r.error = "--truck-visibility needs a window; drop --headless";
    else if (o.headless)
        r.error = HeadlessConflict(o);
    return r;
}

}  // namespace app
