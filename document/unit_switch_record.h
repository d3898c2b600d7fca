#pragma once
// What a unit conversion changed: for every value it rewrote, the table, the row, the column and
// the value before, and a digest of every row as the conversion left it. A conversion there and
// back rounds every value to its places and keeps it within its limits, so converting back is not
// enough to undo a switch of the unit system; the record lets the undo give back exactly what the
// model held, in every row that is still as the conversion left it (a row changed since keeps its
// own values, converted back).
//
// A row is known by what stays with it while other edits are made and undone: its key (the row
// id; a key that an undo gives anew is followed through RenameKey), a junction by its number,
// and a curve's points, which are written anew with every edit of the curve, by their order.
//
// Tests: tests/document/unit_conversion_test.cpp, tests/document/undo_property_test.cpp.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/undo_key_remap.h"
#include "platform/dao/sql_value.h"

namespace galv {

class CDaoDatabase;

// The numbers of tables as they stand, by table name and row.
struct TableValues {
  struct Row {
    std::int64_t rowid = 0;  // where the row is written
    std::vector<SqlValue> values;
  };
  std::vector<std::string> columns;
  std::unordered_map<std::int64_t, Row> rows;  // by the row's identity (see above)
};
using DatabaseValues = std::map<std::string, TableValues>;

class CUnitSwitchRecord : public CKeyedUndoObject {
 public:
  // The numbers (texts are never converted) of every table of the database, or of the tables
  // named.
  static DatabaseValues ReadNumbers(CDaoDatabase& db);
  static DatabaseValues ReadNumbers(CDaoDatabase& db, const std::vector<std::string>& tables);

  // Keeps every cell whose value differs between the two readings, and a digest of every row
  // after.
  void Keep(const DatabaseValues& before, const DatabaseValues& after);
  // The tables of the record.
  std::vector<std::string> Tables() const;
  // Gives back, in every row that `current` (read before the conversion back) holds as the
  // conversion left it, the values from before the conversion: writes every cell where
  // `reconverted` (read after the conversion back) differs from them. Answers the number of
  // cells written. The recordsets over the tables must be requeried afterwards.
  int Restore(CDaoDatabase& db, const DatabaseValues& current,
              const DatabaseValues& reconverted) const;
  // The number of changed cells kept.
  std::size_t Size() const;

  // A row an undo re-created under a new key is the same row.
  void RenameKey(UndoKeyTable table, std::int32_t oldKey, std::int32_t newKey) override;
  // The same for many rows, with one pass over the changed cells of each table.
  void RenameKeys(std::span<const UndoKeyRenaming> renamings) override;

 private:
  struct Cell {
    std::int64_t row;    // the row's identity
    std::size_t column;  // position in the table's columns
    SqlValue before;
  };
  struct TableRecord {
    std::vector<std::string> columns;
    std::unordered_map<std::int64_t, std::uint64_t> digests;  // of every row after
    std::vector<Cell> cells;
  };
  std::map<std::string, TableRecord> tables_;
};

}  // namespace galv
