#pragma once
// The keys of table rows named by their row ids, as the database's record of writes names them
// (platform/dao/table_writes.h): a reader that keeps records by key finds the records a write
// touched; with their places in a table view's order, a reader that keeps an order finds
// whether a write moved a row.
//
// Cases: tests/modeldb/row_keys_test.cpp.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace galv {

class CDaoDatabase;

// The key column's value of each row, in the order of the row ids; none when a row is not in the
// table (deleted since it was written) or its key is empty.
std::optional<std::vector<std::int64_t>> KeysOfRows(CDaoDatabase& db, std::string_view table,
                                                    std::string_view keyColumn,
                                                    std::span<const std::int64_t> rowIds);

// A row's key and its place in a table view's order ([Row]), with its row id.
struct KeyAndPlace {
  std::int64_t rowId = 0;
  std::int64_t key = 0;
  std::int64_t place = 0;
  bool operator==(const KeyAndPlace&) const = default;
};

// Every row's key and place, by row id ascending; none when a key or a place is empty.
std::optional<std::vector<KeyAndPlace>> KeysAndPlacesOfTable(CDaoDatabase& db,
                                                             std::string_view table,
                                                             std::string_view keyColumn,
                                                             std::string_view placeColumn);

// The same for the rows named, in the order of the row ids; none as for KeysOfRows.
std::optional<std::vector<KeyAndPlace>> KeysAndPlacesOfRows(CDaoDatabase& db,
                                                            std::string_view table,
                                                            std::string_view keyColumn,
                                                            std::string_view placeColumn,
                                                            std::span<const std::int64_t> rowIds);

}  // namespace galv
