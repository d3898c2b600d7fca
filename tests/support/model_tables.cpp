/*
 * Builds small model databases through the DAO classes and reads single values back with plain
 * SQLite calls. CreateModelFile runs the table creators and the row insert in turn on a new file
 * and closes it. Both query functions end in the same Query helper: QueryText borrows the
 * connection of an open database, while QueryFileText opens and closes one of its own.
 */
#include "tests/support/model_tables.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/resources/resource_strings.h"

namespace galv::test {

void CreateModelInfoTable(CDaoDatabase& db) {
  const std::string notRun = LoadResString(720);
  CDaoTableDef def(&db);
  def.Create("ModelInfo", dbAttachExclusive);
  def.CreateField(MakeFieldInfo("Title", dbText, false));
  def.CreateField(MakeFieldInfo("Avg Fan Efficiency", dbDouble, true, "65.0"));
  def.CreateField(MakeFieldInfo("Cost of Power", dbDouble, true, ".04"));
  def.CreateField(MakeFieldInfo("Avg Air Density", dbDouble, true, "0.075"));
  def.CreateField(MakeFieldInfo("Reference Junction", dbLong, true, "1"));
  def.CreateField(MakeFieldInfo("Units", dbByte, true, "0"));
  def.CreateField(MakeFieldInfo("Execute Date", dbText, false, notRun));
  def.CreateField(MakeFieldInfo("Execute Time", dbText, false, notRun));
  def.CreateField(MakeFieldInfo("Modified", dbByte, true, "0"));
  def.CreateField(MakeFieldInfo("Number of Iterations", dbLong, true, "0"));
  def.CreateField(MakeFieldInfo("Comments", dbMemo, false));
  def.Append();
}

// Names no columns, so the row is made of the defaults that CreateModelInfoTable declared; that
// table must exist first.
void AddModelInfoRow(CDaoDatabase& db) { db.Execute("INSERT INTO [ModelInfo] DEFAULT VALUES"); }

void CreateMiscDataTable(CDaoDatabase& db) {
  CDaoTableDef def(&db);
  def.Create("MiscData", dbAttachExclusive);
  def.CreateField(MakeFieldInfo("Item Name", dbText, false));
  def.CreateField(MakeFieldInfo("Item Value", dbText, false));
  def.Append();
}

void CreateModelFile(const std::filesystem::path& path) {
  CDaoDatabase db;
  db.Create(path);
  CreateModelInfoTable(db);
  AddModelInfoRow(db);
  CreateMiscDataTable(db);
  db.Close();
}

namespace {

std::string Query(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db));
  std::string text;
  // The NULL check has to come first: sqlite3_column_text gives a null pointer for NULL, which a
  // std::string cannot be assigned from.
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
    text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  // Finalizing frees the column's memory, so the text is copied out before this.
  sqlite3_finalize(stmt);
  return text;
}

}  // namespace

std::string QueryText(CDaoDatabase& db, const std::string& sql) {
  return Query(db.Connection(), sql);
}

std::string QueryFileText(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, so it is closed here too;
    // closing a null one does nothing.
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + file.string());
  }
  std::string text;
  try {
    text = Query(db, sql);
  } catch (...) {
    // Query throws on SQL that does not prepare; its message is already copied into the exception,
    // so the connection can go.
    sqlite3_close(db);
    throw;
  }
  sqlite3_close(db);
  return text;
}

}  // namespace galv::test
