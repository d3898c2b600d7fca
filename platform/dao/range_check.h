#pragma once
// A look at what a database file holds before the program reads it: a whole number beyond the
// range of its column's type (a Long beyond 32 bits, an Integer beyond 16, a Byte outside 0-255)
// can only come from a damaged or foreign file, and would otherwise stop every read of its row.
//
// Tests: tests/platform/dao_field_limits_test.cpp, tests/document/open_model_test.cpp.
#include <string>

namespace galv {

class CDaoDatabase;

// The first column of the database, as "[Table].[Column]", that holds a whole number its type
// cannot hold; empty when every one fits. One pass over each table.
std::string FindNumberBeyondItsColumn(CDaoDatabase& db);

}  // namespace galv
