// Fuzzes the run recording's reader: the input is a recording file (header line, frame lines, end
// line). A bad file is refused with std::runtime_error naming the line; anything else escaping, a
// crash or a hang is a finding. The same bytes also go through the compact in-memory frame form a
// crash report is written from, which refuses bad bytes the same way.
#include "app/RunRecording.h"
#include "app/SessionRecording.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const app::RunRecording rec = app::ParseRunRecording(in, "fuzz.jhrec");
        // What was read can be written again.
        for (const auto& f : rec.frames) (void)app::FrameLine(f);
        if (rec.end) (void)app::EndLine(*rec.end);
    } catch (const std::runtime_error&) {
    }
    try {
        (void)app::SessionRecording::Decode(data, size, size);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
