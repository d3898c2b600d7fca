// The document's commands over small dialogs: the K-factor and R-per-L libraries with the choice
// of a value for a branch, the auto-length and area-entry options, the parameter shown, the
// comments and the shock-loss calculator.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/command_dialog_data.h"
#include "document/document_strings.h"
#include "document/library_area.h"
#include "document/model_option_area.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/model_info_set.h"
#include "modeldb/model_status.h"
#include "modeldb/value_library_sets.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/column_catalogue_frame.h"
#include "tests/document/current_model_fixture.h"
#include "tests/support/file_faults.h"

namespace galv::test {
namespace {

// Each test gets a freshly opened model with two branches, two K factors, one resistance per
// length and three junctions. A test queues the user's part with host_.ExpectDialog: the callback
// receives the data the command filled in, may check and change it, and returns the button
// pressed. The command then runs, and the test reads the working copy back through the SQL
// helpers, what the view was told through Records(), and the modified flag and undo stack from the
// document. Expected texts depend on the values inserted in SetUp, so a change there reaches most
// tests.
class DialogCommandsTest : public CurrentModelTest {
 protected:
  // The rows go into the file between the base SetUp and Open(). Open() closes and releases the
  // file handle, so FileSql cannot be used after it; later changes go through Sql on the working
  // copy.
  void SetUp() override {
    CurrentModelTest::SetUp();
    FileSql("UPDATE ModelInfo SET Units = 1, [Avg Air Density] = 1.2");
    // Branch 1 takes its resistance from a K factor, branch 2 from a resistance per length.
    FileSql(
        "INSERT INTO BranchData (Row, [From], [To], Type, KFactor, RPerL, Length, Area, "
        "Perimeter, [Auto Length], [Area Entry]) VALUES (1, 1, 2, 2, 0.01, 0, 100.0, 10.0, 13.0, "
        "1, 1), (2, 2, 3, 3, 0, 0.2, 500.0, 8.0, 12.0, 0, 1)");
    // Inserted with the larger value first, so a dialog that lists 0.0095 in row 1 must have
    // sorted the values itself.
    FileSql(
        "INSERT INTO KFactorData (KFactor, Description) VALUES (0.0185, 'Smooth'), "
        "(0.0095, 'Lined')");
    FileSql("INSERT INTO RPerLData (RperL, Description) VALUES (0.5, 'Timbered')");
    // 50 m from junction 1 to 2, 120 m from 2 to 3.
    FileSql(
        "INSERT INTO JunctionData ([Junction Number], [X Coord], [Y Coord], [Z Coord], "
        "[Junction Flag], [Branches Attached]) VALUES (1, 0, 0, 0, 7, 1), "
        "(2, 30, 40, 0, 7, 2), (3, 30, 40, 120, 7, 1)");
    Open();
  }

  // Gives the rows as "value:description" in stored order, not value order, so a test can see in
  // which order a library was rewritten. A row with a NULL description would drop out, because
  // SQLite's || gives NULL and group_concat skips it.
  std::string Library(const std::string& table, const std::string& column) {
    return Scalar("SELECT group_concat([" + column +
                  "] || ':' || Description, ' ') FROM (SELECT * "
                  "FROM " +
                  table + " ORDER BY rowid)");
  }
  std::string Setting(const char* name) {
    return Scalar(std::string("SELECT [Item Value] FROM MiscData WHERE [Item Name] = '") + name +
                  "'");
  }
  // One column of both branches in Row order, as "first,second". Real columns read back with a
  // decimal point ("0.0"), the option flags as "1" or "0".
  std::string Branches(const char* column) {
    return Scalar(std::string("SELECT group_concat([") + column +
                  "], ',') FROM (SELECT * FROM BranchData ORDER BY Row)");
  }
  // Joins the records of all events into one list, which loses the boundaries between
  // notifications. Tests that care whether a command told the view once also check
  // view_.events.size().
  std::vector<std::vector<int>> Records() {
    std::vector<std::vector<int>> records;
    for (const ViewEvent& event : view_.events)
      records.insert(records.end(), event.records.begin(), event.records.end());
    return records;
  }

  // Gives the KFactor column four decimals at Units = 1, which is where the grid texts "0.0095"
  // and "0.0185" come from.
  CatalogueFrame catalogue_;
};

// ---- the libraries ---------------------------------------------------------------------------

TEST_F(DialogCommandsTest, ALibraryConfirmedWithoutAChoiceIsRewrittenFromItsGrid) {
  host_.ExpectDialog<SelectKFactorDialogData>(IDD_SELECT_KFACTOR, [](SelectKFactorDialogData& d) {
    EXPECT_EQ(d.units, 1);
    EXPECT_EQ(d.rPerLMode, 0);
    // In value order, with the catalogue's decimals of the column.
    EXPECT_EQ(d.grid.GetValue(1, LIBRARY_GRID_VALUE), "0.0095");
    EXPECT_EQ(d.grid.GetValue(2, LIBRARY_GRID_VALUE), "0.0185");
    EXPECT_EQ(d.grid.GetValue(2, LIBRARY_GRID_DESCRIPTION), "Smooth");
    d.grid.SetValue(1, LIBRARY_GRID_DESCRIPTION, "Concrete lined");
    // Row 3 lies past the two stored values, so it plays an entry the user adds. It comes last in
    // the rewritten table although 0.012 belongs between the others: the library is stored in grid
    // order, without sorting.
    d.grid.SetValue(3, LIBRARY_GRID_VALUE, "0.012");
    d.grid.SetValue(3, LIBRARY_GRID_DESCRIPTION, "Bolted");
    return static_cast<int>(IDOK);
  });
  // A text other than empty, so that the check below proves the command cleared it when no value
  // was chosen.
  std::string chosen = "before";
  EXPECT_EQ(doc_.Libraries().SelectKFactor(1, &chosen), 1);
  EXPECT_EQ(chosen, "");
  EXPECT_EQ(Library("KFactorData", "KFactor"), "0.0095:Concrete lined 0.0185:Smooth 0.012:Bolted");
  // Branch 1 was passed in, but without a chosen value its K factor stays 0.01.
  EXPECT_EQ(Branches("KFactor"), "0.01,0.0");
  // A library edit is no change of the network: modified, but the results stay current.
  EXPECT_EQ(Records(), (std::vector<std::vector<int>>{{CHANGE_KFACTOR, -1, -1}}));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(Scalar("SELECT Modified FROM ModelInfo"), "0");
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());
}

TEST_F(DialogCommandsTest, AChosenValueGoesIntoTheBranchAndItsResistance) {
  // Read before the command so that the test can show the resistance was recalculated along with
  // the new factor; only the difference is checked, not the value.
  const double before = Number("SELECT [Calculated Resistance] FROM BranchData WHERE Row = 1");
  host_.ExpectDialog<SelectKFactorDialogData>(IDD_SELECT_KFACTOR, [](SelectKFactorDialogData& d) {
    d.result = d.grid.GetValue(2, LIBRARY_GRID_VALUE);
    d.chosen = 1;
    return static_cast<int>(IDOK);
  });
  std::string chosen;
  EXPECT_EQ(doc_.Libraries().SelectKFactor(1, &chosen), 1);
  EXPECT_EQ(chosen, "0.0185");
  EXPECT_EQ(Branches("KFactor"), "0.0185,0.0");
  EXPECT_NE(Number("SELECT [Calculated Resistance] FROM BranchData WHERE Row = 1"), before);
  // The order matters: the library first, then the branch, then the stale results. A value put
  // into a branch changes the network, unlike an edit of the library alone.
  EXPECT_EQ(Records(), (std::vector<std::vector<int>>{{CHANGE_KFACTOR, -1, -1},
                                                      {CHANGE_BRANCH_DATA, 1, -1},
                                                      {CHANGE_RESULTS_STALE, -1, -1}}));
  // All three records arrive in a single notification, so the library and the branch change reach
  // the view together.
  ASSERT_EQ(view_.events.size(), 1u);
}

TEST_F(DialogCommandsTest, TheRPerLLibraryShowsFiveDecimalsAndFillsTheRPerLColumn) {
  host_.ExpectDialog<SelectKFactorDialogData>(IDD_SELECT_KFACTOR, [](SelectKFactorDialogData& d) {
    EXPECT_EQ(d.rPerLMode, 1);
    EXPECT_EQ(d.grid.GetValue(1, LIBRARY_GRID_VALUE), "0.50000");
    // Only the result text is set here, not the chosen flag, and the value still reaches the
    // branch. The text "0.50000" is stored as the number 0.5.
    d.result = "0.50000";
    return static_cast<int>(IDOK);
  });
  std::string chosen;
  EXPECT_EQ(doc_.Libraries().SelectRPerL(2, &chosen), 1);
  EXPECT_EQ(Branches("RPerL"), "0.0,0.5");
  EXPECT_EQ(Records().front(), (std::vector<int>{CHANGE_RPERL, -1, -1}));
}

// A branch of -1 means there is none to fill: the value still goes back to the caller through the
// string, but no branch or stale-results record follows. Cancel must leave the caller's string,
// the library and the document's state alone.
TEST_F(DialogCommandsTest, WithoutABranchOnlyTheLibraryChangesAndCancelChangesNothing) {
  host_.ExpectDialog<SelectKFactorDialogData>(IDD_SELECT_KFACTOR, [](SelectKFactorDialogData& d) {
    d.result = "0.0185";
    return static_cast<int>(IDOK);
  });
  std::string chosen;
  EXPECT_EQ(doc_.Libraries().SelectKFactor(-1, &chosen), 1);
  EXPECT_EQ(chosen, "0.0185");
  EXPECT_EQ(Branches("KFactor"), "0.01,0.0");
  EXPECT_EQ(Records(), (std::vector<std::vector<int>>{{CHANGE_KFACTOR, -1, -1}}));

  view_.events.clear();
  // The confirmed dialog above marked the document modified; without this reset the last check
  // could not tell what the cancelled one did.
  doc_.SetModifiedFlag(false);
  host_.ExpectDialog<SelectKFactorDialogData>(IDD_SELECT_KFACTOR, [](SelectKFactorDialogData& d) {
    // Emptying the grid before cancelling would wipe the library if the command wrote the grid
    // back regardless of the answer.
    d.grid.SetRowCount(0);
    d.result = "0.0185";
    return static_cast<int>(IDCANCEL);
  });
  chosen = "kept";
  EXPECT_EQ(doc_.Libraries().SelectKFactor(1, &chosen), 0);
  EXPECT_EQ(chosen, "kept");
  // The values are now in ascending order although SetUp inserted 0.0185 first, because the
  // confirmed dialog earlier in this test rewrote the table from its sorted grid.
  EXPECT_EQ(Library("KFactorData", "KFactor"), "0.0095:Lined 0.0185:Smooth");
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.IsModified());
}

// The return value has three cases: 1 for confirmed, 0 for cancelled and -1 when the library
// cannot be read. In the last case the caller's string is untouched, as after a cancel.
TEST_F(DialogCommandsTest, ALibraryThatCannotBeReadOpensNoDialog) {
  Sql("DROP TABLE RPerLData");
  std::string chosen = "kept";
  EXPECT_EQ(doc_.Libraries().SelectRPerL(2, &chosen), -1);
  EXPECT_EQ(chosen, "kept");
  EXPECT_TRUE(host_.dialogsShown.empty());
}

// ---- the options -----------------------------------------------------------------------------

TEST_F(DialogCommandsTest, AutoLengthStoresTheSettingAndSwitchesEveryBranch) {
  // The two arguments are independent: enable is the value stored as the setting, applyChoice says
  // what happens to the existing branches. Events are cleared on each run so that the checks after
  // it see that run alone.
  const auto run = [&](int applyChoice, int enable) {
    view_.events.clear();
    host_.ExpectDialog<OptionSwitchDialogData>(IDD_AUTO_LENGTH, [=](OptionSwitchDialogData& d) {
      d.applyChoice = applyChoice;
      d.enable = enable;
      return static_cast<int>(IDOK);
    });
    doc_.ModelOptions().OnAutoLength();
    EXPECT_EQ(Setting(settings::kEnableAutoLength), std::to_string(enable));
  };

  // The setting alone.
  run(OPTION_APPLY_NONE, 0);
  EXPECT_EQ(Branches("Auto Length"), "1,0");
  EXPECT_EQ(Branches("Length"), "100.0,500.0");
  EXPECT_TRUE(view_.events.empty());

  // Switched on: every auto-length branch takes the distance between its junctions.
  run(OPTION_APPLY_ON, 1);
  EXPECT_EQ(Branches("Auto Length"), "1,1");
  // Branch 1 had the flag already but still goes from 100 to 50 (30 and 40 along X and Y); branch
  // 2 goes from 500 to 120, the difference in Z. One branch that needs switching is enough to
  // recalculate both.
  EXPECT_EQ(Branches("Length"), "50.0,120.0");
  ASSERT_FALSE(Records().empty());
  EXPECT_EQ(Records().front(), (std::vector<int>{CHANGE_AUTO_LENGTHS, -1, -1}));
  ASSERT_EQ(view_.events.size(), 1u);

  // Every branch has it already: nothing is recorded and no length recalculated.
  Sql("UPDATE BranchData SET Length = 7.0");
  // The SQL above went past the document's recordset, which has to read the rows again before the
  // command uses them. The length 7.0 matches neither distance, so a recalculation would show.
  doc_.Tables().GetBranchInputDataSet()->Rescan();
  run(OPTION_APPLY_ON, 1);
  EXPECT_EQ(Branches("Length"), "7.0,7.0");
  EXPECT_TRUE(view_.events.empty());

  // Switched off: the lengths stay.
  run(OPTION_APPLY_OFF, 0);
  EXPECT_EQ(Branches("Auto Length"), "0,0");
  EXPECT_EQ(Branches("Length"), "7.0,7.0");
  EXPECT_EQ(Records(), (std::vector<std::vector<int>>{{CHANGE_AUTO_LENGTHS, -1, -1}}));
}

// A missing setting is stored with its default as its dialog opens, also when the dialog is then
// cancelled; storing a default does not mark the model modified.
TEST_F(DialogCommandsTest, OptionDialogsStoreTheDefaultOfAMissingSettingAsTheyOpen) {
  // The commands share one signature and one dialog data type, so a pointer to member lets the
  // same steps run for each option.
  struct Case {
    unsigned dialog;
    const char* setting;
    void (ModelOptionArea::*command)();
  };
  const Case cases[] = {
      {IDD_AUTO_LENGTH, settings::kEnableAutoLength, &ModelOptionArea::OnAutoLength},
      {IDD_AREA_ENTRY, settings::kEnableAreaEntry, &ModelOptionArea::OnAreaEntry},
      {IDD_SHOW_PARAMETER, settings::kShowParameter, &ModelOptionArea::OnShowParameter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    int shown = -1;
    host_.ExpectDialog<OptionSwitchDialogData>(c.dialog, [&](OptionSwitchDialogData& d) {
      // Keeps the value the dialog opened with, then changes the data so that a command ignoring
      // the cancel would store 0 and switch the branches.
      shown = d.enable;
      d.enable = 0;
      d.applyChoice = OPTION_APPLY_ON;
      return static_cast<int>(IDCANCEL);
    });
    // Makes sure the setting really is missing beforehand; otherwise a 1 found afterwards would
    // not prove that the command stored the default.
    ASSERT_EQ(Scalar(std::string("SELECT count(*) FROM MiscData WHERE [Item Name] = '") +
                     c.setting + "'"),
              "0");
    (doc_.ModelOptions().*c.command)();
    EXPECT_EQ(shown, 1);
    // Cancelled: the setting holds its default.
    EXPECT_EQ(Setting(c.setting), "1");
  }
  EXPECT_EQ(Branches("Area Entry"), "1,1");
  // Applying the choice would have given "1,1", so the second branch's 0 shows that the cancel was
  // honoured.
  EXPECT_EQ(Branches("Auto Length"), "1,0");
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(DialogCommandsTest, ShowParameterStoresNothingWhateverTheChoice) {
  // 3 differs from both the default 1 and the 0 entered below, so the checks can tell the stored
  // value from either. The modified flag is cleared next so that this preparation does not count.
  ASSERT_TRUE(doc_.SetMiscInt(settings::kShowParameter, 3, true));
  doc_.SetModifiedFlag(false);
  int shown = -1;
  host_.ExpectDialog<OptionSwitchDialogData>(IDD_SHOW_PARAMETER, [&](OptionSwitchDialogData& d) {
    shown = d.enable;
    d.enable = 0;
    return static_cast<int>(IDOK);
  });
  doc_.ModelOptions().OnShowParameter();
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(Setting(settings::kShowParameter), "3");
  EXPECT_FALSE(doc_.IsModified());
}

// Unlike the auto-length command, this one only sets the modified flag: there is no change record
// and no undo entry, so the flag is the one sign that the branches were switched.
TEST_F(DialogCommandsTest, AreaEntryForEveryBranchMarksTheModelChangedAndTellsNoView) {
  // Switching every branch used to leave the document unmodified, so that closing it lost the
  // change without asking.
  host_.ExpectDialog<OptionSwitchDialogData>(IDD_AREA_ENTRY, [](OptionSwitchDialogData& d) {
    d.applyChoice = OPTION_APPLY_OFF;
    d.enable = 0;
    return static_cast<int>(IDOK);
  });
  doc_.ModelOptions().OnAreaEntry();
  EXPECT_EQ(Branches("Area Entry"), "0,0");
  EXPECT_EQ(Setting(settings::kEnableAreaEntry), "0");
  EXPECT_TRUE(doc_.IsModified());
  // No change is recorded and no view is told.
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());

  // Nothing to switch: not marked.
  view_.events.clear();
  // In the second run the branches and the setting already hold the values confirmed, so the flag
  // must stay clear: it follows an actual change, not the OK button.
  doc_.SetModifiedFlag(false);
  host_.ExpectDialog<OptionSwitchDialogData>(IDD_AREA_ENTRY, [](OptionSwitchDialogData& d) {
    d.applyChoice = OPTION_APPLY_OFF;
    d.enable = 0;
    return static_cast<int>(IDOK);
  });
  doc_.ModelOptions().OnAreaEntry();
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_TRUE(view_.events.empty());
}

// ---- comments --------------------------------------------------------------------------------

TEST_F(DialogCommandsTest, CommentsAreEditedWithUndo) {
  Sql("UPDATE ModelInfo SET Comments = 'Surveyed 2019'");
  doc_.Tables().GetModelInfoSet()->Rescan();
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [](CommentsDialogData& d) {
    EXPECT_EQ(d.text, "Surveyed 2019");
    d.text = "Surveyed 2024\nafter the new shaft";
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(doc_.ModelOptions().OnComments());
  EXPECT_EQ(Scalar("SELECT Comments FROM ModelInfo"), "Surveyed 2024\nafter the new shaft");
  EXPECT_EQ(Records(), (std::vector<std::vector<int>>{{CHANGE_COMMENTS, -1, -1}}));
  // Comments do not affect the network, so the document is modified while the model's own Modified
  // column stays 0.
  EXPECT_EQ(Scalar("SELECT Modified FROM ModelInfo"), "0");
  EXPECT_EQ(doc_.GetUndoRedo()->GetUndoText(), "Undo Change Comments");

  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Scalar("SELECT Comments FROM ModelInfo"), "Surveyed 2019");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Scalar("SELECT Comments FROM ModelInfo"), "Surveyed 2024\nafter the new shaft");
}

// Used to: comments confirmed while the model could not be written were lost with the dialog,
// and the one message said only "The database engine reported an error: disk I/O error".
TEST_F(DialogCommandsTest, CommentsTheModelCannotWriteAreShownAgainUntilStored) {
  Sql("UPDATE ModelInfo SET Comments = 'Surveyed 2019'");
  doc_.Tables().GetModelInfoSet()->Rescan();
  // Holds the write fault. As an optional it can be started and ended inside the dialog callbacks,
  // so the fault begins after the dialog has opened and before its answer is stored.
  std::optional<FileSizeLimit> nothing;
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [&](CommentsDialogData& d) {
    d.text = "Surveyed 2024";
    nothing.emplace(0);
    return static_cast<int>(IDOK);
  });
  // Shown again with what was typed: confirmed again under the fault, then once it is gone.
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [&](CommentsDialogData& d) {
    EXPECT_EQ(d.text, "Surveyed 2024");
    return static_cast<int>(IDOK);
  });
  // The third showing ends the fault before confirming, so this answer is the one stored. Three
  // answers with two failed writes give the two messages counted below.
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [&](CommentsDialogData& d) {
    EXPECT_EQ(d.text, "Surveyed 2024");
    nothing.reset();
    return static_cast<int>(IDOK);
  });
  {
    // The command, as the menu runs it: one action of the user's.
    FaultReportAction command;
    EXPECT_TRUE(doc_.ModelOptions().OnComments());
  }
  // Each answer that could not be written is told.
  ASSERT_EQ(host_.messages.size(), 2u);
  for (const RecordedMessage& message : host_.messages) {
    // rfind with position 0 tests that the message starts with the text: first what was not
    // stored, then a blank line, then the engine's reason.
    EXPECT_EQ(message.text.rfind(LoadResString(IDS_COMMENTS_NOT_STORED) + "\n\n", 0), 0u)
        << message.text;
    EXPECT_NE(message.text.find("disk I/O error"), std::string::npos) << message.text;
  }
  EXPECT_EQ(Scalar("SELECT Comments FROM ModelInfo"), "Surveyed 2024");
  EXPECT_EQ(doc_.GetUndoRedo()->GetUndoText(), "Undo Change Comments");
  EXPECT_TRUE(doc_.IsModified());
  // Cancelled after a fault, the dialog stores nothing and says nothing more.
  host_.messages.clear();
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [&](CommentsDialogData& d) {
    d.text = "Surveyed 2025";
    nothing.emplace(0);
    return static_cast<int>(IDOK);
  });
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [&](CommentsDialogData&) {
    // The fault ends before the cancel, so a write would succeed from here on. That the model
    // still holds "Surveyed 2024" therefore comes from the cancel and not from another failed
    // write.
    nothing.reset();
    return static_cast<int>(IDCANCEL);
  });
  {
    FaultReportAction command;
    EXPECT_FALSE(doc_.ModelOptions().OnComments());
  }
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(Scalar("SELECT Comments FROM ModelInfo"), "Surveyed 2024");
}

TEST_F(DialogCommandsTest, CommentsAnOlderFileLeftNullAreNullAgainAfterUndo) {
  // The undo used to leave an empty text where the file held none.
  Sql("UPDATE ModelInfo SET Comments = NULL");
  doc_.Tables().GetModelInfoSet()->Rescan();
  host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [](CommentsDialogData& d) {
    d.text = "First survey";
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(doc_.ModelOptions().OnComments());
  ASSERT_TRUE(doc_.UndoLast());
  // Asks the database for IS NULL because comparing the text read back might not tell NULL from an
  // empty comment.
  EXPECT_EQ(Scalar("SELECT Comments IS NULL FROM ModelInfo"), "1");
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Scalar("SELECT Comments FROM ModelInfo"), "First survey");
}

// Two ways to change nothing: OK with the text left as shown, and Cancel after typing. Neither may
// mark the document or leave an undo entry.
TEST_F(DialogCommandsTest, UnchangedOrCancelledCommentsRecordNothing) {
  for (int answer : {static_cast<int>(IDOK), static_cast<int>(IDCANCEL)}) {
    host_.ExpectDialog<CommentsDialogData>(IDD_EDIT_COMMENTS, [answer](CommentsDialogData& d) {
      if (answer == IDCANCEL) d.text = "typed, then cancelled";
      return answer;
    });
    EXPECT_FALSE(doc_.ModelOptions().OnComments());
  }
  EXPECT_EQ(Scalar("SELECT Comments FROM ModelInfo"), "");
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());
  EXPECT_FALSE(doc_.IsModified());
}

// ---- shock loss ------------------------------------------------------------------------------

TEST_F(DialogCommandsTest, ShockLossFromTheFactorEnteredTheDensityAndTheArea) {
  struct Case {
    int units;
    double density;
    double area;
    double factor;  // entered
    double shock;
  };
  // The expected value is factor x density / (2 x area²). In the first row 0.5 x 1.2 / (2 x 10²) =
  // 0.6 / 200 = 0.003; the imperial row multiplies by a further constant. A zero or negative area
  // must give 0 instead of a division by zero or a meaningless result.
  const Case cases[] = {
      {1, 1.2, 10.0, 0.5, 0.003},
      {0, 0.075, 100.0, 2.0, 2.0 * 0.075 / (2.0 * 100.0 * 100.0) * 1659.68},
      // An airway without a cross-section: the factor is kept, no shock resistance.
      {1, 1.2, 0.0, 0.5, 0.0},
      {1, 1.2, -3.0, 0.5, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    // The density is written so that it reads back as the same double; a rounded text could exceed
    // the tolerance of 1e-15 used below.
    Sql("UPDATE ModelInfo SET Units = " + std::to_string(c.units) +
        ", [Avg Air Density] = " + FormatRoundTrip(c.density));
    doc_.Tables().GetModelInfoSet()->Rescan();
    host_.ExpectDialog<ShockLossDialogData>(IDD_CALC_SHOCK_LOSS, [&](ShockLossDialogData& d) {
      EXPECT_EQ(d.factor, 0.25);
      d.factor = c.factor;
      return static_cast<int>(IDOK);
    });
    // The factor is both input and output: the dialog must open with 0.25. The shock starts at -1
    // so that the 0 expected for an airway without an area is seen to be written, not left over.
    double factor = 0.25, shock = -1.0;
    EXPECT_TRUE(doc_.ModelOptions().ShowCalcShockLoss(0, c.area, &factor, &shock));
    EXPECT_EQ(factor, c.factor);
    EXPECT_NEAR(shock, c.shock, 1e-15);
  }

  host_.ExpectDialog<ShockLossDialogData>(IDD_CALC_SHOCK_LOSS, [](ShockLossDialogData& d) {
    d.factor = 9.0;
    return static_cast<int>(IDCANCEL);
  });
  // Confirmed, the factor 9 would give 9 x 1.2 / 200 = 0.054. After the cancel both variables must
  // keep the caller's values, which is why the shock starts at something other than 0.
  double factor = 0.25, shock = 0.125;
  EXPECT_FALSE(doc_.ModelOptions().ShowCalcShockLoss(0, 10.0, &factor, &shock));
  EXPECT_EQ(factor, 0.25);
  EXPECT_EQ(shock, 0.125);
}

}  // namespace
}  // namespace galv::test
