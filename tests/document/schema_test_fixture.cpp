#include "tests/document/schema_test_fixture.h"

#include <sqlite3.h>

#include <algorithm>

namespace galv::test {

namespace {

std::vector<std::string> Column0(sqlite3* db, const std::string& sql) {
  std::vector<std::string> values;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      values.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
  }
  sqlite3_finalize(stmt);
  return values;
}

}  // namespace

SchemaTest::SchemaTest() : file_(dir_ / "model.gmd") { db_.Create(file_); }

void SchemaTest::Reopen(bool readOnly) {
  db_.Close();
  db_.Open(file_, false, readOnly);
}

std::vector<std::string> SchemaTest::TableNames() {
  std::vector<std::string> names =
      Column0(db_.Connection(),
              "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
              "ESCAPE '\\'");
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> SchemaTest::ColumnNames(const std::string& table) {
  std::string quoted = "'";
  for (char c : table) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  quoted += "'";
  return Column0(db_.Connection(),
                 "SELECT name FROM pragma_table_info(" + quoted + ") ORDER BY cid");
}

std::string SchemaTest::Scalar(const std::string& sql) {
  std::vector<std::string> values = Column0(db_.Connection(), sql);
  return values.empty() ? std::string() : values.front();
}

std::vector<std::string> SchemaTest::MessageTexts() const {
  std::vector<std::string> texts;
  for (const RecordedMessage& m : host_.messages) texts.push_back(m.text);
  return texts;
}

}  // namespace galv::test
