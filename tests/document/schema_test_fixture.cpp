/*
 * Creates the model database and reads it back for assertions; column names and scalars share one
 * helper that turns a runtime error into an empty list.
 */
#include "tests/document/schema_test_fixture.h"

#include <stdexcept>

#include "tests/support/sql_query.h"

namespace galv::test {

namespace {

// The first column of every row; empty when the query cannot be read (a table that is missing).
std::vector<std::string> Column0(CDaoDatabase& db, const std::string& sql) {
  try {
    return QueryColumn(db, sql);
  } catch (const std::runtime_error&) {
    return {};
  }
}

}  // namespace

// The header declares dir_ before file_, so the path can use it here; db_, declared last, is
// destroyed before the folder.
SchemaTest::SchemaTest() : file_(dir_ / "model.gmd") { db_.Create(file_); }

void SchemaTest::Reopen(bool readOnly) {
  db_.Close();
  db_.Open(file_, false, readOnly);
}

std::vector<std::string> SchemaTest::TableNames() { return FileTableNames(db_); }

std::vector<std::string> SchemaTest::ColumnNames(const std::string& table) {
  std::string quoted = "'";
  // Doubles each quote to keep the SQL literal whole: a'b becomes 'a''b'.
  for (char c : table) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  quoted += "'";
  return Column0(db_, "SELECT name FROM pragma_table_info(" + quoted + ") ORDER BY cid");
}

std::string SchemaTest::Scalar(const std::string& sql) {
  std::vector<std::string> values = Column0(db_, sql);
  // A failed query and one without rows both end here as an empty string.
  return values.empty() ? std::string() : values.front();
}

std::vector<std::string> SchemaTest::MessageTexts() const {
  std::vector<std::string> texts;
  for (const RecordedMessage& m : host_.messages) texts.push_back(m.text);
  return texts;
}

}  // namespace galv::test
