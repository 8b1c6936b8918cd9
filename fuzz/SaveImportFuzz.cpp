// Fuzzes the save tool's import line: it is refused with a reason or read into entries.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Framework/Save/PreferenceStoreHelper.h"
#include "game/state/SaveArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool keyed = [] {
        PreferenceStoreHelper::SetSecret("abcdefghijklmnopqrstuvwxyzabcdef");
        return true;
    }();
    (void)keyed;
    try {
        const auto entries =
            SaveArchive::ParseImport(std::string(reinterpret_cast<const char*>(data), size));
        // What was accepted exports again and reads back the same.
        if (SaveArchive::ParseImport(SaveArchive::Export(entries)) != entries) __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
