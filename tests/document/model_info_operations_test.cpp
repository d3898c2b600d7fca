// The model-information view's summary and edits, the Branch Codes command, the page setup's
// choice of the table printer, and a view's page-setup row added the first time it is asked for.
#include <gtest/gtest.h>

#include "document/choice_list_area.h"
#include "document/group_code_dialog_data.h"
#include "document/model_info_area.h"
#include "document/model_tables.h"
#include "document/page_setup_dialog_data.h"
#include "document/settings_names.h"
#include "document/view_settings_area.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/model_info_fields.h"
#include "modeldb/model_info_set.h"
#include "modeldb/model_status.h"
#include "modeldb/modeldb_strings.h"
#include "platform/dao/default_stores.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"
#include "tests/support/file_faults.h"
#include "tests/support/model_snapshot.h"

namespace galv::test {
namespace {

class ModelInfoOperationsTest : public FanDocumentTest {
 protected:
  ModelInfoFields Summary() {
    ModelInfoFields view;
    EXPECT_EQ(doc_.ModelInfo().GetModelSummary(view), 1);
    return view;
  }
  // A branch with a cross-section and a shock loss factor.
  std::int32_t AddShockBranch(int from, int to, double area, double factor) {
    CBranchInputDataSet& branches = *doc_.Tables().GetBranchInputDataSet();
    return branches.AddRecord([&] {
      branches.m_nFrom = from;
      branches.m_nTo = to;
      branches.m_byType = BRANCH_TYPE_RESISTANCE;
      branches.m_dResistance = 0.5;
      branches.m_byAutoArea = 0;
      branches.m_dArea = area;
      branches.m_dShockLossFactor = factor;
      branches.m_dShockResistance = 7.0;
      branches.m_byShockResistanceEntry = 1;
    });
  }
  std::string Shocks() {
    return Scalar(
        "SELECT group_concat([Shock Resistance] || '/' || [Calculated Resistance], ' ') "
        "FROM (SELECT * FROM BranchData ORDER BY BranchID)");
  }
  std::uint8_t Status() {
    return static_cast<std::uint8_t>(Atoi(Scalar("SELECT Modified FROM ModelInfo")));
  }
};

TEST_F(ModelInfoOperationsTest, ASummaryOfANewModelCountsNothingAndSaysTheResultsAreCurrent) {
  const ModelInfoFields view = Summary();
  EXPECT_EQ(
      view.branchCount + view.fanCount + view.junctionCount + view.fixedQCount + view.errorCount,
      "00000");
  EXPECT_EQ(view.status, LoadResString(IDS_CHOICE_NO));
  AddBranch(1, 2);
  EXPECT_EQ(Summary().branchCount, "1");
}

TEST_F(ModelInfoOperationsTest, ATitleEditIsUndoableAndLeavesTheResultsAndResistancesAlone) {
  AddShockBranch(1, 2, 4.0, 2.0);
  const std::string shocks = Shocks();
  const std::uint8_t status = Status();
  ModelInfoFields view = Summary();
  view.title = "Main mine";
  doc_.SetModifiedFlag(false);
  ASSERT_TRUE(doc_.ModelInfo().ChangeModelInfo(view));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(Status(), status);
  EXPECT_EQ(Shocks(), shocks);
  // A redraw, then the batch with the one record.
  EXPECT_EQ(view_.Hints(), (std::vector<long>{HINT_CHANGES, HINT_CHANGES}));
  EXPECT_EQ(view_.events.back().records,
            (std::vector<std::vector<int>>{{CHANGE_MODEL_INFO, -1, -1}}));
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_MODEL_INFO);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Scalar("SELECT Title FROM ModelInfo"), "");
  // Nothing changed: nothing recorded.
  EXPECT_FALSE(doc_.ModelInfo().ChangeModelInfo(Summary()));
  EXPECT_EQ(Stacks().GetUndoCount(), 0);
}

TEST_F(ModelInfoOperationsTest, AnUndoneTitleOfAnOlderFileIsNullAgain) {
  // Fault mended: the undo wrote an empty text where the file held NULL.
  doc_.GetDatabase()->Execute("UPDATE ModelInfo SET Title = NULL, Comments = NULL");
  doc_.Tables().GetModelInfoSet()->Requery();
  ModelInfoFields view = Summary();
  view.title = "Named";
  view.comments = "Noted";
  ASSERT_TRUE(doc_.ModelInfo().ChangeModelInfo(view));
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Scalar("SELECT (Title IS NULL) || (Comments IS NULL) FROM ModelInfo"), "11");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Scalar("SELECT Title || '/' || Comments FROM ModelInfo"), "Named/Noted");
}

TEST_F(ModelInfoOperationsTest, ANewDensityRecomputesEveryShockResistanceAndUndoRestoresThem) {
  // A metric model at 1.2 kg/m3.
  doc_.Tables().GetModelInfoSet()->SwitchUnits(1);
  ModelInfoFields metric = Summary();
  metric.avgAirDensity = 1.2;
  ASSERT_TRUE(doc_.ModelInfo().ChangeModelInfo(metric));
  Stacks().Clear();
  AddShockBranch(1, 2, 4.0, 2.0);
  AddShockBranch(2, 3, 0.0, 2.0);  // no cross-section
  const std::string before = Shocks();

  ModelInfoFields view = Summary();
  view.avgAirDensity = 1.0;
  ASSERT_TRUE(doc_.ModelInfo().ChangeModelInfo(view));
  // R = density x X / (2 A^2): 1.0 x 2 / 32; an airway without area has none.
  EXPECT_EQ(Shocks(), "0.0625/0.5625 0.0/0.5");
  EXPECT_TRUE(Status() & MODEL_STATUS_RESULTS_STALE);
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Shocks(), before);
  EXPECT_EQ(Scalar("SELECT [Avg Air Density] FROM ModelInfo"), "1.2");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Shocks(), "0.0625/0.5625 0.0/0.5");
}

// A new density lists the branches in row order through the renumbering, which numbers their
// rows 1 to n (here rows 2, 4 and 6 left by deletions).
TEST_F(ModelInfoOperationsTest, ANewDensityNumbersTheBranchRowsOneToN) {
  for (int from = 1; from <= 3; ++from) AddShockBranch(from, from + 1, 4.0, 2.0);
  doc_.GetDatabase()->Execute("UPDATE BranchData SET Row = 2 * BranchID");
  doc_.Tables().GetBranchInputDataSet()->Rescan();
  const std::string rows = "SELECT group_concat(Row) FROM (SELECT Row FROM BranchData ORDER BY 1)";
  ASSERT_EQ(Scalar(rows), "2,4,6");
  ModelInfoFields view = Summary();
  view.avgAirDensity = view.avgAirDensity + 0.01;
  ASSERT_TRUE(doc_.ModelInfo().ChangeModelInfo(view));
  EXPECT_EQ(Scalar(rows), "1,2,3");
}

TEST_F(ModelInfoOperationsTest, AnotherUnitSystemConvertsTheModelInTheSameUndoStep) {
  CBranchInputDataSet& branches = *doc_.Tables().GetBranchInputDataSet();
  branches.AddRecord([&] {
    branches.m_nFrom = 1;
    branches.m_nTo = 2;
    branches.m_dLength = 100.0;
  });
  ModelInfoFields view = Summary();
  view.units = 1;
  view.title = "Metric now";
  ASSERT_TRUE(doc_.ModelInfo().ChangeModelInfo(view));
  EXPECT_EQ(doc_.GetUnits(), 1);
  EXPECT_EQ(Scalar("SELECT Length FROM BranchData"), "30.5");  // one place
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  // The undo converts the model back (30.5 m is 100.1 ft) and gives back the title with it.
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(doc_.GetUnits(), 0);
  EXPECT_EQ(Scalar("SELECT Length || '/' || COALESCE(Title, '') FROM BranchData, ModelInfo"),
            "100.1/");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(doc_.GetUnits(), 1);
  EXPECT_EQ(Scalar("SELECT Length || '/' || Title FROM BranchData, ModelInfo"), "30.5/Metric now");
}

TEST_F(ModelInfoOperationsTest, TheBranchCodesDialogPushesNewNamesIntoTheGrids) {
  // A new model has its eight codes.
  const std::string first = doc_.ChoiceLists().GetBranchCodeName(0);
  ASSERT_FALSE(first.empty());
  host_.ExpectDialog<BranchCodesDialogData>(IDD_BRANCH_CODES, [](BranchCodesDialogData& dialog) {
    EXPECT_EQ(dialog.grid.GetRowCount(), 8);
    EXPECT_EQ(dialog.grid.GetValue(1, CODE_GRID_COLOR), "Colour 0");
    return static_cast<int>(IDOK);
  });
  doc_.ChoiceLists().OnBranchCodes();
  EXPECT_TRUE(view_.events.empty());  // nothing stored, nothing said

  host_.ExpectDialog<BranchCodesDialogData>(IDD_BRANCH_CODES, [](BranchCodesDialogData& dialog) {
    dialog.grid.SetValue(1, CODE_GRID_NAME, "Intake");
    return static_cast<int>(IDOK);
  });
  const std::uint8_t status = Status();
  doc_.ChoiceLists().OnBranchCodes();
  EXPECT_EQ(doc_.ChoiceLists().GetBranchCodeName(0), "Intake");
  EXPECT_EQ(doc_.Tables().GetBranchInputDataSet()->GetBranchCodeName(0), "Intake");
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records,
            (std::vector<std::vector<int>>{{CHANGE_BRANCH_CODES, -1, -1}}));
  EXPECT_EQ(Status(), status);
  EXPECT_EQ(Stacks().GetUndoCount(), 0);
}

TEST_F(ModelInfoOperationsTest, ThePageSetupSwitchesTheTablePrinterOnlyWhenAnotherIsChosen) {
  frame_.printers = {"Office", "Plotter", "Office", "Broken"};
  frame_.unselectablePrinters = {"Broken"};
  doc_.m_strGridPrinterName = "Office";
  struct Case {
    const char* name;
    int choose;  // -1: keep the selection
    const char* stored;
    std::vector<std::string> switches;
    bool refused;  // "Failed to select custom printer"
  };
  // A printer that cannot be chosen used to be stored as the tables' printer all the same, with
  // no word to the user.
  const Case cases[] = {
      {"kept", -1, "", {}, false},
      {"refused", 3, "", {"Broken"}, true},
      {"another", 1, "Plotter", {"Plotter"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame_.printerSwitches.clear();
    host_.messages.clear();
    host_.ExpectDialog<PageSetupDialogData>(IDD_PAGE_SETUP, [&](PageSetupDialogData& dialog) {
      EXPECT_EQ(dialog.printerNames, frame_.printers);
      EXPECT_EQ(dialog.printerIndex, 2);  // the last of equal names
      if (c.choose >= 0) dialog.printerIndex = c.choose;
      return static_cast<int>(IDOK);
    });
    doc_.m_strGridPrinterName = "Office";
    EXPECT_EQ(doc_.ViewSettings().DoPageSetup("BranchInputView", true, true), 1);
    std::string stored;
    doc_.GetMiscString(settings::kGridPrinter, stored, nullptr);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(frame_.printerSwitches, c.switches);
    ASSERT_EQ(host_.messages.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(host_.messages[0].text, "Failed to select custom printer");
      EXPECT_EQ(doc_.m_strGridPrinterName, "Office");
    }
  }
  EXPECT_EQ(doc_.m_strGridPrinterName, "Plotter");
}

// A view's page setup asked for the first time adds the view's row with the table's defaults (a
// read, its page setup dialog, also cancelled), without marking the model modified; the dialog's
// OK stores it and marks the model. They used to be answered the defaults with no row, the row
// coming only with the dialog's OK.
TEST_F(ModelInfoOperationsTest, APageSetupAskedForTheFirstTimeAddsTheViewsRow) {
  const auto rows = [&](const std::string& view) {
    return Scalar("SELECT count(*) FROM PageSetupData WHERE [View Name] = '" + view + "'");
  };
  ASSERT_EQ(rows("SchematicView"), "0");
  doc_.SetModifiedFlag(false);
  const PageSettings defaults;
  PageSettings settings;
  settings.leftMargin = 9.0;
  settings.fontSize = 0;
  ASSERT_EQ(doc_.ViewSettings().GetPageSetup("SchematicView", settings), 1);
  EXPECT_EQ(settings.leftMargin, defaults.leftMargin);
  EXPECT_EQ(settings.fontSize, defaults.fontSize);
  EXPECT_EQ(settings.orientation, defaults.orientation);
  EXPECT_EQ(settings.horizontalLines, defaults.horizontalLines);
  EXPECT_EQ(rows("SchematicView"), "1");
  ASSERT_EQ(doc_.ViewSettings().GetPageSetup("SchematicView", settings), 1);
  EXPECT_EQ(rows("SchematicView"), "1");
  EXPECT_FALSE(doc_.IsModified());

  // The page setup shows the defaults; Cancel leaves the row it added, OK writes the values.
  for (const int answer : {IDCANCEL, IDOK}) {
    host_.ExpectDialog<PageSetupDialogData>(IDD_PAGE_SETUP, [&](PageSetupDialogData& dialog) {
      EXPECT_EQ(dialog.layout.fontSizeIndex, CPageSetupDlgData().fontSizeIndex);
      EXPECT_EQ(dialog.layout.leftMargin, defaults.leftMargin);
      dialog.layout.leftMargin = 0.5;
      return answer;
    });
    EXPECT_EQ(doc_.ViewSettings().DoPageSetup("JunctionView", true, true), answer == IDOK ? 1 : 0);
    EXPECT_EQ(rows("JunctionView"), "1");
    EXPECT_EQ(doc_.IsModified(), answer == IDOK);
  }
  EXPECT_EQ(Scalar("SELECT [Left Margin] FROM PageSetupData WHERE [View Name] = 'JunctionView'"),
            "0.5");
  EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
}

// While a print or a preview is under way the defaults it reads are answered and stored when it
// is done: a model whose working copy cannot be written still answers the print's reads (a failed
// write leaves it answering none while the fault holds, and the print was refused), and the failed
// store is said once, the stores after it not tried.
TEST_F(ModelInfoOperationsTest, ThePrintsDefaultsAreStoredWhenItIsDone) {
  const auto rows = [&](const std::string& view) {
    return Scalar("SELECT count(*) FROM PageSetupData WHERE [View Name] = '" + view + "'");
  };
  const auto item = [&](const std::string& name) {
    return Scalar("SELECT count(*) FROM MiscData WHERE [Item Name] = '" + name + "'");
  };
  const PageSettings defaults;
  {
    DefaultStoresWait print;
    PageSettings settings;
    settings.leftMargin = 9.0;
    ASSERT_EQ(doc_.ViewSettings().GetPageSetup("BranchInputView", settings), 1);
    EXPECT_EQ(settings.leftMargin, defaults.leftMargin);
    int title = 1;
    ASSERT_TRUE(doc_.GetMiscInt("TitlePosition", title, true));
    EXPECT_EQ(title, 1);
    EXPECT_EQ(rows("BranchInputView"), "0");
    EXPECT_EQ(item("TitlePosition"), "0");
  }
  EXPECT_EQ(rows("BranchInputView"), "1");
  EXPECT_EQ(Scalar("SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'TitlePosition'"), "1");
  EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;

  {
    FileSizeLimit nothing(0);
    {
      DefaultStoresWait print;
      PageSettings settings;
      settings.leftMargin = 9.0;
      ASSERT_EQ(doc_.ViewSettings().GetPageSetup("FanInputView", settings), 1);
      EXPECT_EQ(settings.leftMargin, defaults.leftMargin);
      int legend = 6;
      ASSERT_TRUE(doc_.GetMiscInt("LegendPosition", legend, true));
      EXPECT_EQ(legend, 6);
      // The rest of the print reads on.
      EXPECT_TRUE(doc_.AnswersReads());
      ASSERT_EQ(doc_.ViewSettings().GetPageSetup("BranchInputView", settings), 1);
      EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
    }
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_NE(host_.messages[0].text.find("disk I/O error"), std::string::npos)
        << host_.messages[0].text;
  }
  EXPECT_EQ(rows("FanInputView"), "0");
  EXPECT_EQ(item("LegendPosition"), "0");
}

}  // namespace
}  // namespace galv::test
