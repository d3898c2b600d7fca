#pragma once
// A small reader of comma-separated tables for test data: a header row naming the columns, then
// one record per line. A UTF-8 byte order mark and carriage returns are dropped; fields may be
// quoted ("a, b" and "" for a quote inside).
#include <filesystem>
#include <string>
#include <vector>

namespace galv::test {

class CsvTable {
 public:
  // Reads the file; a file that cannot be read fails the test and gives an empty table.
  static CsvTable Read(const std::filesystem::path& path);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // The column's position, -1 when the header has no such column.
  int Column(const std::string& name) const;
  const std::string& Text(int row, int column) const { return rows_[row][column]; }
  // The field as a number, read without regard to the process locale.
  double Number(int row, int column) const;

 private:
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace galv::test
