// The document's fire tables: the recordsets it hands out and drops, and the emptying of the
// fire results.
#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "document/model_tables.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_result_sets.h"
#include "fire/sorva_time_table_data_set.h"
#include "fire/sr_contaminants_data_set.h"
#include "fire/sr_parameters_data_set.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

// Opens a model into one document for each test and checks two things about its fire tables: which
// rows clearing the results takes away, and that a getter called after a save works on the current
// database. The base SetUp has to come first, because the model is then opened from what the base
// holds. The tests change tables by plain SQL and read them back both through Value and through
// recordsets, so that the stored rows and an open recordset are both seen to agree.
class FireDocumentTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // document that failed to open.
    ASSERT_TRUE(OpenModel(doc_, model_));
  }
  std::string Value(const std::string& sql) { return QueryText(*doc_.GetDatabase(), sql); }

  CGalvwinDoc doc_;
};

TEST_F(FireDocumentTest, ClearingTheResultsEmptiesTheSeventeenResultTablesOnly) {
  const char* results[] = {
      "SorvaStatementData",
      "SorvaRefData",
      "SorvaNetCalcResultsData",
      "SorvaBasicData",
      "SorvaFanData",
      "SorvaReverseAirflowData",
      "SorvaConcTempParamData",
      "SorvaHeatContamParamData",
      "SorvaTempConcData",
      "SorvaHeatSourcesData",
      "SorvaAirJunctionParamsData",
      "SorvaRecircPathData",
      "SorvaAirwayCritCondData",
      "SorvaJunctionCritCondData",
      "SorvaFumeFrontData",
      "SorvaCommonData",
      "SorvaPhaseData",
  };
  // DEFAULT VALUES names no column, so one statement serves tables whose columns differ.
  for (const char* table : results)
    doc_.GetDatabase()->Execute(std::string("INSERT INTO [") + table + "] DEFAULT VALUES");
  doc_.GetDatabase()->Execute(
      "INSERT INTO [Sorvanta Contaminants] (BranchID) VALUES (3);"
      "INSERT INTO [Sorvanta Time Table] (BranchID) VALUES (3)");
  // An open result recordset and the common map of the last run.
  CSorvaPhaseDataSet* phases = doc_.Tables().GetSorvaPhaseDataSet();
  ASSERT_NE(phases, nullptr);
  // The recordset must hold the row before the clearing, or the count of 0 at the end would prove
  // nothing.
  ASSERT_EQ(phases->GetRecordCount(), 1);
  doc_.Fire().GetSorvaCommonMap()[1] = std::make_unique<CSorvantaData>();

  doc_.Fire().ClearSorvaResults();
  for (const char* table : results)
    EXPECT_EQ(Value(std::string("SELECT count(*) FROM [") + table + "]"), "0") << table;
  EXPECT_EQ(Value("SELECT count(*) FROM [Sorvanta Contaminants]"), "1");
  EXPECT_EQ(Value("SELECT count(*) FROM [Sorvanta Time Table]"), "1");
  // The test inserts nothing here: the row was there already and has to survive as well.
  EXPECT_EQ(Value("SELECT count(*) FROM [Sorva CC Parameters]"), "1");
  // The pointer fetched before the clearing is used again without asking the getter, so the
  // clearing must leave the recordset alive and showing the emptied table.
  EXPECT_EQ(phases->GetRecordCount(), 0);
  // The map lives in memory and not in a table; clearing the results leaves its entry.
  EXPECT_EQ(doc_.Fire().GetSorvaCommonMap().size(), 1u);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(FireDocumentTest, AfterASaveTheFireGettersOpenOnTheReopenedDatabase) {
  CSRParametersDataSet* parameters = doc_.Tables().GetSRParametersDataSet();
  CSRContaminantsDataSet* sources = doc_.Tables().GetSRContaminantsDataSet();
  CSorvaTimeTableDataSet* events = doc_.Tables().GetSorvaTimeTableDataSet();
  ASSERT_NE(parameters, nullptr);
  ASSERT_NE(sources, nullptr);
  ASSERT_NE(events, nullptr);
  // After a save the getters open the fire tables on the reopened database.
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  // The pointers fetched before the save are not touched again; a caller has to ask the getter
  // anew.
  CSorvaTimeTableDataSet* reopened = doc_.Tables().GetSorvaTimeTableDataSet();
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(reopened->IsOpen());
  EXPECT_EQ(reopened->m_pDatabase, doc_.GetDatabase());
}

}  // namespace
}  // namespace galv::test
