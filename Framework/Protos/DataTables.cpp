/*
 * Loads a folder of text tables into one protobuf message, guided by its descriptors: each list in
 * DataSources stands for a table named after its record type, and field numbers fix the order of
 * tables and columns. Load opens each file and passes it to ReadTable, which empties the list and
 * refills it row by row after the header has been checked. The source line of each record is kept
 * beside the data, so later checks can point at the right cell through ErrorAt. WriteFile stores
 * the filled message in binary form.
 */
#include "Framework/Protos/DataTables.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <fstream>

#include "Framework/Protos/RecordRows.h"
#include "engine/io/OutputPath.h"

namespace Kestrel {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

const std::string kUtf8Bom = "\xEF\xBB\xBF";

// Zero means unknown, and a column is shown only together with a line: "items.tsv:12:3",
// "items.tsv:12" or just "items.tsv".
std::string Location(const std::filesystem::path& file, int line, size_t column) {
    std::string text = file.string();
    if (line > 0) text += ":" + std::to_string(line);
    if (line > 0 && column > 0) text += ":" + std::to_string(column);
    return text;
}

// Descriptors list fields in the order they are declared. Sorting by number means that moving a
// declaration leaves the table layout as it is, while renumbering a field moves its column.
std::vector<const FieldDescriptor*> FieldsByNumber(const Descriptor& type) {
    std::vector<const FieldDescriptor*> fields;
    for (int i = 0; i < type.field_count(); ++i) fields.push_back(type.field(i));
    std::sort(fields.begin(), fields.end(),
              [](auto* a, auto* b) { return a->number() < b->number(); });
    return fields;
}

// Reads message_type() of each field without a test, so DataSources may hold message fields only.
const Descriptor* RecordType(const std::string& table) {
    for (const FieldDescriptor* list : FieldsByNumber(*DataSources::descriptor())) {
        if (list->message_type()->name() == table) return list->message_type();
    }
    return nullptr;
}

// A row made up only of tabs and spaces counts as blank. A "#" as the first visible character
// makes the line a comment, so the first filled cell of a row can't start with one.
bool IsSkipped(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// Column names must match the field names exactly, in the same order and number. This is what
// allows rows to be read by position afterwards.
void CheckHeader(const std::filesystem::path& file, int lineNo, const std::string& line,
                 const Descriptor& type) {
    DataRow header(line);
    const auto fields = FieldsByNumber(type);
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t column = i + 1;
        if (header.AtEnd()) {
            throw DataTableError(file, lineNo, column,
                                 "header lacks the column '" + fields[i]->name() + "'");
        }
        const std::string name = header.PullString();
        if (name != fields[i]->name()) {
            throw DataTableError(
                file, lineNo, column,
                "header names '" + name + "' where '" + fields[i]->name() + "' belongs");
        }
    }
    if (!header.AtEnd()) {
        throw DataTableError(file, lineNo, fields.size() + 1,
                             "header has an extra column '" + header.PullString() + "'");
    }
}

void ReadRows(std::istream& in, const std::filesystem::path& file, DataSources& root,
              const FieldDescriptor& list, std::vector<int>& lines) {
    std::string line;
    int lineNo = 0;
    bool headerSeen = false;
    while (std::getline(in, line)) {
        // Counted before any line is skipped, so the numbers agree with what a text editor shows.
        ++lineNo;
        // Spreadsheet programs and some editors start a UTF-8 file with a byte order mark.
        if (lineNo == 1 && line.rfind(kUtf8Bom, 0) == 0) line.erase(0, kUtf8Bom.size());
        if (IsSkipped(line)) continue;
        if (!headerSeen) {
            CheckHeader(file, lineNo, line, *list.message_type());
            headerSeen = true;
            continue;
        }
        DataRow row(line);
        // The record joins the list before it is filled, so a throw leaves an unfinished one
        // behind. Load then drops its whole result with the exception.
        google::protobuf::Message* record = root.GetReflection()->AddMessage(&root, &list);
        try {
            GetData(row, *record);
        } catch (const DataRowError& error) {
            // The row knows only its column; file and line are added here.
            throw DataTableError(file, lineNo, error.column(), error.problem());
        }
        if (!row.AtEnd()) {
            // Taken before PullString advances the index: with four of five fields read the index
            // is 4 and the extra field is in column 5.
            const size_t column = row.PullIndex() + 1;
            throw DataTableError(file, lineNo, column,
                                 "extra field '" + row.PullString() + "' after the last column");
        }
        // One entry per finished record, so position i here belongs to record i of the list.
        lines.push_back(lineNo);
    }
    // Reached for a file of blank and comment lines alone. For a file with no bytes the line is 0,
    // and the error names just the path.
    if (!headerSeen) throw DataTableError(file, lineNo, 0, "the table has no header line");
}

// Finds the list field itself, which reflection needs to add or clear records. An unknown name
// throws here, where RecordType returns null.
const FieldDescriptor& ListOf(const std::string& table) {
    for (const FieldDescriptor* list : FieldsByNumber(*DataSources::descriptor())) {
        if (list->message_type()->name() == table) return *list;
    }
    throw std::invalid_argument("no table " + table);
}

}  // namespace

DataTableError::DataTableError(std::filesystem::path file, int line, size_t column,
                               const std::string& problem)
    : std::runtime_error(Location(file, line, column) + ": " + problem),
      m_file(std::move(file)),
      m_line(line),
      m_column(column) {}

std::filesystem::path LoadedTables::FileOf(const std::string& table) const {
    return folder / DataTables::FileName(table);
}

int LoadedTables::LineOf(const std::string& table, int row) const {
    const auto it = rowLines.find(table);
    if (it == rowLines.end() || row < 0 || row >= static_cast<int>(it->second.size())) return 0;
    return it->second[row];
}

size_t LoadedTables::ColumnOf(const std::string& table, const std::string& field) {
    const Descriptor* type = RecordType(table);
    if (!type) return 0;
    const auto fields = FieldsByNumber(*type);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->name() == field) return i + 1;
    }
    return 0;
}

DataTableError LoadedTables::ErrorAt(const std::string& table, int row, const std::string& field,
                                     const std::string& problem) const {
    // With a data file set, the position is given in words instead of a line and column. The row
    // is counted from 1 there, so row 0 is shown as "row 1".
    if (!dataFile.empty()) {
        return DataTableError(dataFile, 0, 0,
                              table + " row " + std::to_string(row + 1) +
                                  (field.empty() ? "" : " " + field) + ": " + problem);
    }
    // An empty field name matches no column, so the error then points at the line alone.
    return DataTableError(FileOf(table), LineOf(table, row), ColumnOf(table, field), problem);
}

std::string DataTables::FileName(const std::string& table) {
    return table + ".tsv";
}

std::vector<std::string> DataTables::TableNames() {
    std::vector<std::string> names;
    for (const FieldDescriptor* list : FieldsByNumber(*DataSources::descriptor())) {
        names.push_back(list->message_type()->name());
    }
    return names;
}

LoadedTables DataTables::Load(const std::filesystem::path& folder) {
    LoadedTables tables;
    tables.folder = folder;
    for (const std::string& table : TableNames()) {
        const auto file = folder / FileName(table);
        // Binary mode hands the bytes over unchanged on each platform; DataRow deals with a '\r'
        // at the line end.
        std::ifstream in(file, std::ios::binary);
        // One table that can't be opened ends the whole load, so a returned result has had each
        // table read.
        if (!in) throw DataTableError(file, 0, 0, "cannot open the table file");
        ReadTable(in, table, tables);
    }
    return tables;
}

void DataTables::ReadTable(std::istream& in, const std::string& table, LoadedTables& tables) {
    const FieldDescriptor& list = ListOf(table);
    // The list and its line numbers are emptied together, so reading a table again replaces it and
    // the two stay in step.
    tables.data.GetReflection()->ClearField(&tables.data, &list);
    auto& lines = tables.rowLines[table];
    lines.clear();
    ReadRows(in, tables.FileOf(table), tables.data, list, lines);
}

void DataTables::WriteFile(const DataSources& data, const std::filesystem::path& file) {
    engine::RequireRegularOrAbsent(file);
    std::error_code ec;
    // An error here is not examined, because a folder that couldn't be made shows up as a failed
    // open below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the target and renamed over it, so a failed write leaves the previous file
    // whole and a reader never sees half a file.
    std::filesystem::path partial = file;
    // Appends to the file name without a separator: "data.bin" becomes "data.bin.partial". One
    // left from an earlier run is overwritten.
    partial += ".partial";
    {
        // The inner block closes the stream before the rename, since Windows may refuse to rename
        // an open file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // The flush brings out write errors still hidden in the buffer, such as a full disk,
        // before the old file is replaced.
        if (!out || !data.SerializeToOstream(&out) || !out.flush()) {
            // Closed first because Windows may refuse to remove an open file.
            out.close();
            std::filesystem::remove(partial, ec);
            throw std::runtime_error(file.string() + ": cannot write the data file");
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // Passing `ec` keeps a failed removal from throwing in place of the error below.
        std::filesystem::remove(partial, ec);
        throw std::runtime_error(file.string() + ": cannot write the data file");
    }
}

}  // namespace Kestrel
