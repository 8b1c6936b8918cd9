// Base of every saved record: defaults, JSON mapping and the merge of a stored record over them.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Kestrel {
// JSON of a saved record; members keep the order of the record's fields.
using SaveJson = nlohmann::ordered_json;
}  // namespace Kestrel

// A record is plain data: public fields listed with SAVE_FIELDS (SaveCodec.h), a parameterless
// constructor and an InitDefault override that gives every field its default.
class BaseSaveInfo {
public:
    virtual ~BaseSaveInfo() = default;

    // Sets every field to its default. The base throws "BaseSaveInfo.InitDefault Not impl!".
    virtual void InitDefault();

    // One member per field, named like the field.
    virtual Kestrel::SaveJson ToJson() const = 0;
    // Sets the fields present in `json` (an object); absent fields keep their current value.
    // Throws Kestrel::SaveFormatError naming the field on a value of the wrong kind.
    virtual void ReadJson(const Kestrel::SaveJson& json) = 0;
    // The merge: InitDefault, then the stored values of `data` over the defaults. Stored numbers
    // and booleans always win (absent ones take the constructor's value); absent or null texts,
    // lists and nested records keep their defaults; lists of records merge element by element
    // and grow; other lists are replaced. Null `data` leaves the defaults.
    virtual void Fill(const Kestrel::SaveJson& data) = 0;
    // Refuses a merged record whose values read but cannot be used (a player in a world that does
    // not exist): throws Kestrel::SaveFormatError naming the field. The loader then sets the
    // stored entry aside like any damaged one. The base accepts everything.
    virtual void CheckLoaded() const {}
    // A 64-bit fingerprint of every saved field, computed without building the JSON: equal
    // fingerprints mean (but for a chance of 2^-64) equal stored content.
    virtual std::uint64_t ContentFingerprint() const = 0;
    // The merge from another record (all of its fields count as stored).
    void Fill(const BaseSaveInfo& data) { Fill(data.ToJson()); }
};
