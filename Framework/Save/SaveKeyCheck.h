// A key check value kept in the store, so a save is never read (and wiped) with another secret.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace Kestrel {

// The store was written with another secret; nothing in it was changed.
class SaveKeyMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveKeyCheck {
public:
    // The store key of the check value; it is not a record.
    static constexpr const char* kStoreKey = "SaveKeyCheck";

    // Hexadecimal HMAC-SHA256 of a fixed text under `secret`: shows whether a secret is the
    // store's without revealing it.
    static std::string ValueFor(std::string_view secret);

    // Run before any record is read. A matching check value accepts the store (records that do
    // not decipher are damage). A check value that differs while the records read with `secret`
    // (at least one, at most one that does not) is a damaged row: with `mayWrite` it is written
    // again with an error line. A store whose records do not read, or one without a check value
    // in which two or more records do not decipher, throws SaveKeyMismatch naming `settingName`
    // and the file, and nothing is written. With `mayWrite`, a store without a check value (a new
    // one, or one from before the check existed) gets it.
    static void Verify(engine::PreferenceStore& store, std::string_view secret,
                       const std::string& settingName, bool mayWrite);
};

}  // namespace Kestrel
