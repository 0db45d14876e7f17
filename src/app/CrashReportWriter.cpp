/*
 * Turns a CrashReportInput into a folder on disk: WriteCrashReport claims a fresh time-stamped
 * directory, writes the recording and copies the log into it, then writes report.txt, which says
 * whether those two succeeded. A backtrace is named in two passes, first by dladdr in this
 * process, then by addr2line, whose names win where it has them. The dladdr pass works because the
 * writer is a fork of the game, with the same modules at the same addresses. PruneReports
 * recognises folders by the name shape NewFolder gives them, so the two must change together.
 */
#include "app/CrashReportWriter.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <stdexcept>

namespace app {

namespace fs = std::filesystem;

namespace {

// mkdir both tests and claims a name in one step, so an existing folder is never reused. A name
// already taken moves on to the next suffix, up to -99; another error throws at once.
fs::path NewFolder(const fs::path& reportsDir) {
    std::error_code ec;
    // The error is not looked at here: if the parent is still missing, the mkdir below fails and
    // its errno goes into the exception.
    fs::create_directories(reportsDir, ec);
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    for (int n = 1; n < 100; ++n) {
        fs::path dir = reportsDir / (n == 1 ? std::string(stamp) : std::string(stamp) + "-" + std::to_string(n));
        if (::mkdir(dir.c_str(), 0755) == 0) return dir;
        if (errno != EEXIST)
            throw std::runtime_error("cannot create the report folder " + dir.string() + ": " + std::strerror(errno));
    }
    throw std::runtime_error("cannot create a report folder in " + reportsDir.string());
}

// Gives the name back unchanged when it is not a mangled C++ name, such as a plain C function. The
// demangler allocates its result with malloc, hence the free, which does nothing on null.
std::string Demangle(const char* name) {
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : name;
    std::free(d);
    return out;
}

// addr2line's function name for each offset in one module ("??" when it has none).
std::vector<std::string> Addr2Line(const std::string& module, const std::vector<std::uintptr_t>& offsets) {
    std::string cmd = "addr2line -C -f -e '" + module + "'";
    char hex[32];
    for (auto o : offsets) {
        std::snprintf(hex, sizeof hex, " 0x%zx", static_cast<std::size_t>(o));
        cmd += hex;
    }
    cmd += " 2>/dev/null";
    std::vector<std::string> names;
    // The path stands between single quotes in the shell command, so one that holds a quote itself
    // is never run; its frames keep their dladdr names.
    if (module.find('\'') != std::string::npos) return names;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return names;
    char line[4096];
    std::vector<std::string> lines;
    while (std::fgets(line, sizeof line, p)) {
        std::string s(line);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        lines.push_back(s);
    }
    // A shell that finds no addr2line exits non-zero too, so a machine without it ends here with
    // no names.
    if (::pclose(p) != 0) return {};
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        names.push_back(lines[i] + (lines[i + 1].rfind("??", 0) == 0 ? "" : " at " + lines[i + 1]));
    // The caller pairs names with offsets by position, so a short or long list is thrown away
    // whole.
    if (names.size() != offsets.size()) return {};
    return names;
}

}  // namespace

std::vector<std::string> SymbolizeBacktrace(const std::vector<void*>& addresses) {
    struct Frame {
        std::string module;
        std::uintptr_t offset = 0;
        std::string symbol;
    };
    std::vector<Frame> frames;
    std::map<std::string, std::vector<std::size_t>> byModule;
    for (void* a : addresses) {
        Frame f;
        // A return address points past its call: look up the call itself. The first address is
        // where the thread stopped, the instruction itself.
        const auto pc = reinterpret_cast<std::uintptr_t>(a) - (frames.empty() ? 0 : 1);
        Dl_info info{};
        if (::dladdr(reinterpret_cast<void*>(pc), &info) && info.dli_fname) {
            f.module = info.dli_fname;
            // Relative to the load base, the offset no longer depends on where the module was
            // placed: pc 0x7f0000001234 with base 0x7f0000000000 gives 0x1234.
            f.offset = pc - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
            if (info.dli_sname) f.symbol = Demangle(info.dli_sname);
            // The index this frame is about to get, so it must be taken before the push_back
            // below.
            byModule[f.module].push_back(frames.size());
        } else {
            f.offset = pc;
        }
        frames.push_back(std::move(f));
    }
    // Grouping by module costs one addr2line run per module instead of one per frame; the indices
    // carry each name back to its place in the trace.
    for (const auto& [module, indices] : byModule) {
        std::vector<std::uintptr_t> offsets;
        for (auto i : indices) offsets.push_back(frames[i].offset);
        const std::vector<std::string> names = Addr2Line(module, offsets);
        for (std::size_t k = 0; k < names.size(); ++k)
            if (names[k].rfind("??", 0) != 0) frames[indices[k]].symbol = names[k];
    }
    std::vector<std::string> lines;
    char off[32];
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::snprintf(off, sizeof off, "0x%zx", static_cast<std::size_t>(frames[i].offset));
        std::string line = fmt::format("#{} {} (", i, frames[i].symbol.empty() ? "??" : frames[i].symbol);
        if (!frames[i].module.empty()) line.append(frames[i].module).append("+");
        line.append(off).append(")");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string OperatingSystem() {
    std::string os;
    utsname u{};
    if (::uname(&u) == 0) os = std::string(u.sysname) + " " + u.release + " " + u.machine;
    std::ifstream release("/etc/os-release");
    std::string line;
    while (std::getline(release, line))
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            std::string name = line.substr(12);
            // The size test keeps a lone quote from counting as both the opening and the closing
            // one.
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
            os += (os.empty() ? "" : ", ") + name;
        }
    return os.empty() ? "unknown" : os;
}

fs::path WriteCrashReport(const CrashReportInput& in) {
    const fs::path dir = NewFolder(in.reportsDir);
    bool recorded = false;
    if (!in.headerLine.empty()) {
        std::ofstream rec(dir / "run.jhrec", std::ios::binary | std::ios::trunc);
        rec << in.headerLine << '\n';
        for (const auto& f : in.frames) rec << FrameLine(f) << '\n';
        RecordingEnd end = in.end;
        // The kept frames stop short of the fault, so the recording ends as Limit, while the text
        // of what happened is carried along.
        if (in.framesCut) end = {RecordingEnd::Kind::Limit, in.end.what};
        rec << EndLine(end) << '\n';
        rec.close();
        // Tested after close, so a failed open, write or final flush all count as no recording.
        recorded = static_cast<bool>(rec);
    }
    std::error_code ec;
    // With an error code, a failed copy returns false instead of throwing, and the report is still
    // written with "log: none".
    bool logged = !in.logFile.empty() && fs::copy_file(in.logFile, dir / "session.log", ec);

    std::ofstream txt(dir / "report.txt", std::ios::trunc);
    txt << "Junk Hauler report\n";
    // Uses the original end, not the Limit put into the recording, so a cut run still names its
    // fault here.
    switch (in.end.kind) {
        case RecordingEnd::Kind::Fault:
            txt << "what: " << in.end.what << " (the game stopped during frame " << in.frame << ")\n";
            break;
        case RecordingEnd::Kind::Error:
            txt << "what: an error the game caught in frame " << in.frame << ": " << in.end.what << "\n";
            break;
        default:
            txt << "what: asked for by the player after frame " << in.frame << "\n";
            break;
    }
    txt << "frame: " << in.frame << "\n";
    if (!in.state.empty()) txt << in.state << "\n";
    txt << "version: " << in.version << "\n";
    txt << "content: " << in.contentDigest << "\n";
    txt << "os: " << OperatingSystem() << "\n";
    txt << "gl renderer: " << (in.glRenderer.empty() ? "none (headless)" : in.glRenderer) << "\n";
    txt << "screen: " << in.screen << "\n";
    if (recorded)
        txt << "recording: run.jhrec, " << in.frames.size() << " frames"
            << (in.framesCut ? " (the memory limit: the frames up to the fault were not all kept)" : "")
            << "; replay with: junkhauler --replay run.jhrec\n";
    else
        txt << "recording: none (this run kept none)\n";
    txt << "log: " << (logged ? "session.log" : "none") << "\n";
    if (!in.backtrace.empty()) {
        txt << "backtrace: backtrace.txt\n";
        std::ofstream bt(dir / "backtrace.txt", std::ios::trunc);
        bt << "Backtrace of the thread that met " << in.end.what << ", innermost first:\n";
        for (const auto& line : SymbolizeBacktrace(in.backtrace)) bt << line << "\n";
    }
    txt << "Please send this whole folder with a line on what you were doing.\n";
    txt.close();
    if (!txt) throw std::runtime_error("cannot write the report in " + dir.string());
    return dir;
}

namespace {
// YYYYMMDD-HHMMSS, or that and -N.
bool ReportName(const std::string& n) {
    auto digits = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (n[i] < '0' || n[i] > '9') return false;
        return to > from;
    };
    // The length is tested first, which keeps the indexing here and in digits inside the string.
    if (n.size() < 15 || n[8] != '-' || !digits(0, 8) || !digits(9, 15)) return false;
    // At most four digits may follow the second dash, so the number always fits the int in
    // PruneReports. A bare trailing dash fails, as digits refuses an empty range.
    return n.size() == 15 || (n[15] == '-' && n.size() <= 20 && digits(16, n.size()));
}
}  // namespace

void PruneReports(const fs::path& reportsDir, std::size_t keep) {
    std::vector<fs::path> folders;
    std::error_code ec;
    for (fs::directory_iterator it(reportsDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec) && ReportName(it->path().filename().string()))
            folders.push_back(it->path());
    if (folders.size() <= keep) return;
    // Oldest first: the stamp, then the number of a second report in the same second.
    auto key = [](const fs::path& p) {
        std::string n = p.filename().string();
        // Compared as a number, since as text "-10" would sort before "-2". A name without a
        // suffix counts as 1, ahead of its -2.
        int extra = n.size() > 15 ? std::atoi(n.c_str() + 16) : 1;
        return std::make_pair(n.substr(0, 15), extra);
    };
    std::sort(folders.begin(), folders.end(), [&](const fs::path& a, const fs::path& b) { return key(a) < key(b); });
    // Adding keep to i avoids an unsigned subtraction: 12 folders with keep 10 remove indices 0
    // and 1. A folder that cannot be removed does not stop the rest.
    for (std::size_t i = 0; i + keep < folders.size(); ++i) fs::remove_all(folders[i], ec);
}

}  // namespace app
