// Test helper: a scratch copy of the committed tuning tables that a test may break.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TableFolder {
public:
    TableFolder() {
        m_dir = std::filesystem::temp_directory_path() /
                ("solemill-tables-" + std::to_string(::getpid()) + "-" + std::to_string(++Count()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::copy(std::filesystem::path(SOLEMILL_SOURCE_DIR) / "assets" / "data",
                              m_dir);
    }
    ~TableFolder() { std::filesystem::remove_all(m_dir); }

    const std::filesystem::path& dir() const { return m_dir; }
    std::filesystem::path File(const std::string& table) const { return m_dir / (table + ".tsv"); }

    std::string Read(const std::string& table) const {
        std::ifstream in(File(table));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& table, const std::string& text) const {
        std::ofstream(File(table), std::ios::trunc) << text;
    }
    // Replaces the first occurrence of `from` in the table's file; returns false if absent.
    bool Replace(const std::string& table, const std::string& from, const std::string& to) const {
        std::string text = Read(table);
        const auto at = text.find(from);
        if (at == std::string::npos) return false;
        Write(table, text.replace(at, from.size(), to));
        return true;
    }

    // Sets the 1-based `column` of file line `line` (header included) to `value`; returns false
    // when the file has no such cell.
    bool SetCell(const std::string& table, int line, int column, const std::string& value) const {
        std::istringstream in(Read(table));
        std::string text, row;
        bool found = false;
        for (int number = 1; std::getline(in, row); ++number) {
            if (number == line) {
                std::size_t begin = 0;
                for (int c = 1; c < column && begin != std::string::npos; ++c) {
                    begin = row.find('\t', begin);
                    if (begin != std::string::npos) ++begin;
                }
                if (begin == std::string::npos) return false;
                const std::size_t end = row.find('\t', begin);
                row.replace(begin, end == std::string::npos ? row.size() - begin : end - begin,
                            value);
                found = true;
            }
            text += row + "\n";
        }
        if (found) Write(table, text);
        return found;
    }

private:
    static int& Count() {
        static int count = 0;
        return count;
    }
    std::filesystem::path m_dir;
};
