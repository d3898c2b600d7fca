/*
 * Parses comma-separated text into a header and rows of fields that callers address by position.
 * Read splits each line by itself, so a quoted field ends with its line at the latest; Column
 * gives the position that Text and Number take.
 */
#include "tests/support/csv_table.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/text/number_text.h"

namespace galv::test {

namespace {

std::vector<std::string> SplitFields(const std::string& line) {
  // Starting with one field means a trailing comma still counts: "a," gives "a" and "".
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // The second quote of a pair is skipped here, before the next branch could take it for the
      // closing one.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

CsvTable CsvTable::Read(const std::filesystem::path& path) {
  CsvTable table;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return table;
  }
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.empty()) continue;
    if (first)
      table.header_ = SplitFields(line);
    else
      table.rows_.push_back(SplitFields(line));
    first = false;
  }
  // Short rows gain empty fields and long ones are cut, so a position found in the header is valid
  // in every row.
  for (auto& row : table.rows_) row.resize(table.header_.size());
  return table;
}

int CsvTable::Column(const std::string& name) const {
  for (size_t i = 0; i < header_.size(); ++i)
    if (header_[i] == name) return static_cast<int>(i);
  return -1;
}

double CsvTable::Number(int row, int column) const { return Atof(Text(row, column)); }

}  // namespace galv::test
