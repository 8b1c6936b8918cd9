// The codec between saved records and the preference store: JSON, AES cipher, Base64 text.
#pragma once

#include <string>
#include <string_view>

#include "Framework/Save/BaseSaveInfo.h"

namespace engine {
class PreferenceStore;
}

class PreferenceStoreHelper {
public:
    // The 32-byte key of the save cipher; the game layer installs it before any save is touched.
    // Throws std::invalid_argument for another length. Never logged.
    static void SetSecret(std::string secret);
    static bool HasSecret();
    // Throws std::logic_error when no secret was installed.
    static const std::string& Secret();

    // The store in use: the shared store of the persistent-data folder.
    static engine::PreferenceStore& Store();

    static bool IsExists(std::string_view key);
    // Serializes, enciphers and stores `data` under `key`, replacing the old value in one write
    // (a separate delete first would lose the record if the process died between the two).
    // Skipped when this store's last write of `key` held the same content.
    static void SetData(std::string_view key, const BaseSaveInfo& data);
    // Reads, deciphers and parses the entry; a missing key reads as empty text, which does not
    // decipher. Throws Kestrel::SaveCipherError or nlohmann::json::parse_error on a bad entry.
    static Kestrel::SaveJson GetJson(std::string_view key);
    // GetJson read into a new, constructed (not defaulted) T.
    template <class T>
    static T GetData(std::string_view key) {
        T record;
        record.ReadJson(GetJson(key));
        return record;
    }

    static std::string RijndaelEncrypt(std::string_view text, std::string_view key);
    static std::string RijndaelDecrypt(std::string_view text, std::string_view key);

    static std::string SerializeObject(const BaseSaveInfo& data);
    // Throws nlohmann::json::parse_error or Kestrel::SaveFormatError.
    template <class T>
    static T DeserializeObject(std::string_view text) {
        T record;
        record.ReadJson(Kestrel::SaveJson::parse(text));
        return record;
    }

    static void DeleteAll();
};
