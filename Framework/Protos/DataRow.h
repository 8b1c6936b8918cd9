// One row of a tab-separated tuning table, read field by field in column order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel {

// A field that is missing or does not parse; `column()` is 1-based.
class DataRowError : public std::runtime_error {
public:
    DataRowError(size_t column, const std::string& problem);
    size_t column() const { return m_column; }
    const std::string& problem() const { return m_problem; }

private:
    size_t m_column;
    std::string m_problem;
};

class DataRow {
public:
    // Splits `line` at tab characters; a trailing '\r' is dropped. An empty line has one empty
    // field. The pull index starts at the first field.
    explicit DataRow(std::string_view line);

    // Each Pull returns the field at the pull index and advances it. Pulling past the last field
    // throws DataRowError ("missing field"); a field that does not parse throws DataRowError too.
    std::string PullString();
    int32_t PullInt();
    float PullFloat();
    double PullDouble();
    // A whole number >= 0 written in decimal or exponent form ("2.5e6"), exact up to 2^53.
    uint64_t PullUInt64();
    // "true"/"false" or "1"/"0", any letter case.
    bool PullBool();
    // Arrays are split at ','; an empty field is an empty array.
    std::vector<int32_t> PullIntArray();
    std::vector<float> PullFloatArray();
    std::vector<double> PullDoubleArray();
    std::vector<std::string> PullStringArray();

    size_t FieldCount() const { return m_fields.size(); }
    // 0-based index of the next field to pull.
    size_t PullIndex() const { return m_index; }
    bool AtEnd() const { return m_index >= m_fields.size(); }

private:
    const std::string& Next();
    // 1-based column of the field pulled last.
    size_t PulledColumn() const { return m_index; }

    std::vector<std::string> m_fields;
    size_t m_index = 0;
};

}  // namespace Kestrel
