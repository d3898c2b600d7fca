/*
 * Random edits of the unit system, contaminant rows, comments, groups and branch codes, made
 * through the document's own operations. An edit draws its values from the run's generator, notes
 * them, puts an answer in place for any dialog the call opens, then makes the call. The result
 * tells the test whether the edit was made, and the table at the end tells it how far an undo can
 * be trusted to restore the model. The preparing functions run earlier, while the starting model
 * is built.
 */
#include "tests/document/undo_property_model_ops.h"

#include <algorithm>
#include <string>

#include "document/choice_list_area.h"
#include "document/command_dialog_data.h"
#include "document/contaminant_area.h"
#include "document/group_area.h"
#include "document/group_code_dialog_data.h"
#include "document/model_option_area.h"
#include "document/model_tables.h"
#include "document/unit_conversion_area.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/contaminant_dialog_data.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/group_data_set.h"
#include "platform/text/number_text.h"
#include "tests/document/scoped_answers.h"

namespace galv::test {

namespace {

// Ordered, so that the same draw picks the same branch again when a seed is replayed.
const char* const kSources = "SELECT BranchID FROM Contaminants ORDER BY BranchID";

// Numbers with many digits, so that an undo that rounds shows.
double Digits(PropertyRun& run, int high) { return run.Pick(1, high * 997) / 997.0; }

bool SwitchUnits(PropertyRun& run) {
  run.Note("unit conversion");
  ClosedMessages closed;  // the limited values and the end of the conversion
  return run.doc.UnitConversion().ConvertUnits(false) == 1;
}

bool EditContaminantCell(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kSources);
  const bool rate = run.Pick(0, 1) == 1;
  // A rate is drawn from 1 to 4985 and divided by 997, so it runs from about 0.001 to 5; a
  // concentration goes up to 60. The round-trip text keeps the digits the division gives.
  const std::string text = FormatRoundTrip(Digits(run, rate ? 5 : 60));
  const char* column = rate ? "Emission Rate" : "Emission Concentration";
  run.Note("contaminant " + FormatInt(branch) + " " + column + " := " + text);
  // PickKey gives 0 for an empty table, and the short circuit then keeps the document from being
  // called.
  return branch != 0 && run.doc.Contaminants().SetContaminantCellText(column, branch, text);
}

bool EditContaminantDialog(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kSources);
  const double rate = Digits(run, 5);
  const double concentration = Digits(run, 60);
  run.Note("contaminant dialog of " + FormatInt(branch));
  // The answer has to exist before EditContaminant opens the dialog. The values are drawn
  // beforehand, so the number of draws does not depend on whether the dialog opens.
  DialogAnswer<ContaminantDialogData> answer(IDD_CONTAMINANT, [&](ContaminantDialogData& d) {
    d.emissionRate = rate;
    d.emissionConcentration = concentration;
    return static_cast<int>(IDOK);
  });
  return branch != 0 && run.doc.Contaminants().EditContaminant(branch);
}

bool EditComments(PropertyRun& run) {
  const std::string text = "comment " + FormatInt(run.Pick(0, 999));
  run.Note("comments := " + text);
  DialogAnswer<CommentsDialogData> answer(IDD_EDIT_COMMENTS, [&](CommentsDialogData& d) {
    d.text = text;
    return static_cast<int>(IDOK);
  });
  return run.doc.ModelOptions().OnComments();
}

// ---- groups and branch codes: lists of the model that no undo gives back -----------------------

// The groups dialog: a new group, a group renamed or given another height, or another group made
// the active one (where new branches and junctions go).
bool EditGroups(PropertyRun& run) {
  const int choice = run.Pick(0, 2);
  const std::string text = FormatInt(run.Pick(100, 999));
  // Quarter steps from 0 down to -225, which a double holds exactly: a draw of 10 gives -2.5. The
  // minus acts on the integer, so a draw of 0 gives plain 0 and not a negative zero.
  const double height = -run.Pick(0, 900) / 4.0;
  run.Note(choice == 0   ? "groups: a new group " + text
           : choice == 1 ? "groups: a group renamed " + text
                         : "groups: another group active");
  DialogAnswer<JunctionGroupsDialogData> answer(
      IDD_JUNCTION_GROUPS, [&](JunctionGroupsDialogData& d) {
        const int rows = d.grid.GetRowCount();
        // Drawn inside the answer because the row count is known only once the dialog is filled.
        // Rows count from 1, and the max keeps the range valid for Pick when the grid is empty.
        const int row = run.Pick(1, std::max(rows, 1));
        // An empty grid has nothing to rename or activate, so it gets a new row whatever was
        // chosen.
        if (choice == 0 || rows == 0) {
          d.grid.SetValue(rows + 1, GROUP_GRID_NUMBER, text);
          d.grid.SetValue(rows + 1, GROUP_GRID_NAME, "g" + text);
          d.grid.SetValue(rows + 1, GROUP_GRID_DEFAULT_Z, FormatRoundTrip(height));
          d.grid.SetValue(rows + 1, GROUP_GRID_ID, "-1");
        } else if (choice == 1) {
          d.grid.SetValue(row, GROUP_GRID_NAME, "r" + text);
          d.grid.SetValue(row, GROUP_GRID_DEFAULT_Z, FormatRoundTrip(height));
        } else {
          d.activeId = Atol(d.grid.GetValue(row, GROUP_GRID_ID));
        }
        return static_cast<int>(IDOK);
      });
  run.doc.Groups().OnGroups();
  // Reported as done whatever the dialog changed; the table marks the edit as not undoable, so the
  // test then leaves the list tables out of its comparison.
  return true;
}

// The Branch Codes dialog: a code renamed, two codes in each other's place, or another default.
bool EditBranchCodes(PropertyRun& run) {
  const int choice = run.Pick(0, 2);
  // The two rows may be the same, and a swap then leaves the grid as it was.
  const int first = run.Pick(1, 8), second = run.Pick(1, 8);
  const std::string name = "code " + FormatInt(run.Pick(0, 999));
  run.Note("branch codes: " + std::string(choice == 0   ? "a code renamed"
                                          : choice == 1 ? "two codes swapped"
                                                        : "another default"));
  DialogAnswer<BranchCodesDialogData> answer(IDD_BRANCH_CODES, [&](BranchCodesDialogData& d) {
    if (choice == 0) {
      d.grid.SetValue(first, CODE_GRID_NAME, name);
    } else if (choice == 1) {
      // Name, colour and code move together, so the two entries trade rows whole as far as these
      // columns go.
      for (int column : {CODE_GRID_NAME, CODE_GRID_COLOR, CODE_GRID_CODE}) {
        const std::string kept = d.grid.GetValue(first, column);
        d.grid.SetValue(first, column, d.grid.GetValue(second, column));
        d.grid.SetValue(second, column, kept);
      }
    } else {
      d.defaultCode = static_cast<std::uint8_t>(Atol(d.grid.GetValue(first, CODE_GRID_CODE)));
    }
    return static_cast<int>(IDOK);
  });
  run.doc.ChoiceLists().OnBranchCodes();
  return true;
}

}  // namespace

const std::vector<PropertyOperation>& ModelPropertyOperations() {
  // The fields are positional: undoable, unrecorded, clearsHistory, partlyUndone. The contaminant
  // cell spells out the defaults only to reach the last one, which names the table its undo
  // restores in part.
  static const std::vector<PropertyOperation> operations = {
      // No step to undo; the steps before hold values of the other system and go.
      {"unit conversion", &SwitchUnits, true, kListTables, true},
      {"contaminant cell", &EditContaminantCell, true, kListTables, false, {"Contaminants"}},
      {"contaminant dialog", &EditContaminantDialog},
      {"comments", &EditComments},
      {"groups", &EditGroups, false},
      {"branch codes", &EditBranchCodes, false},
  };
  return operations;
}

void AddStartingGroups(CGalvwinDoc& doc) {
  DialogAnswer<JunctionGroupsDialogData> answer(
      IDD_JUNCTION_GROUPS, [](JunctionGroupsDialogData& d) {
        const char* const names[] = {"Main", "East"};
        // The first pass gives number 10, height 0 and id -1 to "Main", the second number 20,
        // height -25 and id -2 to "East". The ids must differ, because the active group is named
        // by its id.
        for (int i = 0; i < 2; ++i) {
          const int row = d.grid.GetRowCount() + 1;
          d.grid.SetValue(row, GROUP_GRID_NUMBER, FormatInt(10 * (i + 1)));
          d.grid.SetValue(row, GROUP_GRID_NAME, names[i]);
          d.grid.SetValue(row, GROUP_GRID_DEFAULT_Z, FormatInt(-25 * i));
          d.grid.SetValue(row, GROUP_GRID_ID, FormatInt(-1 - i));
        }
        d.activeId = -1;
        return static_cast<int>(IDOK);
      });
  doc.Groups().OnGroups();
}

void PrepareModelPropertyModel(CGalvwinDoc& doc) {
  doc.Contaminants().GetContaminantThreshold();
  // One row for each branch, with a quantity that differs by branch: branch 7 gets 11, branch 1
  // gets 10.142857 and so on. Dividing by 7.0 rather than 7 keeps the fraction.
  doc.GetDatabase()->Execute(
      "INSERT INTO Contaminants (BranchID, [From], [To], Quantity, [Emission Rate], "
      "[Emission Concentration], Row) SELECT BranchID, [From], [To], 10.0 + BranchID / 7.0, "
      "0.25, 2.4390243902439, Row FROM BranchData");
  // The rows were written by SQL, past the data set, so it has to read the table again.
  doc.Tables().GetContaminantsDataSet()->Rescan();
}

}  // namespace galv::test
