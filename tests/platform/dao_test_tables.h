#pragma once
// A table shaped like the model's tables (AutoNumber key, bracketed names with blanks, every
// field type) and its recordset, for the database layer's tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

inline constexpr const char* kSampleTable = "Sample Data";

// [ID] AutoNumber, [Row] Long required "-1", [From]/[To] Long "0", [Type] Byte "0",
// [Column Width] Integer "100", [Parallel Factor] Double "1.0", [Cost of Power] Double ".04",
// [Description] Text, [Item Name] Text, [Comments] Memo, [Excluded] Yes/No "No",
// [Visible] Long "1" (bound as a Yes/No member).
void CreateSampleTable(CDaoDatabase& db, const std::string& name = kSampleTable);

class SampleSet : public CDaoRecordset {
 public:
  explicit SampleSet(CDaoDatabase* db) : CDaoRecordset(db) { m_strSort = "[Row],[ID]"; }
  std::string GetDefaultSQL() override { return "[Sample Data]"; }
  void DoFieldExchange(CDaoFieldExchange* pFX) override;

  int32_t m_ID = 0;
  int32_t m_Row = 0;
  int32_t m_From = 0;
  int32_t m_To = 0;
  unsigned char m_Type = 0;
  short m_ColumnWidth = 0;
  double m_ParallelFactor = 0.0;
  double m_CostOfPower = 0.0;
  std::string m_Description;
  std::string m_ItemName;
  std::string m_Comments;
  bool m_Excluded = false;
  int m_Visible = 0;
};

// A database with the sample table in a temporary folder.
class DaoTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Adds a row through the recordset the way the model code does (AddNew, Update, go to the new
  // row, Edit, set, Update) and answers its key.
  int32_t AddRow(SampleSet& set, int32_t row, int32_t from, int32_t to,
                 const std::string& description = "");
  // The keys of the set's live rows, in its order, by walking it from the first record.
  static std::vector<int32_t> Keys(SampleSet& set);
  // A single value read with plain SQL, to check what the file holds.
  std::string Scalar(const std::string& sql);

  TempDir dir_;
  std::filesystem::path file_;
  CDaoDatabase db_;
};

}  // namespace galv::test
