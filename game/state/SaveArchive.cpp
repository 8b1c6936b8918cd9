/*
 * Converts stored save entries to readable JSON and packs a whole save into one checksummed text
 * and back. Decode deciphers with the installation's secret, parses, and asks SaveRecordTypes what
 * loading would repair. Export wraps the entries as they are, without deciphering. ParseImport
 * unwraps them in the reverse order and runs Decode on each record entry purely as a test, so its
 * result is still enciphered.
 */
#include "game/state/SaveArchive.h"

#include <stdexcept>

#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveCodec.h"
#include "Framework/Save/SaveKeyCheck.h"
#include "Framework/Save/SaveManager.h"
#include "game/state/SaveRecordTypes.h"

namespace {
constexpr const char* kPrefix = "SOLEMILL-SAVE-1:";
}  // namespace

bool SaveArchive::IsSetAsideKey(const std::string& key) {
    return Kestrel::SaveManager::IsSetAsideKey(key);
}

// The key check entry is excluded because ParseImport compares its value directly instead of
// decoding it as a record.
bool SaveArchive::IsRecordKey(const std::string& key) {
    return !IsSetAsideKey(key) && key != Kestrel::SaveKeyCheck::kStoreKey;
}

// Only parse errors get a new text here; what Decrypt or repairsOnLoad throws reaches the caller
// unchanged.
SaveArchive::Decoded SaveArchive::Decode(const std::string& key, const std::string& value) {
    const std::string plain = Kestrel::SaveCipher::Decrypt(value, PreferenceStoreHelper::Secret());
    Kestrel::SaveJson json;
    try {
        json = Kestrel::SaveCodec::Parse(plain);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("does not parse: ") + error.what());
    }
    Decoded decoded;
    // The check takes the JSON as const, so the dump below shows the stored content, not the
    // repaired one. A key without a registered type leaves repairs empty.
    if (const auto* type = SaveRecordTypes::Find(key)) decoded.repairs = type->repairsOnLoad(json);
    decoded.json = json.dump(2);
    return decoded;
}

std::string SaveArchive::DecodeEntry(const std::string& key, const std::string& value) {
    return Decode(key, value).json;
}

std::string SaveArchive::Export(const Entries& entries) {
    Kestrel::SaveJson all = Kestrel::SaveJson::object();
    // If a key occurs twice in entries, the later value replaces the earlier one.
    for (const auto& [key, value] : entries) all[key] = value;
    const std::string payload = Kestrel::SaveCipher::Base64Encode(all.dump());
    // The checksum covers the Base64 text, not the JSON, so ParseImport can verify it before
    // decoding anything.
    return kPrefix + Kestrel::SaveCipher::Md5Hex(payload) + ":" + payload;
}

SaveArchive::Entries SaveArchive::ParseImport(const std::string& raw) {
    std::string text = raw;
    // Line ends and blanks picked up in copying would count as payload and change its checksum.
    // Leading ones are not removed and fail the prefix test.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    const std::string prefix = kPrefix;
    if (text.rfind(prefix, 0) != 0) {
        throw std::runtime_error("not a save export: it must begin with " + prefix);
    }
    // The search starts behind the prefix, which ends in a colon itself. The prefix has 16
    // characters and an MD5 in hex 32, so in an intact export the colon is at index 48 and the
    // payload starts at 49.
    const auto colon = text.find(':', prefix.size());
    if (colon == std::string::npos) throw std::runtime_error("not a save export: no checksum");
    const std::string digest = text.substr(prefix.size(), colon - prefix.size());
    const std::string payload = text.substr(colon + 1);
    if (Kestrel::SaveCipher::Md5Hex(payload) != digest) {
        throw std::runtime_error("the save export is damaged or cut short (checksum mismatch)");
    }
    Kestrel::SaveJson all;
    try {
        all = Kestrel::SaveCodec::Parse(Kestrel::SaveCipher::Base64Decode(payload));
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("the save export does not decode: ") + error.what());
    }
    if (!all.is_object() || all.empty()) {
        throw std::runtime_error("the save export holds no records");
    }
    // An export must carry a record the game stores, or importing it would only wipe the save.
    bool anyRecord = false;
    for (const auto& [key, value] : all.items())
        anyRecord = anyRecord || SaveRecordTypes::Find(key);
    if (!anyRecord) throw std::runtime_error("the save export holds no record the game stores");
    Entries entries;
    for (const auto& [key, value] : all.items()) {
        if (key.empty()) throw std::runtime_error("the save export has an entry with an empty key");
        if (!value.is_string()) throw std::runtime_error("entry " + key + " is not a text");
        if (key == Kestrel::SaveKeyCheck::kStoreKey &&
            value != Kestrel::SaveKeyCheck::ValueFor(PreferenceStoreHelper::Secret())) {
            throw std::runtime_error(
                "the save export was made with another save secret (its key check differs)");
        }
        // Set-aside entries are damaged already, so they are carried over without being decoded.
        if (IsRecordKey(key)) {
            try {
                // Called only for its exceptions; the enciphered value is what goes into entries.
                DecodeEntry(key, value.get<std::string>());
            } catch (const std::exception& error) {
                throw std::runtime_error("record " + key + " " + error.what() +
                                         " (was it exported with another save secret?)");
            }
        }
        entries.emplace_back(key, value.get<std::string>());
    }
    return entries;
}
