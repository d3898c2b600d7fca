// A fire run whose results the model refuses while the kernel's listing is read into them, in the
// program's window: the run says so once, through the reporter of every fault of the database,
// keeps no results, and stores them once the model takes them again.
#include <string>

#include "document/galvwin_doc.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "platform/dao/dao.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tests/support/sql_query.h"
#include "tests/support/standin_kernel.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/table_window_test.h"

namespace galv::test {
namespace {

using FireResultsFaultTest = FireMineTest<TableWindowTest>;

// Used to: the refusal was shown in a box of the listing reader's own, past the reporter of the
// database's faults, which counted no fault for the run (a later fault of the same run was told
// once more, and one in work the user did not ask for was shown).
TEST_F(FireResultsFaultTest, AResultRowTheModelRefusesIsToldOnceByTheFaultReporter) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  SetStandinKernelMode(modelFolder_, "full");
  CDaoDatabase& db = *doc->GetDatabase();
  // The model refuses the first state of an airway the listing gives, as a full disk would.
  db.Execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON SorvaPhaseData BEGIN SELECT RAISE(ABORT, "
      "'database or disk is full'); END");
  const FaultReportCounts before = FaultReportsSoFar();
  AnswerNextDialog(wxID_OK, "fire-results-refused");
  Command(ID_SORVA_RUN);
  Pump();
  ASSERT_EQ(shownDialogs.size(), 1u);
  const std::string& message = shownDialogs[0].message;
  EXPECT_EQ(message.rfind(FormatString1(LoadResString(IDS_FIRE_RESULTS_NOT_STORED), ""), 0), 0u)
      << message;
  EXPECT_NE(message.find("database or disk is full"), std::string::npos) << message;
  const FaultReportCounts after = FaultReportsSoFar();
  EXPECT_EQ(after.reported - before.reported, 1);
  EXPECT_EQ(after.shown - before.shown, 1);
  EXPECT_EQ(after.lastMessage, message);
  EXPECT_EQ(QueryText(db, "SELECT count(*) FROM SorvaPhaseData"), "0");

  // Once the model takes them, the run stores its results.
  db.Execute("DROP TRIGGER refuse");
  shownDialogs.clear();
  AnswerNextDialog(wxID_OK, "");
  Command(ID_SORVA_RUN);
  Pump();
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, kFireComplete);
  EXPECT_NE(QueryText(db, "SELECT count(*) FROM SorvaPhaseData"), "0");
}

}  // namespace
}  // namespace galv::test
