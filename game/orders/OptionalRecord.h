// A nested saved record that may be absent: saved as null when empty, as the record otherwise.
#pragma once

#include <optional>
#include <utility>

#include "Framework/Save/SaveCodec.h"

// The save codec maps nested records through their field lists; this wrapper lends it the
// fields of T and creates the T when a stored object is read into it. A stored null or a missing
// member leaves it empty.
template <class T>
class OptionalRecord : public BaseSaveInfo {
public:
    OptionalRecord() = default;
    OptionalRecord(T value) : value_(std::move(value)) {}

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    void reset() { value_.reset(); }
    OptionalRecord& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    void InitDefault() override { value_.reset(); }
    // A stored null is the empty wrapper, not damage.
    static constexpr bool kSavedAsNull = true;

    // Reading fields means a stored object is present: the record comes into being first.
    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        if (!value_) {
            value_.emplace();
            value_->InitDefault();
        }
        value_->VisitFields(visit);
    }
    // An empty wrapper shows the fields of a fresh T (the codec reads its constructed values).
    template <class Visitor>
    void VisitFields(Visitor&& visit) const {
        static const T fresh{};
        (value_ ? *value_ : fresh).VisitFields(visit);
    }

    // An empty wrapper differs from a present record with default values.
    std::uint64_t ContentFingerprint() const override {
        return value_ ? value_->ContentFingerprint() ^ 0x9e3779b97f4a7c15ull : 0;
    }
    Kestrel::SaveJson ToJson() const override {
        return value_ ? value_->ToJson() : Kestrel::SaveJson(nullptr);
    }
    void ReadJson(const Kestrel::SaveJson& json) override {
        if (json.is_null()) {
            value_.reset();
            return;
        }
        Kestrel::SaveCodec::ReadRecordFields(*this, json, std::string());
    }
    using BaseSaveInfo::Fill;
    void Fill(const Kestrel::SaveJson& data) override {
        Kestrel::SaveCodec::FillRecord(*this, data, std::string());
    }
    void Fill(const Kestrel::SaveJson& data, Kestrel::FieldRepairs& repairs) override {
        Kestrel::SaveCodec::FillRecord(*this, data, std::string(), &repairs);
    }

private:
    std::optional<T> value_;
};
