// The whole save of a data folder as one portable text, and the checks that a save still loads.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Framework/Save/FieldRepairs.h"

class SaveArchive {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // The key of a damaged entry kept aside by the save manager ("<Key>.corrupt.<time>").
    static bool IsSetAsideKey(const std::string& key);
    // A key that holds a record: neither set aside nor the store's key check value.
    static bool IsRecordKey(const std::string& key);

    struct Decoded {
        std::string json;               // the stored JSON, indented
        Kestrel::FieldRepairs repairs;  // what the game would repair when it loads the record
    };
    // One stored (enciphered) entry; throws with the cause when it does not decipher or parse
    // or, for a registered record type (SaveRecordTypes), would be set aside by the game.
    static Decoded Decode(const std::string& key, const std::string& value);
    // The plain JSON of Decode.
    static std::string DecodeEntry(const std::string& key, const std::string& value);

    // "SOLEMILL-SAVE-1:<md5 of payload>:<payload>", the payload being Base64 of a JSON object of
    // every key and its enciphered value. The entries stay enciphered.
    static std::string Export(const Entries& entries);
    // Reverses Export and checks every record entry deciphers with this installation's key;
    // throws std::runtime_error saying what is wrong, before anything is written.
    static Entries ParseImport(const std::string& text);
};
