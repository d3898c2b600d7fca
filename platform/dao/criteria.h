#pragma once
// Criteria texts ("[From] = 12 AND [To] = 13", "[Item Name] = 'Fan''s'") and sort texts
// ("[Row],[BranchID]") turned into SQL over the table's own columns. Every literal becomes a
// bound parameter; names are checked against the table and quoted; text comparisons ignore case
// as the desktop engine's do. Grammar:
//   expression := term { OR term }      term := factor { AND factor }
//   factor     := NOT factor | ( expression ) | operand operator operand
//   operand    := name | [name] | number | -number | 'text'
//   operator   := = | <> | < | > | <= | >=
// Parentheses and NOTs nest at most 32 deep, a number must lie within the range of a double;
// either limit passed raises 3075. Chains of AND and OR of any length become SQL that nests
// log2 of their length deep, built in time linear in the text. The equalities of one column
// joined by OR become one IN list, which the engine takes in linear time; past 10,000 other
// comparisons or 250,000 values a criterion raises 3360.
// Tests: tests/platform/dao_find_test.cpp, tests/platform/dao_criteria_limits_test.cpp.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/sql_value.h"
#include "platform/dao/table_schema.h"

namespace galv {

struct CompiledCriteria {
  std::string sql;               // a condition with ? for each parameter
  std::vector<SqlValue> params;  // in order
  // Set when the whole criterion is "key = whole number" on the table's AutoNumber key, which
  // a recordset answers from its key map.
  std::optional<int64_t> rowKeyEquals;
};

// Raises 3075 for a text that is not a criterion, 3070 for a name that is no column.
CompiledCriteria CompileCriteria(std::string_view text, const TableSchema& schema);

// The criterion "column = value" without parsing a text (for typed finds); raises 3070 for a
// name that is no column.
CompiledCriteria CompileEquality(std::string_view column, const SqlValue& value,
                                 const TableSchema& schema);

// The criterion "column holds one of the whole numbers" with the numbers as one parameter (a
// JSON list), so that one statement serves any number of them; raises 3070 for a name that is no
// column.
CompiledCriteria CompileMembership(std::string_view column, std::span<const int64_t> values,
                                   const TableSchema& schema);

// The ORDER BY list for a sort text (names with optional ASC or DESC, separated by commas),
// without the words ORDER BY; empty for an empty text. Raises 3075 or 3070.
std::string CompileSort(std::string_view text, const TableSchema& schema);

}  // namespace galv
