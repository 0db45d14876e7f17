// Fuzzes the preferences file: the input is the file's content. Every value read back and a
// save and reload of the result must go through without a fault.
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
std::filesystem::path ScratchDir() {
    static const std::filesystem::path dir = [] {
        engine::Log::SetQuiet(true);
        auto d = std::filesystem::temp_directory_path() / ("jh-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = ScratchDir();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "prefs.json";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Preferences prefs(file);
    prefs.Load();
    // Every key of the document, read as each type the game asks for.
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_object())
        for (const auto& [key, value] : doc.items()) {
            (void)prefs.GetInt(key, 1);
            (void)prefs.GetFloat(key, 1.0f);
            (void)prefs.GetString(key, "x");
        }
    prefs.SetInt("FuzzWritten", 1);
    prefs.Save();
    engine::Preferences again(file);
    again.Load();
    if (again.GetInt("FuzzWritten") != 1) __builtin_trap();  // a saved file must read back
    return 0;
}
