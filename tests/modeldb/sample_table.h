#pragma once
// A model-shaped table and its recordset class written the way every table class is written:
// columns declared once, departures through the hooks. The tests of the recordset base drive it
// on a real database file.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "modeldb/model_recordset.h"
#include "platform/dao/dao.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

// Upgrade steps of the sample table.
inline constexpr unsigned kSampleUpgradeNotes = 0x1;
inline constexpr unsigned kSampleUpgradeSwitches = 0x2;

// [Sample Data]: [SampleID] AutoNumber, [Row] "-1", [From] "0", [Type] Byte "0" (choice: the
// yes/no list), [Length] Double "0" (ft / m), [Area] Double "0" (ft² / m², limited), [Rock
// Temperature] Double "60" (°F / °C), [Width] Integer "0", [Description] Text, [Excluded]
// Yes/No "No", [Note] Text (upgrade 1: "none"), [Switch] Byte "0" (upgrade 2: 1).
void CreateSampleDataTable(CDaoDatabase& db);

class CSampleDataSet : public CModelRecordset {
 public:
  explicit CSampleDataSet(CDaoDatabase* db);

  std::int32_t m_nSampleID = -1;
  std::int32_t m_nRow = -1;
  std::int32_t m_nFrom = 0;
  std::uint8_t m_byType = 0;
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dRockTemperature = 60.0;
  short m_nWidth = 0;
  std::string m_strDescription;
  bool m_bExcluded = false;
  std::string m_strNote;
  std::uint8_t m_bySwitch = 0;

  ChoiceList m_yesNo;
  int cellChanges = 0;  // AfterCellChange calls

 protected:
  // Length feeds a derived value: a cell edit of it answers 2.
  int AfterCellChange(const ModelColumn& column, CellEdit& edit) override;
  // "Area" is shown empty and read-only while the record is excluded.
  bool FillCell(std::string_view column, CellValue& cell) override;
};

class ModelRecordsetTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Adds a row with the given columns and answers its key.
  std::int32_t Add(std::int32_t row, std::int32_t from, const std::string& description = "",
                   double length = 0.0);
  std::string Scalar(const std::string& sql);

  TempDir dir_;
  CDaoDatabase db_;
  CSampleDataSet set_{&db_};
};

}  // namespace galv::test
