// Base of every saved record: defaults, JSON mapping and the merge of a stored record over them.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Kestrel {
// JSON of a saved record; members keep the order of the record's fields.
using SaveJson = nlohmann::ordered_json;
class FieldRepairs;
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
    // The merge as the game loads: a field whose stored value is null (where it is not saved as
    // null), of the wrong kind, not finite or out of its type's range keeps its default or the
    // nearest valid value and is listed in `repairs`; the rest of the record is kept. Only data
    // that is not an object as a whole throws Kestrel::SaveFormatError. Ends with RepairLoaded.
    virtual void Fill(const Kestrel::SaveJson& data, Kestrel::FieldRepairs& repairs) = 0;
    // Brings merged values that read but cannot be used (a player in a world that does not
    // exist) to valid ones, listing each in `repairs`. The base accepts everything.
    virtual void RepairLoaded(Kestrel::FieldRepairs& repairs) { (void)repairs; }
    // A 64-bit fingerprint of every saved field, computed without building the JSON: equal
    // fingerprints mean (but for a chance of 2^-64) equal stored content.
    virtual std::uint64_t ContentFingerprint() const = 0;
    // The merge from another record (all of its fields count as stored).
    void Fill(const BaseSaveInfo& data) { Fill(data.ToJson()); }
};
