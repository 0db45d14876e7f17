// Fuzzes the command-line parser: the input is the argument list, one argument a line.
#include "app/CommandLine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"junkhauler"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) args.push_back(current);
    const app::ParseResult result = app::ParseCommandLine(args);
    // A refused command line explains itself in one line.
    if (!result.error.empty() && result.error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
