// Fuzzes the settings.ini reader.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Refused lines are logged; writing thousands a second to stderr would be most of the work.
    static const bool quiet = [] {
        engine::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto values = engine::Settings::Parse(in, "settings.ini");
    for (const auto& [key, value] : values) {
        if (key.find('=') != std::string::npos) __builtin_trap();
    }
    return 0;
}
