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

namespace Kestrel {

// A stored value of the wrong kind; the message names the field path ("areas[2].level").
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SaveCodec {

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

// Integers: any JSON integer that fits the field, so 32-bit and unsigned 32-bit stored values
// read into 64-bit fields; a value out of the field's range or with a fraction is refused.
template <class T>
T ReadInteger(const SaveJson& json, const std::string& path) {
    if (!json.is_number_integer()) Fail(path, "expected an integer, found " + KindOf(json));
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            Fail(path, std::to_string(value) + " is out of range");
        }
        return static_cast<T>(value);
    }
    auto value = json.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
        if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
            Fail(path, std::to_string(value) + " is out of range");
        }
    } else {
        if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max()) {
            Fail(path, std::to_string(value) + " is out of range");
        }
    }
    return static_cast<T>(value);
}

template <class T>
void ReadRecordFields(T& record, const SaveJson& json, const std::string& path);

// Reads a whole value from `json`; a record reads the members present over its current fields.
template <class T>
void ReadValue(const SaveJson& json, T& value, const std::string& path) {
    if constexpr (kIsRecord<T>) {
        if (json.is_null()) return;
        ReadRecordFields(value, json, path);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        typename T::value_type inner{};
        ReadValue(json, inner, path);
        value = std::move(inner);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(path, "expected a boolean, found " + KindOf(json));
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, path));
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Fail(path, "expected a number, found " + KindOf(json));
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Fail(path, "expected a text, found " + KindOf(json));
        value = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Fail(path, "expected a list, found " + KindOf(json));
        T list(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) ReadValue(json[i], list[i], Index(path, i));
        value = std::move(list);
    } else if constexpr (IsArray<T>::value) {
        if (!json.is_array()) Fail(path, "expected a list, found " + KindOf(json));
        if (json.size() != value.size()) {
            Fail(path, "expected " + std::to_string(value.size()) + " elements, found " +
                           std::to_string(json.size()));
        }
        T array{};
        for (std::size_t i = 0; i < json.size(); ++i) ReadValue(json[i], array[i], Index(path, i));
        value = array;
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) Fail(path, "expected an object, found " + KindOf(json));
        T map;
        for (const auto& [key, element] : json.items()) {
            ReadValue(element, map[key], Join(path, key.c_str()));
        }
        value = std::move(map);
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by the save codec");
    }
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
void ReadRecordFields(T& record, const SaveJson& json, const std::string& path) {
    if (!json.is_object())
        Fail(path.empty() ? "<record>" : path, "expected an object, found " + KindOf(json));
    record.VisitFields([&](const char* name, auto& field) {
        auto it = json.find(name);
        if (it != json.end() && !it->is_null()) ReadValue(*it, field, Join(path, name));
    });
}

template <class R>
void FillRecord(R& record, const SaveJson& data, const std::string& path);

// A fresh record of type E merged with `stored`, as appended to a list that grows.
template <class E>
E NewMergedElement(const SaveJson& stored, const std::string& path) {
    E element{};
    FillRecord(element, stored, path);
    return element;
}

// Merges one stored field value `stored` (present and not null) into the default `field`.
template <class F>
void MergeField(F& field, const SaveJson& stored, const std::string& path) {
    if constexpr (IsVector<F>::value || IsArray<F>::value) {
        using E = typename F::value_type;
        if (!stored.is_array()) Fail(path, "expected a list, found " + KindOf(stored));
        if constexpr (!kIsRecord<E>) {
            ReadValue(stored, field, path);
        } else {
            if (stored.empty() || !stored[0].is_object()) {
                ReadValue(stored, field, path);
                return;
            }
            if constexpr (IsArray<F>::value) {
                if (stored.size() > field.size()) {
                    Fail(path, "a stored array of " + std::to_string(stored.size()) +
                                   " records cannot merge into one of " +
                                   std::to_string(field.size()));
                }
            }
            for (std::size_t i = 0; i < stored.size(); ++i) {
                if (i < field.size()) {
                    FillRecord(field[i], stored[i], Index(path, i));
                } else if constexpr (IsVector<F>::value) {
                    field.push_back(NewMergedElement<E>(stored[i], Index(path, i)));
                }
            }
        }
    } else if constexpr (kIsRecord<F>) {
        FillRecord(field, stored, path);
    } else {
        ReadValue(stored, field, path);
    }
}

template <class R>
void FillRecord(R& record, const SaveJson& data, const std::string& path) {
    record.InitDefault();
    if (data.is_null()) return;
    if (!data.is_object())
        Fail(path.empty() ? "<record>" : path, "expected an object, found " + KindOf(data));
    // Numbers and booleans absent from the stored JSON take the constructor's value.
    const SaveJson constructed = RecordToJson(R{});
    record.VisitFields([&](const char* name, auto& field) {
        using F = std::decay_t<decltype(field)>;
        const std::string fieldPath = Join(path, name);
        auto it = data.find(name);
        if (it == data.end() || it->is_null()) {
            if constexpr (kIsScalar<F>) ReadValue(constructed[name], field, fieldPath);
            if constexpr (IsOptional<F>::value) field.reset();
            return;
        }
        MergeField(field, *it, fieldPath);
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
#define KESTREL_SAVE_RECORD_OVERRIDES                                     \
    Kestrel::SaveJson ToJson() const override {                           \
        return Kestrel::SaveCodec::RecordToJson(*this);                   \
    }                                                                     \
    std::uint64_t ContentFingerprint() const override {                   \
        return Kestrel::SaveCodec::RecordFingerprint(*this);              \
    }                                                                     \
    void ReadJson(const Kestrel::SaveJson& json) override {               \
        Kestrel::SaveCodec::ReadRecordFields(*this, json, std::string()); \
    }                                                                     \
    using BaseSaveInfo::Fill;                                             \
    void Fill(const Kestrel::SaveJson& data) override {                   \
        Kestrel::SaveCodec::FillRecord(*this, data, std::string());       \
    }
