// Reads the tab-separated tuning tables of a folder into one DataSources root, and writes it out.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Protos/DataSources.pb.h"

namespace Kestrel {

// A fault in a table file; what() reads "<file>:<line>:<column>: <problem>" (the column is
// left out when it is 0, the line when it is 0).
class DataTableError : public std::runtime_error {
public:
    DataTableError(std::filesystem::path file, int line, size_t column, const std::string& problem);
    const std::filesystem::path& file() const { return m_file; }
    int line() const { return m_line; }
    size_t column() const { return m_column; }

private:
    std::filesystem::path m_file;
    int m_line;
    size_t m_column;
};

// The tables of a folder and where each row came from, for error messages.
struct LoadedTables {
    DataSources data;
    std::filesystem::path folder;
    // Set when the tables came from a data file rather than a folder of tables: errors then name
    // the file, the table, the row and the field.
    std::filesystem::path dataFile;
    // Table name (the record type, "AreaData") -> the 1-based file line of each row.
    std::map<std::string, std::vector<int>> rowLines;

    std::filesystem::path FileOf(const std::string& table) const;
    int LineOf(const std::string& table, int row) const;
    // 1-based column of the member `field` of `table`'s record type; 0 if there is none.
    static size_t ColumnOf(const std::string& table, const std::string& field);
    // A DataTableError at that row and member.
    DataTableError ErrorAt(const std::string& table, int row, const std::string& field,
                           const std::string& problem) const;
};

class DataTables {
public:
    // The file of a table within its folder: "<record type>.tsv".
    static std::string FileName(const std::string& table);

    // Reads one file per list of DataSources ("AreaData.tsv", ...). Each file starts with a header
    // line naming the record's members in field-number order; then one row per line. Blank lines
    // and lines starting with '#' are skipped; a UTF-8 byte order mark and CRLF line ends are
    // fine. A missing file, a header that differs, a missing, extra or malformed field throws
    // DataTableError naming the file, line and column.
    static LoadedTables Load(const std::filesystem::path& folder);
    // Reads the rows of one table (by its record type, "AreaData") from `in` into `tables`,
    // replacing the rows it had; the same rules and errors as Load, naming tables.FileOf(table).
    // Throws std::invalid_argument for a table name DataSources does not carry.
    static void ReadTable(std::istream& in, const std::string& table, LoadedTables& tables);

    // The names of the tables DataSources carries, in field-number order.
    static std::vector<std::string> TableNames();

    // Writes `data` in the wire format, creating the parent folders; throws std::runtime_error
    // naming the file when it cannot be written, leaving any previous file as it was.
    static void WriteFile(const DataSources& data, const std::filesystem::path& file);
};

}  // namespace Kestrel
