/*
 * Turns enciphered save records into readable JSON, and packs a whole save into one line of text
 * and back. The line is a fixed prefix, an MD5 digest and a Base64 payload, which holds a JSON
 * object from record key to stored text; the records in it stay enciphered. Reading it back checks
 * the prefix, the digest, the JSON and then the records, and throws at the first failure, so a
 * caller gets the full list or nothing. Decoding depends on the save secret the records were
 * written with.
 */
#include "tools/savetool/SaveArchive.h"

#include <stdexcept>

#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/RecordInfo.h"
#include "Framework/Save/SaveCipher.h"
#include "game/economy/ShopInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/PlayerRecordInfo.h"
#include "game/state/SettingInfo.h"

namespace savetool {
namespace {

// Ends in a colon of its own, so the digest starts right behind it and the search for the next
// colon has to begin after the prefix.
constexpr const char* kPrefix = "SOLEMILL-SAVE-1:";

// Fills a throwaway record; an exception out of Fill is the only result.
template <class T>
void CheckFits(const Kestrel::SaveJson& json) {
    T record;
    record.Fill(json);
}

}  // namespace

bool IsBackupKey(const std::string& key) {
    return key.find(".corrupt.") != std::string::npos;
}

// A key that matches none of the types below only has to decipher and parse.
std::string DecodeEntry(const std::string& key, const std::string& value) {
    const std::string plain = Kestrel::SaveCipher::Decrypt(value, PreferenceStoreHelper::Secret());
    Kestrel::SaveJson json;
    try {
        json = Kestrel::SaveJson::parse(plain);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("does not parse: ") + error.what());
    }
    if (key == "PlayerInfo") CheckFits<PlayerInfo>(json);
    if (key == "SettingInfo") CheckFits<SettingInfo>(json);
    if (key == "PlayerRecordInfo") CheckFits<PlayerRecordInfo>(json);
    if (key == "RecordInfo") CheckFits<RecordInfo>(json);
    if (key == "ShopInfo") CheckFits<ShopInfo>(json);
    if (key == "WorldInfo1") CheckFits<WorldInfo1>(json);
    if (key == "WorldInfo2") CheckFits<WorldInfo2>(json);
    return json.dump(2);
}

std::string Export(const Entries& entries) {
    // Starts as an object so that an empty list dumps as {} and not as null; of two entries with
    // the same key the later one stays.
    Kestrel::SaveJson all = Kestrel::SaveJson::object();
    for (const auto& [key, value] : entries) all[key] = value;
    // The digest covers the Base64 text, so ParseImport can compare it before decoding anything.
    const std::string payload = Kestrel::SaveCipher::Base64Encode(all.dump());
    return kPrefix + Kestrel::SaveCipher::Md5Hex(payload) + ":" + payload;
}

Entries ParseImport(const std::string& raw) {
    std::string text = raw;
    // A line end picked up in a file or by pasting would otherwise count as payload and break the
    // checksum.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    const std::string prefix = kPrefix;
    if (text.rfind(prefix, 0) != 0) {
        throw std::runtime_error("not a save export: it must begin with " + prefix);
    }
    const auto colon = text.find(':', prefix.size());
    if (colon == std::string::npos) throw std::runtime_error("not a save export: no checksum");
    const std::string digest = text.substr(prefix.size(), colon - prefix.size());
    const std::string payload = text.substr(colon + 1);
    if (Kestrel::SaveCipher::Md5Hex(payload) != digest) {
        throw std::runtime_error("the save export is damaged or cut short (checksum mismatch)");
    }
    Kestrel::SaveJson all;
    try {
        all = Kestrel::SaveJson::parse(Kestrel::SaveCipher::Base64Decode(payload));
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("the save export does not decode: ") + error.what());
    }
    if (!all.is_object() || all.empty()) {
        throw std::runtime_error("the save export holds no records");
    }
    Entries entries;
    for (const auto& [key, value] : all.items()) {
        if (!value.is_string()) throw std::runtime_error("entry " + key + " is not a text");
        // Set-aside entries are carried over unread: they were put aside as damaged, and decoding
        // them here would refuse the whole save on their account.
        if (!IsBackupKey(key)) {
            try {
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

}  // namespace savetool
