/*
 * Turns save records into enciphered text and back, and keeps that text in the shared preference
 * store. A write goes from record to compact JSON to cipher text to store; a read runs backwards
 * and ends at a parsed JSON tree. Both take their key from one process-wide secret, so SetSecret
 * has to come first.
 */
#include "Framework/Save/PreferenceStoreHelper.h"

#include <stdexcept>

#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveCodec.h"
#include "engine/io/PreferenceStore.h"

namespace {
std::string& SecretSlot() {
    static std::string secret;
    return secret;
}
}  // namespace

void PreferenceStoreHelper::SetSecret(std::string secret) {
    if (secret.size() != Kestrel::SaveCipher::kKeyBytes) {
        throw std::invalid_argument("the save secret must be 32 bytes, it has " +
                                    std::to_string(secret.size()));
    }
    SecretSlot() = std::move(secret);
}

bool PreferenceStoreHelper::HasSecret() {
    // Empty can stand for "not installed" because SetSecret accepts no other length than the full
    // key.
    return !SecretSlot().empty();
}

const std::string& PreferenceStoreHelper::Secret() {
    if (!HasSecret()) throw std::logic_error("the save secret has not been installed");
    return SecretSlot();
}

engine::PreferenceStore& PreferenceStoreHelper::Store() {
    return engine::PreferenceStore::Shared();
}

bool PreferenceStoreHelper::IsExists(std::string_view key) {
    return Store().Has(key);
}

void PreferenceStoreHelper::SetData(std::string_view key, const BaseSaveInfo& data) {
    auto& store = Store();
    // The autosave stores the same records every two seconds; one that did not change since
    // this store last wrote it costs a fingerprint instead of JSON, cipher and a transaction.
    const std::uint64_t fingerprint = data.ContentFingerprint();
    // The tag compared here is the fingerprint handed to Set below. A match returns before
    // Secret() is called.
    if (store.ContentTag(key) == fingerprint) return;
    store.Set(key, RijndaelEncrypt(SerializeObject(data), Secret()), fingerprint);
}

Kestrel::SaveJson PreferenceStoreHelper::GetJson(std::string_view key) {
    return Kestrel::SaveCodec::Parse(RijndaelDecrypt(Store().GetString(key), Secret()));
}

std::string PreferenceStoreHelper::RijndaelEncrypt(std::string_view text, std::string_view key) {
    return Kestrel::SaveCipher::Encrypt(text, key);
}

std::string PreferenceStoreHelper::RijndaelDecrypt(std::string_view text, std::string_view key) {
    return Kestrel::SaveCipher::Decrypt(text, key);
}

std::string PreferenceStoreHelper::SerializeObject(const BaseSaveInfo& data) {
    // The -1 gives JSON without line breaks or indentation; `replace` turns invalid UTF-8 into
    // U+FFFD where dump would otherwise throw.
    return data.ToJson().dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

void PreferenceStoreHelper::DeleteAll() {
    Store().Clear();
}
