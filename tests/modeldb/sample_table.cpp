/*
 * Supplies the recordset tests with a small table, a recordset bound to it and the fixture that
 * opens both in a new database. The table definition and the recordset's column declarations
 * describe the same columns by name, so a change to one needs the matching change in the other.
 * The declarations between them use the different column options, and two overrides let tests
 * observe cell edits and blanked cells.
 */
#include "tests/modeldb/sample_table.h"

#include "modeldb/modeldb_strings.h"
#include "tests/support/model_files.h"
#include "tests/support/sql_query.h"

namespace galv::test {

void CreateSampleDataTable(CDaoDatabase& db) {
  CDaoTableDef def(&db);
  def.Create("Sample Data", dbAttachExclusive);
  def.CreateField(MakeFieldInfo("SampleID", dbLong, true, "", dbAutoIncrField));
  def.CreateField(MakeFieldInfo("Row", dbLong, true, "-1"));
  def.CreateField(MakeFieldInfo("From", dbLong, true, "0"));
  def.CreateField(MakeFieldInfo("Type", dbByte, true, "0"));
  def.CreateField(MakeFieldInfo("Length", dbDouble, true, "0.0"));
  def.CreateField(MakeFieldInfo("Area", dbDouble, true, "0.0"));
  def.CreateField(MakeFieldInfo("Rock Temperature", dbDouble, true, "60.0"));
  def.CreateField(MakeFieldInfo("Width", dbInteger, true, "0"));
  def.CreateField(MakeFieldInfo("Description", dbText, false));
  def.CreateField(MakeFieldInfo("Excluded", dbBoolean, true, "No"));
  def.CreateField(MakeFieldInfo("Note", dbText, false));
  def.CreateField(MakeFieldInfo("Switch", dbByte, true, "0"));
  def.Append();
}

CSampleDataSet::CSampleDataSet(CDaoDatabase* db)
    : CModelRecordset(db, "Sample Data", "[Row],[SampleID]"),
      m_yesNo(ChoiceList::FromResources({IDS_CHOICE_NO, IDS_CHOICE_YES})) {
  // Each declaration ties a column name to the member that holds its value.
  Column("SampleID", m_nSampleID).Flags(kColumnKey).Grid("Sample ID");
  Column("Row", m_nRow).Flags(kColumnRow);
  Column("From", m_nFrom).Flags(kColumnReportsOld);
  Column("Type", m_byType).Choices(m_yesNo);
  Column("Length", m_dLength)
      .Units(UnitRule::Factor(0.3048, 1, 1))
      .Limit(UnitLimit::UpTo(1000000000.0));
  // 600 is the metric limit and 2000 the imperial one.
  Column("Area", m_dArea).Units(UnitRule::Factor(0.0929, 2, 2)).Limit(UnitLimit::UpTo(600, 2000));
  Column("Rock Temperature", m_dRockTemperature).Units(UnitRule::Fahrenheit());
  Column("Width", m_nWidth).Flags(kColumnNotLogged);
  Column("Description", m_strDescription);
  Column("Excluded", m_bExcluded).Flags(kColumnNoUndo);
  Column("Note", m_strNote)
      .Flags(kColumnNoFieldList)
      .Upgrade(kSampleUpgradeNotes, std::string("none"));
  Column("Switch", m_bySwitch).Upgrade(kSampleUpgradeSwitches, std::int64_t{1});
}

int CSampleDataSet::AfterCellChange(const ModelColumn& column, CellEdit&) {
  // Lets a test count the edits that reached this point.
  ++cellChanges;
  return column.Name() == "Length" ? 2 : 1;
}

bool CSampleDataSet::FillCell(std::string_view column, CellValue& cell) {
  // An excluded record shows its area as empty, though the stored value stays. Other cells are
  // filled by the base class.
  if (column == "Area" && m_bExcluded) {
    cell = CellValue::Empty();
    return true;
  }
  return CModelRecordset::FillCell(column, cell);
}

void ModelRecordsetTest::SetUp() {
  db_.Create(dir_ / "model.gmd");
  // The table has to exist before the set opens on it.
  CreateSampleDataTable(db_);
  set_.Open();
}

std::int32_t ModelRecordsetTest::Add(std::int32_t row, std::int32_t from,
                                     const std::string& description, double length) {
  // Members not set here, such as the area and the temperature, are left to the new record's
  // defaults. The answer is the new record's key.
  return set_.AddRecord([&] {
    set_.m_nRow = row;
    set_.m_nFrom = from;
    set_.m_strDescription = description;
    set_.m_dLength = length;
  });
}

std::string ModelRecordsetTest::Scalar(const std::string& sql) { return QueryText(db_, sql); }

}  // namespace galv::test
