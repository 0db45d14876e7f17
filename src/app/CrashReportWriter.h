#pragma once
// CrashReportWriter: writes one report folder — the run's recording, the session's log, what
// happened and on which machine, and for a crash the symbolised backtrace — and keeps the folder
// of reports to its newest few. Runs in the report writer process (see CrashReporter).
#include "app/RunRecording.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct CrashReportInput {
    std::filesystem::path reportsDir;  // <data dir>/reports
    std::filesystem::path logFile;     // empty: the session logs to the terminal only
    std::string version;
    std::string contentDigest;
    std::string headerLine;             // the recording's header line, "" when none was kept
    std::vector<RecordedFrame> frames;  // the frames committed when the report was asked for
    bool framesCut = false;             // the memory limit stopped the frames before the fault
    RecordingEnd end;
    std::uint64_t frame = 0;       // the frame of the fault (the number of frames recorded)
    std::string state;             // the "state:" line at the fault
    std::string screen;            // "540x960", or "none (headless)"
    std::string glRenderer;        // "" headless
    std::vector<void*> backtrace;  // where the crashed thread stopped, then its return addresses
};

// Writes reports/YYYYMMDD-HHMMSS (with -2, -3 ... when taken) and returns it; throws
// std::runtime_error when the folder cannot be made.
std::filesystem::path WriteCrashReport(const CrashReportInput& input);
// Removes the report folders older than the newest `keep`; other files there stay.
void PruneReports(const std::filesystem::path& reportsDir, std::size_t keep);
// One line per address (the first where a thread stopped, then return addresses): "#n function
// (module+offset)", named with addr2line where it is installed.
std::vector<std::string> SymbolizeBacktrace(const std::vector<void*>& addresses);
// "Linux 6.1.0 x86_64, Debian GNU/Linux 12 (bookworm)".
std::string OperatingSystem();

}  // namespace app
