// The fire contaminants table without a window: its columns, the sources in their row order, a
// value typed into a cell stored in the model (and undone), refused texts, and sources added
// and deleted through the view's commands.
#include <string>
#include <vector>

#include "dialogs/dialog_strings.h"
#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "document/galvwin_doc.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "fire/fire_dialog_data.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "platform/resources/value_check_strings.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "tableviews/sr_contaminants_view.h"
#include "tests/support/sql_query.h"
#include "tests/tableviews/branch_view_fixture.h"

namespace galv::test {
namespace {

class SRContaminantsViewTest : public BranchViewTest<CSRContaminantsView> {
 protected:
  // A source on the branch (rows 1 to 5 run 1-2 .. 5-6) through its dialog.
  std::int32_t AddSource(int branchRow, double heat, const std::string& description) {
    host_.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS, [=](SRContaminantsDialog& d) {
      d.fields.heatProduction = heat;
      d.fields.description = description;
      return static_cast<int>(IDOK);
    });
    return doc().Fire().AddSRContaminant(branches_[branchRow - 1]);
  }
  std::string Stored(const std::string& column, std::int32_t source) {
    return QueryText(*doc().GetDatabase(),
                     "SELECT [" + column +
                         "] FROM [Sorvanta Contaminants] WHERE RecordID = " + FormatInt(source));
  }
  bool Enabled(unsigned id) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(id, state)) << id;
    return state.enabled;
  }
};

TEST_F(SRContaminantsViewTest, AModelWithoutSourcesShowsTheThirteenColumns) {
  OpenView();
  // The first entry heads the row headers: thirteen in all, no "Row" column.
  EXPECT_EQ(view().m_columnNames,
            (std::vector<std::string>{"Branch Number", "RecordID", "From", "To", "Flow Rate",
                                      "Concentration", "Heat Transfer", "O2 Concentration",
                                      "Contaminant Production", "Heat Production", "Reference Q",
                                      "Lead Time", "Description"}));
  EXPECT_EQ(Col("Branch Number"), 0);
  EXPECT_EQ(view().GetRowCount(), 0);
  // The view's string first, then the document's title.
  EXPECT_EQ(kit().caption, "Contaminants - " + doc().GetTitle());
  // Each column is headed by its caption alone, without a unit line (the model is metric).
  struct Header {
    const char* column;
    const char* caption;
  };
  const Header headers[] = {{"Heat Production", "Heat\nProduction"},
                            {"Flow Rate", "Flow\nRate"},
                            {"Concentration", "Concentration"},
                            {"O2 Concentration", "O2\nConcentration"},
                            {"Lead Time", "Lead\nTime"},
                            // The two keys have no entry in the column catalogue: a column
                            // without a caption is headed by its name.
                            {"RecordID", "RecordID"},
                            {"Branch Number", "Branch Number"}};
  for (const Header& h : headers) EXPECT_EQ(view().GetColumnHeader(Col(h.column)), h.caption);
  // The commands are on without sources, as with them: Edit and Delete then do nothing.
  for (const unsigned command :
       {ID_SORVA_CONTAMINANT_ADD, ID_SORVA_CONTAMINANT_EDIT, ID_SORVA_CONTAMINANT_DELETE})
    EXPECT_TRUE(Enabled(command)) << command;
  EXPECT_TRUE(view().OnCommand(ID_SORVA_CONTAMINANT_EDIT));
  EXPECT_TRUE(view().OnCommand(ID_SORVA_CONTAMINANT_DELETE));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.dialogsShown.empty());
}

TEST_F(SRContaminantsViewTest, SourcesShowTheirBranchAndOnlyTheirValuesAreTyped) {
  const std::int32_t first = AddSource(2, 2500, "belt fire");
  const std::int32_t second = AddSource(4, 800, "diesel");
  OpenView();
  ASSERT_EQ(view().GetRowCount(), 2);
  EXPECT_EQ(Text(1, "Branch Number"), FormatInt(branches_[1]));
  EXPECT_EQ(Text(1, "RecordID"), FormatInt(first));
  EXPECT_EQ(Text(2, "RecordID"), FormatInt(second));
  EXPECT_EQ(Text(1, "From"), "2");
  EXPECT_EQ(Text(1, "To"), "3");
  EXPECT_EQ(Text(2, "Description"), "diesel");
  for (const char* shown : {"From", "To", "Description"})
    EXPECT_FALSE(view().IsEditableCell(1, Col(shown))) << shown;
  for (const char* typed : {"RecordID", "Flow Rate", "Heat Production", "Lead Time"})
    EXPECT_TRUE(view().IsEditableCell(1, Col(typed))) << typed;
  // The source's number takes what is typed into it and stores nothing.
  GoTo(1, "RecordID");
  ASSERT_TRUE(kit().Type("77"));
  view().StoreCurrentCell();
  EXPECT_EQ(Text(1, "RecordID"), FormatInt(first));
  EXPECT_EQ(Stored("RecordID", first), FormatInt(first));
  EXPECT_EQ(Stored("RecordID", 77), "");
}

// The whole table is grey while the model has changed since its last simulation (as it has from
// the moment a source is added), black once a simulation's results are in, and grey again, once,
// when they go out of date. The junctions and the description are grey whatever.
TEST_F(SRContaminantsViewTest, TheTableIsGreyWhileTheResultsAreOutOfDate) {
  AddSource(2, 2500, "belt fire");
  ASSERT_NE(doc().IsModifiedSinceSimulation(), 0);
  OpenView();
  const auto colour = [&](const char* column) {
    return view().GetStyleRowCol(1, Col(column)).textColour;
  };
  const auto check = [&](const char* when, std::uint32_t values) {
    for (const char* shown : {"From", "To", "Description"})
      EXPECT_EQ(colour(shown), kGreyText) << when << shown;
    for (const char* typed :
         {"RecordID", "Flow Rate", "Heat Production", "Reference Q", "Lead Time"})
      EXPECT_EQ(colour(typed), values) << when << typed;
  };
  check("opened: ", kGreyText);
  doc().OnExecuteSimulation();
  ASSERT_EQ(doc().IsModifiedSinceSimulation(), 0);
  check("simulated: ", kBlackText);
  // A value typed leaves the results out of date: grey again.
  GoTo(1, "Heat Production");
  ASSERT_TRUE(kit().Type("3000"));
  ASSERT_TRUE(view().StoreCurrentCell());
  check("typed: ", kGreyText);
}

// The grid used to hand a typed value to an operation that stored nothing for this table, while
// the cell seemed to take it.
TEST_F(SRContaminantsViewTest, ATypedValueIsStoredAsOneUndoableChange) {
  const std::int32_t source = AddSource(2, 2500, "belt fire");
  OpenView();
  GoTo(1, "Heat Production");
  ASSERT_TRUE(kit().Type("3100.5"));
  ASSERT_TRUE(view().StoreCurrentCell());
  EXPECT_EQ(Stored("Heat Production", source), "3100.5");
  EXPECT_EQ(Atof(Text(1, "Heat Production")), 3100.5);
  GoTo(1, "Lead Time");
  ASSERT_TRUE(kit().Type("12"));
  ASSERT_TRUE(view().StoreCurrentCell());
  EXPECT_EQ(Stored("Lead Time", source), "12");
  // Each value is one undo step; undo brings the earlier one back into model and cell.
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(Stored("Lead Time", source), "0");
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(Stored("Heat Production", source), "2500.0");
  EXPECT_EQ(Atof(Text(1, "Heat Production")), 2500.0);
  ASSERT_TRUE(doc().RedoLast());
  EXPECT_EQ(Stored("Heat Production", source), "3100.5");
  EXPECT_EQ(view().GetRowCount(), 1);
}

TEST_F(SRContaminantsViewTest, TextsThatAreNoNumbersAreRefusedInTheirEditor) {
  const std::int32_t source = AddSource(2, 2500, "belt fire");
  OpenView();
  for (const RefusedCell& c : {RefusedCell{"Flow Rate", "abc", IDS_VALUE_NOT_A_NUMBER},
                               RefusedCell{"Heat Production", "-", IDS_VALUE_NOT_A_NUMBER},
                               RefusedCell{"Reference Q", "1.2.3", IDS_VALUE_NOT_A_NUMBER},
                               RefusedCell{"Lead Time", "1.5", IDS_DDX_NOT_A_WHOLE_NUMBER}})
    ExpectRefusedInItsEditor(1, c.column, c.typed, c.message,
                             [&] { return Stored(c.column, source); });
}

TEST_F(SRContaminantsViewTest, AddAndDeleteCommandsKeepTheRowsAndTheirOrder) {
  AddSource(1, 100, "one");
  const std::int32_t second = AddSource(3, 200, "two");
  AddSource(5, 300, "three");
  OpenView();
  ASSERT_EQ(view().GetRowCount(), 3);
  // Add: the junctions of branch 4-5, then the source's dialog.
  host_.ExpectDialog<AddFanDialogData>(IDD_ADD_FAN, [](AddFanDialogData& d) {
    d.from = 4;
    d.to = 5;
    return static_cast<int>(IDOK);
  });
  host_.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS, [](SRContaminantsDialog& d) {
    d.fields.description = "four";
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(view().OnCommand(ID_SORVA_CONTAMINANT_ADD));
  ASSERT_EQ(view().GetRowCount(), 4);
  EXPECT_EQ(Text(4, "Description"), "four");
  // Add on a branch that has its source: no second row of it.
  host_.ExpectDialog<AddFanDialogData>(IDD_ADD_FAN, [](AddFanDialogData& d) {
    d.from = 4;
    d.to = 5;
    return static_cast<int>(IDOK);
  });
  host_.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS,
                                           [](SRContaminantsDialog&) { return IDCANCEL; });
  ASSERT_TRUE(view().OnCommand(ID_SORVA_CONTAMINANT_ADD));
  EXPECT_EQ(view().GetRowCount(), 4);
  // Delete the second row: the others close up as rows 1 to 3.
  kit().SelectRows(2, 2);
  ASSERT_TRUE(Enabled(ID_SORVA_CONTAMINANT_DELETE));
  ASSERT_TRUE(view().OnCommand(ID_SORVA_CONTAMINANT_DELETE));
  ASSERT_EQ(view().GetRowCount(), 3);
  EXPECT_EQ(Stored("RecordID", second), "");
  EXPECT_EQ(QueryColumn(*doc().GetDatabase(),
                        "SELECT Description FROM [Sorvanta Contaminants] ORDER BY Row"),
            (std::vector<std::string>{"one", "three", "four"}));
  EXPECT_EQ(
      QueryColumn(*doc().GetDatabase(), "SELECT Row FROM [Sorvanta Contaminants] ORDER BY Row"),
      (std::vector<std::string>{"1", "2", "3"}));
  // Undo of the delete brings the row back.
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(view().GetRowCount(), 4);
}

// Used to: an add whose source dialog was cancelled made no source and no row, and an add or an
// edit in the dialog left "Undo Fire Contaminant" in the Edit menu.
TEST_F(SRContaminantsViewTest, AnAddCancelledShowsItsNewSourceAndTheDialogKeepsNoUndo) {
  OpenView();
  const CKTRUndoRedo& stacks = *doc().GetUndoRedo();
  const int changes = stacks.GetUndoCount();
  const std::string undoText = stacks.GetUndoMenuText();
  host_.ExpectDialog<AddFanDialogData>(IDD_ADD_FAN, [](AddFanDialogData& d) {
    d.from = 4;
    d.to = 5;
    return static_cast<int>(IDOK);
  });
  host_.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS, [](SRContaminantsDialog& d) {
    d.fields.description = "not stored";
    return static_cast<int>(IDCANCEL);
  });
  ASSERT_TRUE(view().OnCommand(ID_SORVA_CONTAMINANT_ADD));
  ASSERT_EQ(view().GetRowCount(), 1);
  EXPECT_EQ(Text(1, "Branch Number"), FormatInt(branches_[3]));
  EXPECT_EQ(Text(1, "Description"), "");
  EXPECT_EQ(stacks.GetUndoCount(), changes);
  // The source's dialog from the row: stored, and still nothing to undo.
  kit().SelectRows(1, 1);
  host_.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS, [](SRContaminantsDialog& d) {
    d.fields.description = "conveyor";
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(view().OnCommand(ID_SORVA_CONTAMINANT_EDIT));
  EXPECT_EQ(Text(1, "Description"), "conveyor");
  EXPECT_EQ(stacks.GetUndoCount(), changes);
  EXPECT_EQ(stacks.GetUndoMenuText(), undoText);
}

}  // namespace
}  // namespace galv::test
