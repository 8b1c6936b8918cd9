/*
 * Splits a line into fields once, then hands them out strictly left to right, each Pull taking the
 * next field and converting it. The parsers accept a field only when all of its text is used,
 * apart from surrounding spaces. Failures are thrown with the column number, so a caller that
 * knows the file and line can add them.
 */
#include "Framework/Protos/DataRow.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Kestrel {
namespace {

// Strips only the space character; other white space stays in the text.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" ");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" ");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // On the last piece `end` is npos, and the huge length makes substr take the rest. "a,,b"
        // gives "a", "" and "b", and an empty text gives one empty piece.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

int32_t ParseInt(const std::string& raw, size_t column) {
    const std::string text = Trim(raw);
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading "+" and stops at the first character it can't use, so "+5",
    // "12x" and "1.5" are all refused. A value outside int32 is reported through `ec`.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw DataRowError(column, Quoted(raw) + " is not a whole number (int32)");
    }
    return value;
}

double ParseDouble(const std::string& raw, size_t column, const char* kind) {
    const std::string text = Trim(raw);
    char* end = nullptr;
    // strtod sets errno on a range error but doesn't reset it on success, so an old value would
    // look like a failure.
    errno = 0;
    const double value = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
    // strtod accepts "inf" and "nan", which is why the finite test is needed besides the check for
    // leftover text.
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE ||
        !std::isfinite(value)) {
        throw DataRowError(column, Quoted(raw) + " is not a number (" + kind + ")");
    }
    return value;
}

float ParseFloat(const std::string& raw, size_t column) {
    const double value = ParseDouble(raw, column, "float");
    // Tested while still a double, because converting a value beyond float's range is undefined;
    // "1e39" stops here.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        throw DataRowError(column, Quoted(raw) + " is too large for a float");
    }
    return static_cast<float>(value);
}

template <typename T, typename Parse>
std::vector<T> ParseArray(const std::string& raw, size_t column, Parse parse) {
    // A blank field gives no values, but an empty piece between commas, as in "1,,2", reaches
    // `parse` and throws. Each piece is reported under the column of the whole field.
    std::vector<T> values;
    if (Trim(raw).empty()) return values;
    for (const std::string& piece : Split(raw, ',')) values.push_back(parse(piece, column));
    return values;
}

}  // namespace

DataRowError::DataRowError(size_t column, const std::string& problem)
    : std::runtime_error("column " + std::to_string(column) + ": " + problem),
      m_column(column),
      m_problem(problem) {}

DataRow::DataRow(std::string_view line) {
    // Reading a file with Windows line ends up to '\n' leaves the '\r', which would otherwise
    // stick to the last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    m_fields = Split(line, '\t');
}

const std::string& DataRow::Next() {
    if (m_index >= m_fields.size()) {
        // Names the column that should have been there: a fourth pull from a row of three fields
        // reports column 4.
        throw DataRowError(m_index + 1, "missing field (the row has " +
                                            std::to_string(m_fields.size()) + " fields)");
    }
    // After the increment the 0-based index equals the 1-based column of the field just returned,
    // which PulledColumn relies on.
    return m_fields[m_index++];
}

std::string DataRow::PullString() {
    return Next();
}

int32_t DataRow::PullInt() {
    // Next has to finish before PulledColumn is read. As two arguments of one call their order
    // would be unspecified and the column could be off by one.
    const std::string& field = Next();
    return ParseInt(field, PulledColumn());
}

float DataRow::PullFloat() {
    const std::string& field = Next();
    return ParseFloat(field, PulledColumn());
}

double DataRow::PullDouble() {
    const std::string& field = Next();
    return ParseDouble(field, PulledColumn(), "double");
}

uint64_t DataRow::PullUInt64() {
    const std::string& field = Next();
    // Goes through double so that exponent form works: "2.5e6" becomes 2500000.
    const double value = ParseDouble(field, PulledColumn(), "uint64");
    // Beyond this limit a double can no longer hold each whole number.
    constexpr double kExactLimit = 9007199254740992.0;  // 2^53
    if (value < 0 || value != std::floor(value) || value > kExactLimit) {
        throw DataRowError(PulledColumn(),
                           Quoted(field) + " is not a whole number between 0 and 2^53 (uint64)");
    }
    return static_cast<uint64_t>(value);
}

bool DataRow::PullBool() {
    const std::string& field = Next();
    std::string text = Trim(field);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw DataRowError(PulledColumn(), Quoted(field) + " is not a bool (true, false, 1, 0)");
}

std::vector<int32_t> DataRow::PullIntArray() {
    const std::string& field = Next();
    return ParseArray<int32_t>(field, PulledColumn(), ParseInt);
}

std::vector<float> DataRow::PullFloatArray() {
    const std::string& field = Next();
    return ParseArray<float>(field, PulledColumn(), ParseFloat);
}

std::vector<double> DataRow::PullDoubleArray() {
    const std::string& field = Next();
    return ParseArray<double>(field, PulledColumn(), [](const std::string& piece, size_t column) {
        return ParseDouble(piece, column, "double");
    });
}

std::vector<std::string> DataRow::PullStringArray() {
    const std::string& field = Next();
    // Only a truly empty field gives an empty array. Pieces aren't trimmed, so "a, b" gives "a"
    // and " b".
    if (field.empty()) return {};
    return Split(field, ',');
}

}  // namespace Kestrel
