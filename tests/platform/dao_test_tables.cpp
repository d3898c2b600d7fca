/*
 * Builds the sample table and gives the tests their common steps: opening a fresh database, adding
 * and listing rows through a recordset, and reading single values. Scalar goes straight to SQLite
 * on the same connection, so a test can compare what the recordset says with what is stored.
 */
#include "tests/platform/dao_test_tables.h"

#include <sqlite3.h>

namespace galv::test {

void CreateSampleTable(CDaoDatabase& db, const std::string& name) {
  CDaoTableDef def(&db);
  def.Create(name, dbAttachExclusive);
  // The order of the calls is the order of the columns, and tests rely on the positions. The table
  // comes into being only with Append at the end.
  def.CreateField(MakeFieldInfo("ID", dbLong, true, "", dbAutoIncrField));
  def.CreateField(MakeFieldInfo("Row", dbLong, true, "-1"));
  def.CreateField(MakeFieldInfo("From", dbLong, true, "0"));
  def.CreateField(MakeFieldInfo("To", dbLong, true, "0"));
  def.CreateField(MakeFieldInfo("Type", dbByte, true, "0"));
  def.CreateField(MakeFieldInfo("Column Width", dbInteger, true, "100"));
  def.CreateField(MakeFieldInfo("Parallel Factor", dbDouble, false, "1.0"));
  def.CreateField(MakeFieldInfo("Cost of Power", dbDouble, true, ".04"));
  def.CreateField(MakeFieldInfo("Description", dbText, false, ""));
  def.CreateField(MakeFieldInfo("Item Name", dbText, false, ""));
  def.CreateField(MakeFieldInfo("Comments", dbMemo, false, ""));
  def.CreateField(MakeFieldInfo("Excluded", dbBoolean, true, "No"));
  def.CreateField(MakeFieldInfo("Visible", dbLong, true, "1"));
  def.Append();
}

void SampleSet::DoFieldExchange(CDaoFieldExchange* pFX) {
  pFX->SetFieldType(CDaoFieldExchange::outputColumn);
  DFX_Long(pFX, "[ID]", m_ID);
  DFX_Long(pFX, "[Row]", m_Row);
  DFX_Long(pFX, "[From]", m_From);
  DFX_Long(pFX, "[To]", m_To);
  DFX_Byte(pFX, "[Type]", m_Type);
  DFX_Short(pFX, "[Column Width]", m_ColumnWidth);
  DFX_Double(pFX, "[Parallel Factor]", m_ParallelFactor);
  DFX_Double(pFX, "[Cost of Power]", m_CostOfPower);
  DFX_Text(pFX, "[Description]", m_Description, 255);
  DFX_Text(pFX, "[Item Name]", m_ItemName, 255);
  DFX_Memo(pFX, "[Comments]", m_Comments);
  DFX_Bool(pFX, "[Excluded]", m_Excluded);
  DFX_Bool(pFX, "[Visible]", m_Visible);
}

void DaoTest::SetUp() {
  file_ = dir_ / "model.gmd";
  db_.Create(file_);
  CreateSampleTable(db_);
}

int32_t DaoTest::AddRow(SampleSet& set, int32_t row, int32_t from, int32_t to,
                        const std::string& description) {
  set.AddNew();
  set.Update();
  // Edit works on the current row, and adding a row does not move the set to it; without this step
  // the values would go into another row.
  set.SetBookmark(set.GetLastModifiedBookmark());
  set.Edit();
  set.m_Row = row;
  set.m_From = from;
  set.m_To = to;
  set.m_Description = description;
  set.Update();
  return set.m_ID;
}

std::vector<int32_t> DaoTest::Keys(SampleSet& set) {
  std::vector<int32_t> keys;
  // An empty set has no first record to move to, so it is answered before MoveFirst.
  if (set.GetRecordCount() < 1) return keys;
  for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) keys.push_back(set.m_ID);
  return keys;
}

std::string DaoTest::Scalar(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string result;
  if (sqlite3_prepare_v2(db_.Connection(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    // A NULL gives the text "NULL", while SQL that fails or finds no row gives an empty string.
    // The text belongs to the statement and is copied before the statement is finalized.
    result = text ? reinterpret_cast<const char*>(text) : "NULL";
  }
  sqlite3_finalize(stmt);
  return result;
}

}  // namespace galv::test
