#pragma once
// What a unit conversion changed, cell by cell: for every value it rewrote, the table, the row,
// the column and the value before and after. A conversion there and back rounds every value to
// its places and keeps it within its limits, so converting back is not enough to undo a switch
// of the unit system; the record lets the undo give back exactly what the model held, in every
// row whose converted values are all still what the conversion wrote (a row changed since keeps
// its own values, converted back).
//
// Tests: tests/document/unit_conversion_test.cpp.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dao/sql_value.h"
#include "platform/docview/object.h"

namespace galv {

class CDaoDatabase;

// The numbers of tables as they stand, by table name, row id and column.
struct TableValues {
  std::vector<std::string> columns;
  std::unordered_map<std::int64_t, std::vector<SqlValue>> rows;
};
using DatabaseValues = std::map<std::string, TableValues>;

class CUnitSwitchRecord : public CObject {
 public:
  // The numbers (texts are never converted) of every table of the database, or of the tables
  // named.
  static DatabaseValues ReadNumbers(CDaoDatabase& db);
  static DatabaseValues ReadNumbers(CDaoDatabase& db, const std::vector<std::string>& tables);

  // Keeps every cell whose value differs between the two readings.
  void Keep(const DatabaseValues& before, const DatabaseValues& after);
  // The tables that hold kept cells.
  std::vector<std::string> Tables() const;
  // Writes the values from before the conversion into every row whose kept cells all held the
  // values the conversion wrote in `current` (read before the conversion back). Answers the
  // number of cells written. The recordsets over the tables must be requeried afterwards.
  int Restore(CDaoDatabase& db, const DatabaseValues& current) const;
  // The number of cells kept.
  std::size_t Size() const;

 private:
  struct Cell {
    std::int64_t row;
    std::size_t column;  // position in the table's columns
    SqlValue before;
    SqlValue after;
  };
  struct TableCells {
    std::vector<std::string> columns;
    std::vector<Cell> cells;
  };
  std::map<std::string, TableCells> tables_;
};

}  // namespace galv
