#pragma once
// The keys of table rows named by their row ids, as the database's record of writes names them
// (platform/dao/table_writes.h): a reader that keeps records by key finds the records a write
// touched.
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

}  // namespace galv
