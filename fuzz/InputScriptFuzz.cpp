// Fuzzes the --input script reader: a script either parses into actions that keep their
// promises (times in order and not negative, finite points, no negative durations) or is refused
// with a std::runtime_error naming the source.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/ui/ScriptedInput.h"

namespace {
bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto actions = engine::ParseInputScript(text, "fuzz.txt");
        double last = 0;
        for (const auto& a : actions) {
            if (!(a.time >= 0) || a.time + 1e-9 < last) __builtin_trap();
            if (!(a.seconds >= 0) || !Finite(a.a) || !Finite(a.b) || !Finite(a.screen))
                __builtin_trap();
            last = a.time;
        }
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).rfind("fuzz.txt line ", 0) != 0) __builtin_trap();
    }
    return 0;
}
