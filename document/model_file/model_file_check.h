#pragma once
// What the open road checks of a file before and after the upgrade, so that a file that is not
// a model, a damaged one or one that cannot be brought to the current schema is refused with a
// clear message before anything works on it.
//
// Tests: tests/document/open_model_test.cpp.
#include <filesystem>
#include <string>

namespace galv {

class CDaoDatabase;

// A refusal: the message (a resource string id taking the path as "%1") and its second insert.
struct ModelFileRefusal {
  unsigned stringId = 0;  // 0: the file passed
  std::string detail;
  explicit operator bool() const { return stringId != 0; }
};

// Whether the file begins as every database file of the engine does.
bool HasDatabaseHeader(const std::filesystem::path& file);

// Opens a closed database file read-only and looks at it: its structure must be sound, it must
// hold the model tables (the template and transit-time tables excepted: the upgrade makes them)
// and no whole number beyond the range of its column.
ModelFileRefusal CheckModelFile(const std::filesystem::path& file);

// After the upgrade: the first table or column of the current schema (model tables, their later
// columns, the transit-time table, the fire tables) that the open database lacks.
ModelFileRefusal CheckCurrentSchema(CDaoDatabase& db);

}  // namespace galv
