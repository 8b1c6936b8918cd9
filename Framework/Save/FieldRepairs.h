// The repairs made while a saved record loads: each names a field, what was wrong with its stored
// value and what the record holds instead.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace Kestrel {

struct FieldRepair {
    std::string field;    // path below the record, e.g. "soleProductionInfos[1].SalaryLV"
    std::string problem;  // "1e+30 is out of range"
    std::string fix;      // "set to 60"
};

class FieldRepairs {
public:
    // One repair per field: a second repair of the same field (the loader clamped it, then the
    // world's tables did) keeps the first problem and takes the new fix.
    void Add(const std::string& field, const std::string& problem, const std::string& fix);

    // Brings `value` into [low, high] (a non-finite floating value to `low`), adding a repair
    // when it changed; true when it did.
    template <class Number>
    bool Clamp(Number& value, Number low, Number high, const std::string& field) {
        if constexpr (std::is_floating_point_v<Number>) {
            if (!std::isfinite(value)) {
                Add(field, Text(value) + " is not a finite number", "set to " + Text(low));
                value = low;
                return true;
            }
        }
        if (value >= low && value <= high) return false;
        const Number repaired = value < low ? low : high;
        const std::string bound = value < low ? "below " + Text(low) : "above " + Text(high);
        Add(field, Text(value) + " is " + bound, "set to " + Text(repaired));
        value = repaired;
        return true;
    }

    // The text of a number as a repair line shows it (doubles with all their digits).
    template <class Number>
    static std::string Text(Number value) {
        if constexpr (std::is_same_v<Number, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_integral_v<Number>) {
            return std::to_string(value);
        } else {
            std::ostringstream out;
            out.precision(17);
            out << value;
            return out.str();
        }
    }

    const std::vector<FieldRepair>& all() const { return repairs_; }
    bool empty() const { return repairs_.empty(); }
    std::size_t size() const { return repairs_.size(); }

    // "record KEY, field 'FIELD': PROBLEM; FIX"
    static std::string Line(const std::string& record, const FieldRepair& repair);
    // One error line per repair.
    void LogAll(const std::string& record) const;

private:
    std::vector<FieldRepair> repairs_;
};

}  // namespace Kestrel
