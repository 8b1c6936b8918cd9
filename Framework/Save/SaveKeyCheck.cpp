#include "Framework/Save/SaveKeyCheck.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>

#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveCodec.h"
#include "Framework/Save/SaveManager.h"
#include "engine/core/Log.h"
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
    // Matching: the secret is the store's, and a record that does not decipher is damage (set
    // aside when it loads).
    if (stored && *stored == expected) return;
    int readable = 0;
    int unreadable = 0;
    for (const auto& key : store.Keys()) {
        if (key == kStoreKey || SaveManager::IsSetAsideKey(key)) continue;
        try {
            // Deciphered and parsed: a wrong key passes the padding check now and then, never
            // both.
            const auto json = SaveCodec::Parse(SaveCipher::Decrypt(store.GetString(key), secret));
            if (json.is_object()) {
                ++readable;
                continue;
            }
        } catch (const SaveCipherError&) {
        } catch (const nlohmann::json::exception&) {
        } catch (const SaveFormatError&) {
        }
        ++unreadable;
    }
    if (stored) {
        // A damaged check row beside records that read with this secret is rewritten; a store
        // whose records do not read is another secret's.
        if (readable == 0 || unreadable > 1) {
            throw SaveKeyMismatch(Refusal(store, settingName, "does not match the save secret"));
        }
        if (mayWrite) {
            store.Set(kStoreKey, expected);
            engine::Log::Error("the key check value in " + store.file().string() +
                               " was damaged while " + std::to_string(readable) +
                               " records read with the save secret; it is written again");
        }
        return;
    }
    // One record that does not read is damage; several at once are a wrong secret, even where
    // the check value is missing.
    if (unreadable >= 2) {
        throw SaveKeyMismatch(
            Refusal(store, settingName,
                    "has " + std::to_string(unreadable) + " records that do not decipher"));
    }
    if (mayWrite) store.Set(kStoreKey, expected);
}

}  // namespace Kestrel
