// Fuzzes the save decode and merge: a stored entry (enciphered or plain JSON) parsed as the game
// parses it and read into every record type the game stores, with the field repairs a load makes.
// Only the documented errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveCodec.h"
#include "game/state/SaveRecordTypes.h"

namespace {
constexpr const char* kKey = "abcdefghijklmnopqrstuvwxyzabcdef";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte says whether the rest is a stored (enciphered) entry or its plain JSON.
    if (data[0] & 1) {
        try {
            text = Kestrel::SaveCipher::Decrypt(text, kKey);
        } catch (const Kestrel::SaveCipherError&) {
            return 0;
        }
    }
    Kestrel::SaveJson json;
    try {
        json = Kestrel::SaveCodec::Parse(text);
    } catch (const nlohmann::json::exception&) {
        return 0;
    } catch (const Kestrel::SaveFormatError&) {
        return 0;  // a key given twice: the record is set aside
    }
    for (const auto& type : SaveRecordTypes::All()) {
        try {
            type.repairsOnLoad(json);
        } catch (const Kestrel::SaveFormatError&) {
        }
    }
    return 0;
}
