// The one generic JSON mapping and merge of saved records, driven by each record's field list.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Framework/Save/BaseSaveInfo.h"
#include "Framework/Save/FieldRepairs.h"

namespace Kestrel {

// A stored value of the wrong kind; the message names the field path ("areas[2].level").
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SaveCodec {

// Parses stored JSON text. A key that appears twice in one object is refused (the parser would
// keep the last without a word): throws SaveFormatError naming it; other faults throw the
// parser's nlohmann::json::parse_error. The bare words NaN, Infinity and -Infinity and numbers
// past a double's range (1e400), which are no JSON a parser takes, read as marked texts
// (NonFiniteToken), so that only their field is repaired instead of the whole record failing.
SaveJson Parse(const std::string& text);

// The token of a value Parse marked as not finite ("NaN", "1e400"), or null.
inline const std::string* NonFiniteToken(const SaveJson& json) {
    static const std::string kMark = "\x01nonfinite:";
    if (!json.is_string()) return nullptr;
    const std::string& text = json.get_ref<const std::string&>();
    if (text.rfind(kMark, 0) != 0) return nullptr;
    static thread_local std::string token;
    token = text.substr(kMark.size());
    return &token;
}

template <class T>
inline constexpr bool kIsRecord = std::is_base_of_v<BaseSaveInfo, T>;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// A value that may be absent: saved as null, read back absent from null (or a missing key).
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class E, std::size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

// Numbers, booleans and enumerations: never "empty" in a stored record.
template <class T>
inline constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

[[noreturn]] inline void Fail(const std::string& path, const std::string& problem) {
    throw SaveFormatError("field '" + path + "': " + problem);
}

inline std::string KindOf(const SaveJson& json) {
    return json.type_name();
}

inline std::string Join(const std::string& path, const char* name) {
    return path.empty() ? std::string(name) : path + "." + name;
}

inline std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

template <class T>
void WriteValue(SaveJson& out, const T& value) {
    if constexpr (kIsRecord<T>) {
        out = value.ToJson();
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            WriteValue(out, *value);
        } else {
            out = nullptr;
        }
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no NaN or infinity; the library would write null, read back as 0.
        if (!std::isfinite(value)) throw SaveFormatError("not a finite number");
        out = value;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        out = SaveJson::array();
        for (const auto& element : value) WriteValue(out.emplace_back(), element);
    } else if constexpr (IsStringMap<T>::value) {
        out = SaveJson::object();
        for (const auto& [key, element] : value) WriteValue(out[key], element);
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by the save codec");
    }
}

// A stored value that cannot be used as it stands. Without a repair list the load fails with a
// SaveFormatError; with one the field keeps `kept` (its default or the nearest valid value) and
// the repair is listed.
template <class T>
void Unusable(FieldRepairs* repairs, const std::string& path, const std::string& problem,
              const T& kept) {
    if (!repairs) Fail(path, problem);
    if constexpr (kIsScalar<T> && !std::is_enum_v<T>) {
        repairs->Add(path, problem, "set to " + FieldRepairs::Text(kept));
    } else if constexpr (std::is_enum_v<T>) {
        repairs->Add(path, problem,
                     "set to " + FieldRepairs::Text(static_cast<std::underlying_type_t<T>>(kept)));
    } else if constexpr (std::is_same_v<T, std::string>) {
        repairs->Add(path, problem, "set to \"" + kept + "\"");
    } else {
        repairs->Add(path, problem, "set to its default");
    }
}

// Integers: any JSON integer that fits the field, so 32-bit and unsigned 32-bit stored values
// read into 64-bit fields. With repairs, a number out of the field's range or with a fraction
// becomes the nearest value the field holds; anything else keeps `value`. False when the stored
// value was not used as it stands.
template <class T>
bool ReadInteger(const SaveJson& json, T& value, const std::string& path, FieldRepairs* repairs) {
    constexpr T kLow = std::numeric_limits<T>::min();
    constexpr T kHigh = std::numeric_limits<T>::max();
    if (json.is_number_float()) {
        const double number = json.get<double>();
        if (!std::isfinite(number)) {
            Unusable(repairs, path, "expected an integer, found a number that is not finite",
                     value);
            return false;
        }
        T nearest;
        if (number <= static_cast<double>(kLow)) {
            nearest = kLow;
        } else if (number >= static_cast<double>(kHigh)) {
            nearest = kHigh;
        } else {
            nearest = static_cast<T>(std::round(number));
        }
        const bool whole = std::nearbyint(number) == number;
        // A whole number written with a fraction part ("5.0") that fits is the number.
        if (whole && number >= static_cast<double>(kLow) && number < static_cast<double>(kHigh)) {
            value = nearest;
            return true;
        }
        Unusable(
            repairs, path,
            FieldRepairs::Text(number) + (whole ? " is out of range" : " is not a whole number"),
            nearest);
        value = nearest;
        return false;
    }
    if (!json.is_number_integer()) {
        Unusable(repairs, path, "expected an integer, found " + KindOf(json), value);
        return false;
    }
    if (json.is_number_unsigned()) {
        auto stored = json.get<std::uint64_t>();
        if (stored > static_cast<std::uint64_t>(kHigh)) {
            Unusable(repairs, path, std::to_string(stored) + " is out of range", kHigh);
            value = kHigh;
            return false;
        }
        value = static_cast<T>(stored);
        return true;
    }
    auto stored = json.get<std::int64_t>();
    bool fits;
    if constexpr (std::is_signed_v<T>) {
        fits =
            stored >= static_cast<std::int64_t>(kLow) && stored <= static_cast<std::int64_t>(kHigh);
    } else {
        fits = stored >= 0 && static_cast<std::uint64_t>(stored) <= kHigh;
    }
    if (!fits) {
        const T nearest = stored < 0 ? kLow : kHigh;
        Unusable(repairs, path, std::to_string(stored) + " is out of range", nearest);
        value = nearest;
        return false;
    }
    value = static_cast<T>(stored);
    return true;
}

template <class T>
void ReadRecordFields(T& record, const SaveJson& json, const std::string& path,
                      FieldRepairs* repairs = nullptr);

// Reads a whole value from `json`; a record reads the members present over its current fields.
// A value that does not fit keeps what `value` held (see Unusable); false then.
template <class T>
bool ReadValue(const SaveJson& json, T& value, const std::string& path,
               FieldRepairs* repairs = nullptr) {
    if (const std::string* token = NonFiniteToken(json)) {
        Unusable(repairs, path, *token + " is not a finite number", value);
        return false;
    }
    if constexpr (kIsRecord<T>) {
        if (json.is_null()) return true;
        if (!json.is_object()) {
            Unusable(repairs, path, "expected an object, found " + KindOf(json), value);
            return false;
        }
        ReadRecordFields(value, json, path, repairs);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!ReadValue(json, inner, path, repairs)) {
            value.reset();
            return false;
        }
        value = std::move(inner);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            Unusable(repairs, path, "expected a boolean, found " + KindOf(json), value);
            return false;
        }
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        const bool fits = ReadInteger(json, number, path, repairs);
        value = static_cast<T>(number);
        return fits;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, value, path, repairs);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            Unusable(repairs, path, "expected a number, found " + KindOf(json), value);
            return false;
        }
        const T number = json.get<T>();
        // A number past the type's range (1e400) reads as infinity.
        if (!std::isfinite(number)) {
            Unusable(repairs, path, "is not a finite number", value);
            return false;
        }
        value = number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            Unusable(repairs, path, "expected a text, found " + KindOf(json), value);
            return false;
        }
        value = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            Unusable(repairs, path, "expected a list, found " + KindOf(json), value);
            return false;
        }
        T list(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadValue(json[i], list[i], Index(path, i), repairs);
        }
        value = std::move(list);
    } else if constexpr (IsArray<T>::value) {
        if (!json.is_array() || json.size() != value.size()) {
            Unusable(repairs, path,
                     json.is_array() ? "expected " + std::to_string(value.size()) +
                                           " elements, found " + std::to_string(json.size())
                                     : "expected a list, found " + KindOf(json),
                     value);
            return false;
        }
        T array{};
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadValue(json[i], array[i], Index(path, i), repairs);
        }
        value = array;
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) {
            Unusable(repairs, path, "expected an object, found " + KindOf(json), value);
            return false;
        }
        T map;
        for (const auto& [key, element] : json.items()) {
            ReadValue(element, map[key], Join(path, key.c_str()), repairs);
        }
        value = std::move(map);
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by the save codec");
    }
    return true;
}

// FNV-1a over the bytes of the saved values.
class Fingerprint {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

template <class T>
void AddToFingerprint(Fingerprint& fingerprint, const T& value) {
    if constexpr (kIsRecord<T>) {
        // Through the record's own override, so a record that may be absent tells it apart.
        const std::uint64_t nested = value.ContentFingerprint();
        fingerprint.Add(&nested, sizeof nested);
    } else if constexpr (IsOptional<T>::value) {
        const bool present = value.has_value();
        fingerprint.Add(&present, sizeof present);
        if (present) AddToFingerprint(fingerprint, *value);
    } else if constexpr (kIsScalar<T>) {
        fingerprint.Add(&value, sizeof value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        const std::size_t size = value.size();
        fingerprint.Add(&size, sizeof size);
        fingerprint.Add(value.data(), size);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value || IsStringMap<T>::value) {
        const std::size_t size = value.size();
        fingerprint.Add(&size, sizeof size);
        if constexpr (IsStringMap<T>::value) {
            for (const auto& [key, element] : value) {
                AddToFingerprint(fingerprint, key);
                AddToFingerprint(fingerprint, element);
            }
        } else {
            for (const auto& element : value) AddToFingerprint(fingerprint, element);
        }
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by the save codec");
    }
}

template <class T>
std::uint64_t RecordFingerprint(const T& record) {
    Fingerprint fingerprint;
    record.VisitFields(
        [&fingerprint](const char*, const auto& field) { AddToFingerprint(fingerprint, field); });
    return fingerprint.value();
}

template <class T>
SaveJson RecordToJson(const T& record) {
    SaveJson json = SaveJson::object();
    record.VisitFields([&json](const char* name, const auto& field) {
        try {
            WriteValue(json[name], field);
        } catch (const SaveFormatError& error) {
            throw SaveFormatError(std::string("field '") + name + "': " + error.what());
        }
    });
    return json;
}

template <class T>
void ReadRecordFields(T& record, const SaveJson& json, const std::string& path,
                      FieldRepairs* repairs) {
    if (!json.is_object())
        Fail(path.empty() ? "<record>" : path, "expected an object, found " + KindOf(json));
    record.VisitFields([&](const char* name, auto& field) {
        auto it = json.find(name);
        if (it != json.end() && !it->is_null()) ReadValue(*it, field, Join(path, name), repairs);
    });
}

// A field that a stored null leaves at its default without a word: one saved as null when
// absent (std::optional, or a record type that says so with kSavedAsNull).
template <class F>
constexpr bool MayBeNull() {
    if constexpr (IsOptional<F>::value) {
        return true;
    } else if constexpr (requires { F::kSavedAsNull; }) {
        return F::kSavedAsNull;
    } else {
        return false;
    }
}

template <class R>
void FillRecord(R& record, const SaveJson& data, const std::string& path,
                FieldRepairs* repairs = nullptr);

// A fresh record of type E merged with `stored`, as appended to a list that grows.
template <class E>
E NewMergedElement(const SaveJson& stored, const std::string& path, FieldRepairs* repairs) {
    E element{};
    FillRecord(element, stored, path, repairs);
    return element;
}

// Merges one stored field value `stored` (present and not null) into the default `field`.
template <class F>
void MergeField(F& field, const SaveJson& stored, const std::string& path, FieldRepairs* repairs) {
    if (const std::string* token = NonFiniteToken(stored)) {
        Unusable(repairs, path, *token + " is not a finite number", field);
        return;
    }
    if constexpr (IsVector<F>::value || IsArray<F>::value) {
        using E = typename F::value_type;
        if (!stored.is_array()) {
            Unusable(repairs, path, "expected a list, found " + KindOf(stored), field);
            return;
        }
        if constexpr (!kIsRecord<E>) {
            ReadValue(stored, field, path, repairs);
        } else {
            // An empty stored list replaces the default one (a claimed task list, say).
            if (stored.empty() || (!repairs && !stored[0].is_object())) {
                ReadValue(stored, field, path, repairs);
                return;
            }
            std::size_t count = stored.size();
            if constexpr (IsArray<F>::value) {
                if (count > field.size()) {
                    Unusable(repairs, path,
                             "a stored array of " + std::to_string(count) +
                                 " records cannot merge into one of " +
                                 std::to_string(field.size()),
                             field);
                    count = field.size();
                }
            }
            for (std::size_t i = 0; i < count; ++i) {
                // An element that is no record keeps its default (or a new default one), so the
                // elements after it stay at their indices.
                SaveJson element = stored[i];
                if (!element.is_object()) {
                    Unusable(repairs, Index(path, i),
                             "expected an object, found " + KindOf(element), field);
                    element = nullptr;
                }
                if (i < field.size()) {
                    FillRecord(field[i], element, Index(path, i), repairs);
                } else if constexpr (IsVector<F>::value) {
                    field.push_back(NewMergedElement<E>(element, Index(path, i), repairs));
                }
            }
        }
    } else if constexpr (kIsRecord<F>) {
        if (!stored.is_object()) {
            Unusable(repairs, path, "expected an object, found " + KindOf(stored), field);
            return;
        }
        FillRecord(field, stored, path, repairs);
    } else {
        ReadValue(stored, field, path, repairs);
    }
}

template <class R>
void FillRecord(R& record, const SaveJson& data, const std::string& path, FieldRepairs* repairs) {
    record.InitDefault();
    if (data.is_null()) return;
    // A record that is not an object as a whole does not fit; a nested one keeps its defaults.
    if (!data.is_object()) {
        if (path.empty() || !repairs) {
            Fail(path.empty() ? "<record>" : path, "expected an object, found " + KindOf(data));
        }
        Unusable(repairs, path, "expected an object, found " + KindOf(data), record);
        return;
    }
    // Numbers and booleans absent from the stored JSON take the constructor's value.
    const SaveJson constructed = RecordToJson(R{});
    record.VisitFields([&](const char* name, auto& field) {
        using F = std::decay_t<decltype(field)>;
        const std::string fieldPath = Join(path, name);
        auto it = data.find(name);
        if (it == data.end() || (it->is_null() && !repairs)) {
            if constexpr (kIsScalar<F>) ReadValue(constructed[name], field, fieldPath);
            if constexpr (IsOptional<F>::value) field.reset();
            return;
        }
        if (it->is_null()) {
            // Saved as null only when the field may be absent; any other null is damage and
            // the field keeps its default.
            if constexpr (IsOptional<F>::value) {
                field.reset();
            } else if constexpr (!MayBeNull<F>()) {
                Unusable(repairs, fieldPath, "is null", field);
            }
            return;
        }
        MergeField(field, *it, fieldPath, repairs);
    });
}

}  // namespace SaveCodec
}  // namespace Kestrel

#define KESTREL_SAVE_VISIT_FIELD(field) visit(#field, field);

// Lists the saved fields of a record (in declaration order) and implements its JSON mapping and
// merge. Place it in the public part of a class derived from BaseSaveInfo.
#define SAVE_FIELDS(...)                                                                 \
    template <class Visitor>                                                             \
    void VisitFields(Visitor&& visit) {                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KESTREL_SAVE_VISIT_FIELD, __VA_ARGS__)) \
    }                                                                                    \
    template <class Visitor>                                                             \
    void VisitFields(Visitor&& visit) const {NLOHMANN_JSON_EXPAND(                       \
        NLOHMANN_JSON_PASTE(KESTREL_SAVE_VISIT_FIELD, __VA_ARGS__))} KESTREL_SAVE_RECORD_OVERRIDES

// For a record derived from another record: the base's fields first, then these.
#define SAVE_FIELDS_DERIVED(Base, ...)                                                   \
    template <class Visitor>                                                             \
    void VisitFields(Visitor&& visit) {                                                  \
        Base::VisitFields(visit);                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KESTREL_SAVE_VISIT_FIELD, __VA_ARGS__)) \
    }                                                                                    \
    template <class Visitor>                                                             \
    void VisitFields(Visitor&& visit) const {                                            \
        Base::VisitFields(visit);                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KESTREL_SAVE_VISIT_FIELD, __VA_ARGS__)) \
    }                                                                                    \
    KESTREL_SAVE_RECORD_OVERRIDES

// The virtual overrides of BaseSaveInfo, routed to the generic codec above. A record type that
// adds no fields to its base (a second world's record) needs no macro: it inherits them.
#define KESTREL_SAVE_RECORD_OVERRIDES                                                   \
    Kestrel::SaveJson ToJson() const override {                                         \
        return Kestrel::SaveCodec::RecordToJson(*this);                                 \
    }                                                                                   \
    std::uint64_t ContentFingerprint() const override {                                 \
        return Kestrel::SaveCodec::RecordFingerprint(*this);                            \
    }                                                                                   \
    void ReadJson(const Kestrel::SaveJson& json) override {                             \
        Kestrel::SaveCodec::ReadRecordFields(*this, json, std::string());               \
    }                                                                                   \
    using BaseSaveInfo::Fill;                                                           \
    void Fill(const Kestrel::SaveJson& data) override {                                 \
        Kestrel::SaveCodec::FillRecord(*this, data, std::string());                     \
    }                                                                                   \
    void Fill(const Kestrel::SaveJson& data, Kestrel::FieldRepairs& repairs) override { \
        Kestrel::SaveCodec::FillRecord(*this, data, std::string(), &repairs);           \
        RepairLoaded(repairs);                                                          \
    }
