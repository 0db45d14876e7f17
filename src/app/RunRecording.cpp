#include "app/RunRecording.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>

namespace app {

using nlohmann::json;

namespace {

constexpr const char* kFormatName = "junkhauler-recording";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

json ToJson(const engine::InputEvent& e) {
    using K = engine::InputEventKind;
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
    int kind = a[0].get<int>();
    if (kind < 0 || kind > engine::kLastInputEventKind) throw std::invalid_argument("unknown input kind " + std::to_string(kind));
    engine::InputEvent e;
    e.kind = static_cast<K>(kind);
    auto need = [&](std::size_t n) {
        if (a.size() != n)
            throw std::invalid_argument("input kind " + std::to_string(kind) + " needs " + std::to_string(n - 1) + " values");
    };
    auto num = [&](std::size_t i) { return a.at(i).get<float>(); };
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp:
            need(2);
            e.key = a[1].get<int>();
            break;
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp:
            need(4);
            e.finger = a[1].get<int>();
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
            e.finger = a[1].get<int>();
            break;
        case K::Focus:
        case K::Minimise:
            need(2);
            e.flag = a[1].get<int>() != 0;
            break;
    }
    return e;
}

}  // namespace

std::string Base64Encode(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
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
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return out;
}

RunRecordingWriter::RunRecordingWriter(const std::filesystem::path& path, const RecordingHeader& h) : _path(path) {
    _out.open(path, std::ios::binary | std::ios::trunc);
    if (!_out) throw std::runtime_error("cannot create the recording " + path.string());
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
    j["save"] = h.save ? json(Base64Encode(*h.save)) : json(nullptr);
    _out << j.dump() << '\n';
    _out.flush();
}

void RunRecordingWriter::Append(const RecordedFrame& f) {
    json j = {{"dt", f.delta}, {"utc", f.utcOffsetMs}};
    if (f.screen) j["screen"] = {f.screen->x, f.screen->y};
    if (!f.inputs.empty()) {
        json in = json::array();
        for (auto& e : f.inputs) in.push_back(ToJson(e));
        j["in"] = std::move(in);
    }
    _out << j.dump() << '\n';
    if (++_frames % 600 == 0) Flush();
}

void RunRecordingWriter::Flush() { _out.flush(); }

RunRecording ReadRunRecording(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot open the recording");
    RunRecording rec;
    std::string line;
    std::size_t number = 0;
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        json j = json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            // A run cut off mid-write leaves a partial last line: replay what came before it.
            if (number > 1 && in.peek() == std::char_traits<char>::eof()) break;
            fail("not a JSON object");
        }
        try {
            if (number == 1) {
                if (j.value("format", "") != kFormatName) fail("not a junkhauler recording");
                auto& h = rec.header;
                h.formatVersion = j.at("formatVersion").get<int>();
                if (h.formatVersion != RecordingHeader::kFormatVersion)
                    fail("recording format " + std::to_string(h.formatVersion) + " is not supported");
                h.gameVersion = j.at("version").get<std::string>();
                h.contentDigest = j.at("content").get<std::string>();
                h.seed = j.at("seed").get<std::uint64_t>();
                h.timeScale = j.at("timeScale").get<double>();
                h.autoplay = j.at("autoplay").get<bool>();
                h.screen = {j.at("screen").at(0).get<float>(), j.at("screen").at(1).get<float>()};
                h.startUtcMs = j.at("startUtcMs").get<long long>();
                h.preferences = j.at("preferences").get<std::string>();
                if (!j.at("save").is_null()) h.save = Base64Decode(j.at("save").get<std::string>());
                continue;
            }
            RecordedFrame f;
            f.delta = j.at("dt").get<double>();
            if (!(f.delta >= 0 && f.delta < 3600)) fail("frame delta out of range");
            f.utcOffsetMs = j.at("utc").get<long long>();
            if (j.contains("screen")) f.screen = engine::Vec2{j["screen"].at(0).get<float>(), j["screen"].at(1).get<float>()};
            if (j.contains("in"))
                for (auto& e : j["in"]) f.inputs.push_back(InputFromJson(e));
            rec.frames.push_back(std::move(f));
        } catch (const json::exception& e) {
            fail(e.what());
        } catch (const std::invalid_argument& e) {
            fail(e.what());
        }
    }
    if (number == 0) fail("the file is empty");
    return rec;
}

}  // namespace app
