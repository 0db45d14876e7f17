/*
 * Turns a recording into text and back, one JSON object a line: a header first, then the frames,
 * then an end line if the run got that far. The line functions build the text, the writer class
 * streams it to a file, and the parser reads it back, checking types and ranges as it goes. Writer
 * and parser share the key names, the end names and the order of values in an input, so a change
 * to one side needs the same change in the other.
 */
#include "app/RunRecording.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace app {

using nlohmann::json;

namespace {

constexpr const char* kFormatName = "junkhauler-recording";
// Clock readings beyond the year 10000 are no clock the game runs on.
constexpr long long kMaxUtcMs = 253402300800000LL;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Numbers read strictly: a whole number where one is meant, in the range of its field, and a
// decimal that fits its type (the library's own conversions would cut or overflow silently).
long long WholeOf(const json& v, long long min, long long max) {
    if (!v.is_number_integer()) throw std::invalid_argument("a whole number was expected");
    // The library keeps whole numbers as signed or unsigned, and the two need separate tests:
    // 18446744073709551615 read as signed would be -1 and slip under the maximum. The cast below
    // is in range only because of this test, which relies on max not being negative.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(max) : v.get<long long>() > max)
        throw std::invalid_argument("a number is too large");
    const long long n = v.is_number_unsigned() ? static_cast<long long>(v.get<std::uint64_t>()) : v.get<long long>();
    if (n < min) throw std::invalid_argument("a number is too small");
    return n;
}
int IntOf(const json& v) {
    return static_cast<int>(WholeOf(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
double RealOf(const json& v) {
    if (!v.is_number()) throw std::invalid_argument("a number was expected");
    return v.get<double>();
}
float FloatOf(const json& v) {
    const double d = RealOf(v);
    // Put as a negated comparison so that NaN fails as well; converting a double beyond float's
    // range would be undefined.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) throw std::invalid_argument("a number is out of range");
    return static_cast<float>(d);
}

json ToJson(const engine::InputEvent& e) {
    using K = engine::InputEventKind;
    // The kind is stored as its enum number, so renumbering the kinds would change the meaning of
    // recordings already written.
    json a = json::array({static_cast<int>(e.kind)});
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp:
            a.push_back(e.key);
            break;
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp:
            a.push_back(e.finger);
            // A touch is a finger followed by a position, so it goes on into the position case and
            // ends up as [kind, finger, x, y].
            [[fallthrough]];
        case K::MouseDown:
        case K::MouseMove:
        case K::MouseUp:
        case K::MouseWheel:
        case K::PadStick:
            a.push_back(e.position.x);
            a.push_back(e.position.y);
            break;
        case K::TouchCancel:
            a.push_back(e.finger);
            break;
        case K::Focus:
        case K::Minimise:
            a.push_back(e.flag ? 1 : 0);
            break;
    }
    return a;
}

engine::InputEvent InputFromJson(const json& a) {
    using K = engine::InputEventKind;
    if (!a.is_array() || a.empty() || !a[0].is_number_integer()) throw std::invalid_argument("an input is not [kind, ...]");
    int kind = IntOf(a[0]);
    // Checked before the cast, so that the switch below meets only values within the enum's range.
    if (kind < 0 || kind > engine::kLastInputEventKind) throw std::invalid_argument("unknown input kind " + std::to_string(kind));
    engine::InputEvent e;
    e.kind = static_cast<K>(kind);
    // n counts the kind itself, while the message counts only what follows it: need(4) for a touch
    // reports that 3 values are needed. Extra values are refused as well as missing ones.
    auto need = [&](std::size_t n) {
        if (a.size() != n)
            throw std::invalid_argument("input kind " + std::to_string(kind) + " needs " + std::to_string(n - 1) + " values");
    };
    auto num = [&](std::size_t i) { return FloatOf(a.at(i)); };
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp:
            need(2);
            e.key = IntOf(a[1]);
            break;
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp:
            need(4);
            e.finger = IntOf(a[1]);
            e.position = {num(2), num(3)};
            break;
        case K::MouseDown:
        case K::MouseMove:
        case K::MouseUp:
        case K::MouseWheel:
        case K::PadStick:
            need(3);
            e.position = {num(1), num(2)};
            break;
        case K::TouchCancel:
            need(2);
            e.finger = IntOf(a[1]);
            break;
        case K::Focus:
        case K::Minimise:
            need(2);
            e.flag = IntOf(a[1]) != 0;
            break;
    }
    return e;
}

}  // namespace

std::string Base64Encode(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round to a huge number for an empty or
    // one-byte string.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes are left over; the missing ones count as zero bits and '=' fills the group
    // up to four characters. The single byte 'A' (65) gives the six-bit values 16 and 16, hence
    // "QQ==".
    if (std::size_t rest = bytes.size() - i; rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Gathers six bits per character and emits a byte whenever eight are there. For "QQ==" the
// accumulator goes 16, then 1040 with 12 bits held; 1040 >> 4 is 65, the byte 'A', and the 4 bits
// left over are dropped. Padding ends the loop but is not required.
std::string Base64Decode(const std::string& text) {
    std::array<int, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = i;
    std::string out;
    unsigned acc = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        int v = value[static_cast<unsigned char>(c)];
        if (v < 0) throw std::invalid_argument("not base64 text");
        // Old bits run off the top of the unsigned accumulator harmlessly, since no more than the
        // lowest 12 are still in use.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return out;
}

std::string HeaderLine(const RecordingHeader& h) {
    json j = {{"format", kFormatName},
              {"formatVersion", h.formatVersion},
              {"version", h.gameVersion},
              {"content", h.contentDigest},
              {"seed", h.seed},
              {"timeScale", h.timeScale},
              {"autoplay", h.autoplay},
              {"screen", {h.screen.x, h.screen.y}},
              {"startUtcMs", h.startUtcMs},
              {"preferences", h.preferences}};
    // Written only when set; the parser treats a missing "provoke" or "reload" as the field's
    // default.
    if (!h.provokedFault.empty()) j["provoke"] = h.provokedFault;
    if (h.afterReload) j["reload"] = true;
    // Base64 because a save may hold any bytes, while dump() throws on a string that is not valid
    // UTF-8. Null means no save at all, which stays distinct from an empty one, written as "".
    j["save"] = h.save ? json(Base64Encode(*h.save)) : json(nullptr);
    // Without an indent, dump() gives a single line and escapes line breaks inside strings, which
    // the line-by-line reading depends on.
    return j.dump();
}

std::string FrameLine(const RecordedFrame& f) {
    json j = {{"dt", f.delta}, {"utc", f.utcOffsetMs}};
    if (f.screen) j["screen"] = {f.screen->x, f.screen->y};
    if (!f.inputs.empty()) {
        json in = json::array();
        for (auto& e : f.inputs) in.push_back(ToJson(e));
        j["in"] = std::move(in);
    }
    return j.dump();
}

namespace {
// Indexed by RecordingEnd::Kind when writing and turned back into it by position when reading, so
// the order must follow the enum.
constexpr std::array<const char*, 5> kEndNames{"complete", "report", "error", "fault", "limit"};
}  // namespace

std::string EndLine(const RecordingEnd& e) {
    json j = {{"end", kEndNames[static_cast<std::size_t>(e.kind)]}};
    if (!e.what.empty()) j["what"] = e.what;
    return j.dump();
}

RunRecordingWriter::RunRecordingWriter(const std::filesystem::path& path) : _path(path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw std::runtime_error("cannot create the recording " + path.string() + ": it is a directory");
    // Cleared so that an error left by an earlier call is not given as the reason; if opening sets
    // none, the plain text below is used.
    errno = 0;
    _out.open(path, std::ios::binary | std::ios::trunc);
    if (!_out)
        throw std::runtime_error("cannot create the recording " + path.string() + ": " +
                                 (errno ? std::strerror(errno) : "cannot open the file"));
}

RunRecordingWriter::RunRecordingWriter(const std::filesystem::path& path, const RecordingHeader& h) : RunRecordingWriter(path) {
    WriteHeader(h);
}

void RunRecordingWriter::WriteHeader(const RecordingHeader& h) {
    _out << HeaderLine(h) << '\n';
    // Flushed at once, since frames cannot be replayed without their header if the process dies
    // early.
    _out.flush();
}

void RunRecordingWriter::Append(const RecordedFrame& f) {
    _out << FrameLine(f) << '\n';
    // Flushing at frames 600, 1200 and so on limits what a killed process can lose without paying
    // for a flush every frame.
    if (++_frames % 600 == 0) Flush();
}

void RunRecordingWriter::Flush() { _out.flush(); }

bool RunRecordingWriter::Finish(const RecordingEnd& end) {
    _out << EndLine(end) << '\n';
    _out.flush();
    // A stream's error state sticks, so a write that failed in an earlier Append also makes this
    // false.
    return static_cast<bool>(_out);
}

RunRecording ReadRunRecording(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot open the recording");
    return ParseRunRecording(in, path.string());
}

// Throws a runtime_error naming the source and line for malformed content. A missing end line is
// no error: rec.end stays unset, which is how a caller can tell that the run was cut off.
RunRecording ParseRunRecording(std::istream& in, const std::string& name) {
    RunRecording rec;
    std::string line;
    std::size_t number = 0;
    // Throws a runtime_error, which neither catch below matches, so a message from inside the try
    // block does not get its file and line prefix twice.
    auto fail = [&](const std::string& what) { throw std::runtime_error(name + ":" + std::to_string(number) + ": " + what); };
    while (std::getline(in, line)) {
        ++number;
        // Skipped but already counted, so the numbers in error messages match the file.
        if (line.empty()) continue;
        if (rec.end) fail("a line after the end of the recording");
        // With exceptions off, bad text comes back as a discarded value, leaving the choice
        // between a cut-off tail and a damaged file to the next test.
        json j = json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            // A run cut off mid-write leaves a partial last line: replay what came before it.
            if (number > 1 && in.peek() == std::char_traits<char>::eof()) {
                // Only the last line gets this leniency: a bad line with more after it fails, and
                // so does a broken header, as there would be nothing to replay.
                rec.partialLastLine = true;
                break;
            }
            fail("not a JSON object");
        }
        try {
            if (number == 1) {
                if (j.value("format", "") != kFormatName) fail("not a junkhauler recording");
                auto& h = rec.header;
                h.formatVersion = IntOf(j.at("formatVersion"));
                // Tested before the other fields, so a different format is refused by its number
                // and not by some key it lacks.
                if (h.formatVersion != RecordingHeader::kFormatVersion)
                    fail("recording format " + std::to_string(h.formatVersion) + " is not supported");
                h.gameVersion = j.at("version").get<std::string>();
                h.contentDigest = j.at("content").get<std::string>();
                h.seed = static_cast<std::uint64_t>(WholeOf(j.at("seed"), 0, std::numeric_limits<long long>::max()));
                h.timeScale = RealOf(j.at("timeScale"));
                h.autoplay = j.at("autoplay").get<bool>();
                h.screen = {FloatOf(j.at("screen").at(0)), FloatOf(j.at("screen").at(1))};
                h.startUtcMs = WholeOf(j.at("startUtcMs"), 0, kMaxUtcMs);
                h.preferences = j.at("preferences").get<std::string>();
                if (j.contains("provoke")) h.provokedFault = j["provoke"].get<std::string>();
                if (j.contains("reload")) h.afterReload = j["reload"].get<bool>();
                if (!j.at("save").is_null()) h.save = Base64Decode(j.at("save").get<std::string>());
                continue;
            }
            if (j.contains("end")) {
                RecordingEnd e;
                const std::string kind = j["end"].get<std::string>();
                auto it = std::find(kEndNames.begin(), kEndNames.end(), kind);
                if (it == kEndNames.end()) fail("unknown end '" + kind + "'");
                e.kind = static_cast<RecordingEnd::Kind>(it - kEndNames.begin());
                e.what = j.value("what", "");
                rec.end = std::move(e);
                continue;
            }
            RecordedFrame f;
            f.delta = RealOf(j.at("dt"));
            // NaN fails this form of the test too; zero is allowed, 3600 is not.
            if (!(f.delta >= 0 && f.delta < 3600)) fail("frame delta out of range");
            // The offset may be negative, as the clock can be set back during a run. Both bounds
            // keep start plus offset far from overflowing when the replay adds them.
            f.utcOffsetMs = WholeOf(j.at("utc"), -kMaxUtcMs, kMaxUtcMs);
            if (j.contains("screen")) f.screen = engine::Vec2{FloatOf(j["screen"].at(0)), FloatOf(j["screen"].at(1))};
            if (j.contains("in"))
                for (auto& e : j["in"]) f.inputs.push_back(InputFromJson(e));
            rec.frames.push_back(std::move(f));
        } catch (const json::exception& e) {
            fail(e.what());
        } catch (const std::invalid_argument& e) {
            fail(e.what());
        }
    }
    // Reached with zero only when not a single line could be read.
    if (number == 0) fail("the file is empty");
    return rec;
}

}  // namespace app
