/*
 * Packs frames into a caller-provided byte region behind a header line, and unpacks them again.
 * SetHeader must succeed before Append accepts anything. Append builds each frame in a scratch
 * buffer, copies it behind the committed bytes and then raises the shared counters, while Decode
 * works from a byte range and a count alone. Delta and clock are stored relative to the previous
 * frame, so decoding has to start at the first frame, and the two sides must agree on field order
 * and starting values.
 */
#include "app/SessionRecording.h"

#include <cstring>
#include <stdexcept>

namespace app {

namespace {

// Flags of a frame's first byte.
constexpr std::uint8_t kNewDelta = 1;  // 8 bytes of delta follow (else: the previous frame's)
constexpr std::uint8_t kScreen = 2;    // 2 floats of screen size follow
constexpr std::uint8_t kInputs = 4;    // a count and the inputs follow

// Seven bits a byte, lowest first, the top bit set while more follow: 300 becomes 0xAC 0x02.
void PutVarint(std::vector<std::uint8_t>& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
}
// Folds the sign into the lowest bit so small negative numbers stay short too: 0, -1, 1, -2 become
// 0, 1, 2, 3. Steps from -64 to 63 thus fit one byte.
void PutSigned(std::vector<std::uint8_t>& out, long long v) {
    PutVarint(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}
// Copies the value in the machine's own byte order, which Reader::Raw takes back the same way.
template <typename T>
void PutRaw(std::vector<std::uint8_t>& out, T v) {
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.insert(out.end(), b, b + sizeof(T));
}

class Reader {
public:
    Reader(const std::uint8_t* p, std::uint64_t n) : _p(p), _n(n) {}
    bool AtEnd() const { return _i >= _n; }
    std::uint8_t Byte() {
        Need(1);
        return _p[_i++];
    }
    std::uint64_t Varint() {
        std::uint64_t v = 0;
        // Ten bytes at most, with shifts 0 to 63; a tenth byte that still asks for more ends in
        // the throw below.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b = Byte();
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        throw std::runtime_error("a number in the frames is too long");
    }
    long long Signed() {
        std::uint64_t v = Varint();
        // Undoes PutSigned: the negated low bit is all ones or zero, so 3 gives 1 xor all ones,
        // which is -2.
        return static_cast<long long>((v >> 1) ^ (~(v & 1) + 1));
    }
    template <typename T>
    T Raw() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, _p + _i, sizeof(T));
        _i += sizeof(T);
        return v;
    }

private:
    // Every read passes here before moving `_i`, which keeps `_i` at or below `_n` and the
    // subtraction from wrapping.
    void Need(std::uint64_t k) {
        if (_n - _i < k) throw std::runtime_error("the frames end in the middle of a frame");
    }
    const std::uint8_t* _p;
    std::uint64_t _n;
    std::uint64_t _i = 0;
};

}  // namespace

SessionRecording::SessionRecording(std::uint8_t* bytes, std::size_t capacity, Committed& committed)
    : _bytes(bytes), _capacity(capacity), _committed(committed) {
    _scratch.reserve(256);
}

bool SessionRecording::SetHeader(std::string_view line) {
    // The counters drop to zero before the old bytes are overwritten, and headerBytes is set last,
    // once the new line is in place. The previous delta and clock restart at zero, as they do in
    // Decode.
    _committed.frames.store(0);
    _committed.frameBytes.store(0);
    _committed.headerBytes.store(0);
    _committed.full.store(false);
    _lastDelta = 0;
    _lastUtc = 0;
    if (line.size() > _capacity) {
        _committed.full.store(true);
        return false;
    }
    std::memcpy(_bytes, line.data(), line.size());
    _end = line.size();
    _committed.headerBytes.store(line.size(), std::memory_order_release);
    return true;
}

// Once `full` is set, later frames are refused even if they would fit, so the kept frames have no
// gap; only SetHeader clears it.
bool SessionRecording::Append(const RecordedFrame& f) {
    if (_committed.full.load(std::memory_order_relaxed) || _committed.headerBytes.load(std::memory_order_relaxed) == 0)
        return false;
    _scratch.clear();
    std::uint8_t flags = 0;
    if (f.delta != _lastDelta) flags |= kNewDelta;
    if (f.screen) flags |= kScreen;
    if (!f.inputs.empty()) flags |= kInputs;
    _scratch.push_back(flags);
    if (flags & kNewDelta) PutRaw(_scratch, f.delta);
    // Subtracted as unsigned because a signed overflow would be undefined; Decode adds with the
    // same wrapping. Going from 1000 to 1016 stores 16, folded to 32, in one byte.
    PutSigned(_scratch, static_cast<long long>(static_cast<std::uint64_t>(f.utcOffsetMs) - static_cast<std::uint64_t>(_lastUtc)));
    if (flags & kScreen) {
        PutRaw(_scratch, f.screen->x);
        PutRaw(_scratch, f.screen->y);
    }
    if (flags & kInputs) {
        PutVarint(_scratch, f.inputs.size());
        for (const auto& e : f.inputs) {
            _scratch.push_back(static_cast<std::uint8_t>(e.kind));
            PutSigned(_scratch, e.key);
            PutSigned(_scratch, e.finger);
            PutRaw(_scratch, e.position.x);
            PutRaw(_scratch, e.position.y);
            _scratch.push_back(e.flag ? 1 : 0);
        }
    }
    // `_end` never passes `_capacity`, so this cannot wrap. A frame that does not fit leaves the
    // region and the previous values untouched.
    if (_capacity - _end < _scratch.size()) {
        _committed.full.store(true, std::memory_order_release);
        return false;
    }
    std::memcpy(_bytes + _end, _scratch.data(), _scratch.size());
    _end += _scratch.size();
    _lastDelta = f.delta;
    _lastUtc = f.utcOffsetMs;
    // Bytes first, then the count that makes them visible: a reader never sees half a frame.
    const std::uint64_t frames = _committed.frames.load(std::memory_order_relaxed) + 1;
    // A reader that looks between these two stores gets the bytes of one frame more than the
    // count; Decode stops at the count and leaves them unread.
    _committed.frameBytes.store(_end - _committed.headerBytes.load(std::memory_order_relaxed), std::memory_order_release);
    _committed.frames.store(frames, std::memory_order_release);
    return true;
}

std::string_view SessionRecording::HeaderOf(const std::uint8_t* bytes, std::uint64_t headerBytes) {
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(headerBytes)};
}

std::vector<RecordedFrame> SessionRecording::Decode(const std::uint8_t* bytes, std::uint64_t frameBytes, std::uint64_t count) {
    std::vector<RecordedFrame> frames;
    Reader r(bytes, frameBytes);
    double delta = 0;
    long long utc = 0;
    // Ends at whichever comes first, the count or the bytes, so the result may hold fewer than
    // `count` frames.
    while (frames.size() < count && !r.AtEnd()) {
        RecordedFrame f;
        const std::uint8_t flags = r.Byte();
        if (flags & ~(kNewDelta | kScreen | kInputs)) throw std::runtime_error("a frame has unknown flags");
        if (flags & kNewDelta) delta = r.Raw<double>();
        f.delta = delta;
        // Wrapping arithmetic: bytes that are not ours may hold any step.
        utc = static_cast<long long>(static_cast<std::uint64_t>(utc) + static_cast<std::uint64_t>(r.Signed()));
        f.utcOffsetMs = utc;
        if (flags & kScreen) {
            // x goes into a local first so the two floats are read in the order Append wrote them.
            const float x = r.Raw<float>();
            f.screen = engine::Vec2{x, r.Raw<float>()};
        }
        if (flags & kInputs) {
            const std::uint64_t n = r.Varint();
            // An input takes at least 12 bytes, so a count above the byte total is refused at
            // once; a smaller false one runs into Need.
            if (n > frameBytes) throw std::runtime_error("a frame claims more inputs than there are bytes");
            for (std::uint64_t i = 0; i < n; ++i) {
                engine::InputEvent e;
                const std::uint8_t kind = r.Byte();
                if (kind > static_cast<std::uint8_t>(engine::InputEventKind::Minimise))
                    throw std::runtime_error("an input of unknown kind");
                e.kind = static_cast<engine::InputEventKind>(kind);
                e.key = static_cast<int>(r.Signed());
                e.finger = static_cast<int>(r.Signed());
                const float x = r.Raw<float>();
                e.position = {x, r.Raw<float>()};
                e.flag = r.Byte() != 0;
                f.inputs.push_back(e);
            }
        }
        frames.push_back(std::move(f));
    }
    return frames;
}

}  // namespace app
