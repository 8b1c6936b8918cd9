#include "Framework/Save/SaveKeyCheck.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>

#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveManager.h"
#include "engine/io/PreferenceStore.h"

namespace Kestrel {
namespace {

constexpr std::string_view kCheckedText = "solemill save key check 1";

std::string Refusal(const engine::PreferenceStore& store, const std::string& settingName,
                    const std::string& what) {
    return "the save in " + store.file().string() + " " + what + ": it was made with another " +
           settingName + "; set " + settingName +
           " back to the value the save was made with. Nothing in the save was changed";
}

}  // namespace

std::string SaveKeyCheck::ValueFor(std::string_view secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(kCheckedText.data()), kCheckedText.size(), digest,
         &length);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

void SaveKeyCheck::Verify(engine::PreferenceStore& store, std::string_view secret,
                          const std::string& settingName, bool mayWrite) {
    const std::string expected = ValueFor(secret);
    const auto stored = store.Get(kStoreKey);
    if (stored && *stored != expected) {
        throw SaveKeyMismatch(Refusal(store, settingName, "does not match the save secret"));
    }
    // One record that does not decipher is damage (it is set aside when loaded); several at once
    // are a wrong secret, even where the check value is missing or was copied along.
    int undecipherable = 0;
    for (const auto& key : store.Keys()) {
        if (key == kStoreKey || SaveManager::IsSetAsideKey(key)) continue;
        try {
            SaveCipher::Decrypt(store.GetString(key), secret);
        } catch (const SaveCipherError&) {
            ++undecipherable;
        }
    }
    if (undecipherable >= 2) {
        throw SaveKeyMismatch(
            Refusal(store, settingName,
                    "has " + std::to_string(undecipherable) + " records that do not decipher"));
    }
    if (!stored && mayWrite) store.Set(kStoreKey, expected);
}

}  // namespace Kestrel
