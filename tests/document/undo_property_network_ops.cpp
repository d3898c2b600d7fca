/*
 * Random edits of branches and junctions: adding, deleting, moving, splitting, joining,
 * renumbering, and changes typed into cells or dialogs. An edit picks its row by a query on the
 * current database, so it follows whatever earlier edits, undos and redos left there. It then
 * draws its values, notes them for the replay log and calls the document, turning the call's
 * result into done or not done. Several edits make a few document calls inside one undo recording,
 * as the schematic does, so that one undo must take them all back. The table at the end marks the
 * edits that empty the history, and the last function readies the model for them.
 */
#include "tests/document/undo_property_network_ops.h"

#include <functional>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/choice_list_area.h"
#include "document/document_strings.h"
#include "document/junction_area.h"
#include "document/model_dialog_data.h"
#include "document/network_edit_area.h"
#include "document/settings_names.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tests/document/scoped_answers.h"
#include "tests/support/sql_query.h"

namespace galv::test {

namespace {

// A junction number: mostly one of the network's, sometimes a new one.
int PickJunction(PropertyRun& run) {
  // One draw in six gives a number from 20 to 24; the rest give 1 to 8. The starting network's
  // branches use junctions 1 to 7, so 8 too can be new. The small range makes later edits meet
  // numbers that earlier ones brought in.
  return run.Pick(0, 5) == 0 ? run.Pick(20, 24) : run.Pick(1, 8);
}

// The ends as text, such as "3-40" for a branch from 3 to 40. It serves the log, and ReverseBranch
// reads the two numbers back from it, so the dash must stay the separator.
std::string Ends(PropertyRun& run, std::int32_t branch) {
  return QueryText(*run.doc.GetDatabase(),
                   "SELECT [From] || '-' || [To] FROM BranchData WHERE "
                   "BranchID = " +
                       FormatInt(branch));
}

bool AddBranch(PropertyRun& run) {
  // One time in ten the branch starts at 0 instead of a junction number. Nothing keeps the two
  // ends apart, so a branch from a junction to itself is tried as well.
  const int from = run.Pick(0, 9) == 0 ? 0 : PickJunction(run);
  const int to = PickJunction(run);
  run.Note("add branch " + FormatInt(from) + "-" + FormatInt(to));
  return run.doc.Branches().AddBranch(from, to) > 0;
}

bool InsertBranches(PropertyRun& run) {
  const int count = run.Pick(1, 3);
  run.Note("insert " + FormatInt(count) + " branches");
  // The place is drawn from 0 to 5 however many branches there are, and only a result of 1 counts
  // as done.
  return run.doc.Branches().InsertBranches(run.Pick(0, 5), count, nullptr) == 1;
}

bool DeleteBranch(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranchKeys);
  run.Note("delete branch " + FormatInt(branch));
  return branch != 0 && run.doc.Branches().DeleteBranch(branch);
}

bool DeleteBranches(PropertyRun& run) {
  std::vector<std::int32_t> ids;
  // Two or three separate picks, so the same branch can be named twice, and on an empty table the
  // ids are all 0.
  for (int i = run.Pick(2, 3); i > 0; --i) ids.push_back(run.PickKey(kBranchKeys));
  // Now and then one that does not exist, where the deletion stops.
  if (run.Pick(0, 3) == 0) ids.insert(ids.begin() + run.Pick(0, 1), 99999);
  std::string text;
  for (std::int32_t id : ids) text += " " + FormatInt(id);
  run.Note("delete branches" + text);
  return run.doc.Branches().DeleteBranches(ids);
}

bool MoveEnd(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranchKeys);
  // With no branch there is nothing to edit. Returning before the Note is fine, because the test
  // logs the operation's name when the operation logged nothing.
  if (branch == 0) return false;
  const bool isFrom = run.Pick(0, 1) == 1;
  const int junction = PickJunction(run);
  // Ends is read before the move, so the log shows the branch as it was.
  run.Note("branch " + FormatInt(branch) + " (" + Ends(run, branch) + ") " +
           (isFrom ? "From" : "To") + " := " + FormatInt(junction));
  return test::MoveBranchEnd(run.doc, branch, isFrom, junction);
}

bool EditBranchCell(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranchKeys);
  if (branch == 0) return false;
  static const char* const kColumns[] = {
      "Auto Length",    "Length",      "Width",      "Height",     "Diameter",
      "Airway Profile", "Description", "Note 2",     "Resistance", "Parallel Factor",
      "Type",           "Excluded",    "Branch Code"};
  // The upper bound 12 is the last index of the 13 columns and has to change with the list.
  const std::string column = kColumns[run.Pick(0, 12)];
  // A number from about 0.01 to 1031 serves the measured columns; the lines below replace it for
  // the columns that take a choice, a name or free text.
  std::string text = FormatRoundTrip(run.Pick(1, 99999) / 97.0);
  if (column == "Auto Length")
    text = LoadResString(run.Pick(0, 1) ? IDS_CHOICE_ON : IDS_CHOICE_OFF);
  // Picks one of three profiles by adding to the first one's string id, so those ids must stay
  // consecutive. The four branch types below depend on the same thing.
  if (column == "Airway Profile") text = LoadResString(IDS_PROFILE_RECTANGULAR + run.Pick(0, 2));
  if (column == "Description" || column == "Note 2") text = "d" + FormatInt(run.Pick(0, 999));
  if (column == "Type") text = LoadResString(IDS_TYPE_RESISTANCE + run.Pick(0, 3));
  if (column == "Excluded") text = LoadResString(run.Pick(0, 1) ? IDS_CHOICE_YES : IDS_CHOICE_NO);
  if (column == "Branch Code") text = run.doc.ChoiceLists().GetBranchCodeName(run.Pick(0, 7));
  run.Note("branch " + FormatInt(branch) + " " + column + " := " + text);
  // A result above 0 counts as done; 0 or less is reported as nothing done.
  return run.doc.Branches().SetBranchCellText(column, branch, text) > 0;
}

bool EditBranchDialog(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranchKeys);
  if (branch == 0) return false;
  const std::string description = "dialog " + FormatInt(run.Pick(0, 999));
  // -1 means that the dialog leaves this field alone. One time in three a new To end is drawn, and
  // separately one time in three the atmosphere flag is set to 0 or 1.
  const int to = run.Pick(0, 2) == 0 ? PickJunction(run) : -1;
  const int open = run.Pick(0, 2) == 0 ? run.Pick(0, 1) : -1;
  const double width = run.Pick(1, 900) / 7.0;
  run.Note("branch dialog of " + FormatInt(branch) + " (" + Ends(run, branch) + "): To " +
           FormatInt(to) + ", open " + FormatInt(open));
  DialogAnswer<CBranchDataDlgData> answer(IDD_BRANCH_DATA, [&](CBranchDataDlgData& d) {
    d.description = description;
    d.width = width;
    // The branch's From is known only once the dialog is filled, so the check that keeps both ends
    // from becoming the same junction is made here.
    if (to > 0 && to != d.from) d.to = to;
    if (open >= 0) d.inAtmosphere = open;
    return static_cast<int>(IDOK);
  });
  return run.doc.Branches().EditBranchData(branch);
}

bool ReverseBranch(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranchKeys);
  if (branch == 0) return false;
  // Taken before the call, since the reversal exchanges the ends. For "3-40" the dash is at index
  // 1, which gives 3 and 40.
  const std::string ends = Ends(run, branch);
  const size_t dash = ends.find('-');
  run.Note("reverse " + ends);
  run.doc.Branches().ReverseBranch(Atol(ends.substr(0, dash)), Atol(ends.substr(dash + 1)),
                                   run.Pick(0, 1) == 1);
  // The test empties its own copy of the stacks only for an edit reported as done, so this must be
  // true once the reversal has been asked for.
  return true;
}

bool CreateJunction(PropertyRun& run) {
  run.Note("create junction");
  return run.doc.Junctions().CreateJunction() > 0;
}

// The schematic's placing of a junction: one action of its own around the creation, the move
// in the plane and the third coordinate.
bool PlaceJunction(PropertyRun& run) {
  // Values in braces are evaluated from left to right, so x is always drawn before y and a seed
  // keeps its meaning.
  const JunctionPoint point{run.Pick(-500, 500), run.Pick(-500, 500)};
  run.Note("place junction at " + FormatInt(point.x) + "," + FormatInt(point.y));
  CUpdateBatch batch(run.doc);
  // Opened before the junction is created, so that the three calls below end up in one action.
  // Being declared after the batch, the recording is destroyed before it, also on the early
  // return.
  CUndoRecording undo(run.doc, IDS_UNDO_ADD_JUNCTION);
  const int number = run.doc.Junctions().CreateJunction();
  if (number < 0) return false;
  run.doc.Junctions().MoveJunction(number, point, AxisPlan, 3);
  run.doc.Junctions().SetJunctionDefaultZ(number);
  return true;
}

bool MoveJunction(PropertyRun& run) {
  const std::int32_t number = run.PickKey(kJunctionNumbers);
  if (number == 0) return false;
  // The plane is 0, -1 or -2, so the two coordinates given go to different axes from one run to
  // the next.
  const int plane = -run.Pick(0, 2);
  const JunctionPoint point{run.Pick(-500, 500), run.Pick(-500, 500)};
  const bool ownAction = run.Pick(0, 1) == 1;
  run.Note("move junction " + FormatInt(number) + " in plane " + FormatInt(plane) +
           (ownAction ? " (mode 3)" : " (mode 1, auto lengths)"));
  // In mode 3 the move stands alone, without a recording around it; the other path supplies the
  // recording itself.
  if (ownAction) return run.doc.Junctions().MoveJunction(number, point, plane, 3);
  // The drop of a drag: the move and the lengths that follow it in the schematic's action.
  CUpdateBatch batch(run.doc);
  CUndoRecording undo(run.doc, IDS_UNDO_EDIT_JUNCTION, number, 0);
  const bool moved = run.doc.Junctions().MoveJunction(number, point, plane, 1);
  // Must follow the move, because the lengths are measured from the junction's new place, and must
  // lie inside the recording, so that one undo restores the place and the lengths together.
  run.doc.Branches().RecalcAutoLengths(number);
  return moved;
}

bool EditJunctionCell(PropertyRun& run) {
  const std::int32_t number = run.PickKey(kJunctionNumbers);
  if (number == 0) return false;
  static const char* const kColumns[] = {"X Coord",     "Y Coord",       "Z Coord",
                                         "Temperature", "In Atmosphere", "Junction Number"};
  const std::string column = kColumns[run.Pick(0, 5)];
  // From about -1031 to 1031 with many digits. It is meant for the coordinates and the
  // temperature; the two columns below need whole numbers.
  std::string text = FormatRoundTrip(run.Pick(-99999, 99999) / 97.0);
  if (column == "In Atmosphere") text = FormatInt(run.Pick(0, 1));
  // A free number, or one that a dangling branch end uses.
  if (column == "Junction Number") text = FormatInt(run.Pick(0, 1) ? 40 : run.Pick(1, 30));
  run.Note("junction " + FormatInt(number) + " " + column + " := " + text);
  return run.doc.Junctions().SetJunctionCellText(column, number, text);
}

// A junction's new number in its grid cell: a free one, one a dangling branch end uses, or one
// another junction has (refused).
bool RenumberJunction(PropertyRun& run) {
  const std::int32_t number = run.PickKey(kJunctionNumbers);
  if (number == 0) return false;
  const int choice = run.Pick(0, 2);
  // 40 is the To end that the starting model gives its last branch without a junction there. The
  // second pick may also return the junction's own number. The range 20 to 30 covers the new
  // numbers from PickJunction, so it can meet a junction or a loose end made earlier in the run.
  const std::int32_t renumbered = choice == 0   ? 40
                                  : choice == 1 ? run.PickKey(kJunctionNumbers)
                                                : run.Pick(20, 30);
  run.Note("renumber junction " + FormatInt(number) + " to " + FormatInt(renumbered));
  return run.doc.Junctions().SetJunctionCellText("Junction Number", number, FormatInt(renumbered));
}

bool EditJunctionDialog(PropertyRun& run) {
  const std::int32_t number = run.PickKey(kJunctionNumbers);
  if (number == 0) return false;
  // 0 means that the number stays. One time in three a number from 1 to 45 is tried, which takes
  // in used numbers, free ones and the loose end at 40.
  const int renumber = run.Pick(0, 2) == 0 ? run.Pick(1, 45) : 0;
  const double z = run.Pick(-900, 900) / 3.0;
  const double temperature = run.Pick(0, 400) / 9.0;
  run.Note("junction dialog of " + FormatInt(number) + ", number " + FormatInt(renumber));
  // Height and temperature are always written, even when the drawn number is in use and is
  // therefore left out, so the dialog still has something to change.
  DialogAnswer<JunctionDialogFields> answer(IDD_JUNCTION_DATA, [&](JunctionDialogFields& d) {
    // The dialog refuses a number in use.
    if (renumber > 0 && std::find(d.existingNumbers.begin(), d.existingNumbers.end(), renumber) ==
                            d.existingNumbers.end())
      d.junctionNumber = renumber;
    d.z = z;
    d.temperature = temperature;
    return static_cast<int>(IDOK);
  });
  return run.doc.Junctions().EditJunction(number);
}

bool SplitBranch(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranchKeys);
  if (branch == 0) return false;
  // Junctions 1 to 6 start with x from 50 to 550 and y from 0.25 to 300.25, so the point falls in
  // or near the network but seldom on the branch itself.
  const int x = run.Pick(-100, 600), y = run.Pick(-100, 600);
  run.Note("split branch " + FormatInt(branch) + " (" + Ends(run, branch) + ") at " + FormatInt(x) +
           "," + FormatInt(y));
  return run.doc.Branches().CreateJunctionOnBranch(branch, x, y) > 0;
}

// A branch whose ends both have all three coordinates (a split shares its data by them).
constexpr const char* kPlacedBranchKeys =
    "SELECT BranchID FROM BranchData b WHERE EXISTS (SELECT 1 FROM JunctionData j WHERE "
    "j.[Junction Number] = b.[From] AND j.[Junction Flag] = 7) AND EXISTS (SELECT 1 FROM "
    "JunctionData j WHERE j.[Junction Number] = b.[To] AND j.[Junction Flag] = 7) AND "
    "b.[From] <> b.[To] ORDER BY BranchID";

bool SplitBranchSharingItsData(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kPlacedBranchKeys);
  if (branch == 0) return false;
  double whole = 0.0;
  std::int32_t from = 0, to = 0;
  run.doc.Branches().GetBranchFromTo(branch, &from, &to);
  // Two placed junctions can still share one spot after random moves. Data shared out by distance
  // needs a length above zero, and writing the test as a negation also turns away a value that is
  // not a number.
  if (run.doc.Junctions().JunctionDistance(from, to, whole) != 1 || !(whole > 0.0)) return false;
  const int x = run.Pick(-100, 600), y = run.Pick(-100, 600);
  run.Note("split branch " + FormatInt(branch) + " (" + Ends(run, branch) +
           ") sharing its data at " + FormatInt(x) + "," + FormatInt(y));
  return run.doc.NetworkEdits().SplitBranchAtPoint(branch, x, y) > 0;
}

bool JoinJunctions(PropertyRun& run) {
  const std::int32_t first = run.PickKey(kJunctionNumbers);
  const std::int32_t into = run.PickKey(kJunctionNumbers);
  run.Note("join junction " + FormatInt(first) + " into " + FormatInt(into));
  // Both picks may give the same junction. Only a result of 1 counts as done, and only then does
  // the test treat the history as emptied.
  return run.doc.NetworkEdits().MergeJunctions(first, into) == 1;
}

bool DragJunction(PropertyRun& run) {
  const std::int32_t number = run.PickKey(
      "SELECT [Junction Number] FROM JunctionData WHERE [Junction Flag] = 7 ORDER BY 1");
  if (number == 0) return false;
  // The first move opens the drag's action and records; the pointer's way after it stores places
  // unrecorded; the drop records the last place and closes the action.
  const JunctionPoint first{run.Pick(-100, 600), run.Pick(-100, 600)};
  run.doc.NetworkEdits().BeginJunctionDrag(number, first, AxisPlan, nullptr);
  // Up to three moves on the way in mode 0; with none of them the drop follows the first move
  // directly. The order of begin, moves and drop must hold, since the drop closes what the begin
  // opened.
  for (int i = run.Pick(0, 3); i > 0; --i)
    run.doc.Junctions().MoveJunction(number, {run.Pick(-100, 600), run.Pick(-100, 600)}, AxisPlan,
                                     0);
  const JunctionPoint drop{run.Pick(-100, 600), run.Pick(-100, 600)};
  run.Note("drag junction " + FormatInt(number) + " to " + FormatInt(drop.x) + "," +
           FormatInt(drop.y));
  return run.doc.NetworkEdits().DropDraggedJunction(
      number, drop, AxisPlan, [] { return std::vector<int>{}; }, nullptr);
}

bool DeleteJunction(PropertyRun& run) {
  // Only junctions without attached branches are offered. When there are none the pick is 0, which
  // is still logged but not passed on.
  const std::int32_t number =
      run.PickKey("SELECT [Junction Number] FROM JunctionData WHERE [Branches Attached] < 1");
  run.Note("delete junction " + FormatInt(number));
  return number != 0 && run.doc.Junctions().DeleteJunction(number, false) == 1;
}

}  // namespace

const std::vector<PropertyOperation>& NetworkPropertyOperations() {
  // An entry with only a name and a function keeps the defaults: undoable, with a history that
  // stays. Reversing and joining set clearsHistory, and the test then starts both stacks anew when
  // the edit was done.
  static const std::vector<PropertyOperation> operations = {
      {"add branch", &AddBranch},
      {"insert branches", &InsertBranches},
      {"delete branch", &DeleteBranch},
      {"delete branches", &DeleteBranches},
      {"move branch end", &MoveEnd},
      {"branch cell", &EditBranchCell},
      {"branch dialog", &EditBranchDialog},
      // No step to undo; the steps before name the ends as they were and go.
      {"reverse branch", &ReverseBranch, true, kListTables, true},
      {"create junction", &CreateJunction},
      {"place junction", &PlaceJunction},
      {"move junction", &MoveJunction},
      {"junction cell", &EditJunctionCell},
      {"junction dialog", &EditJunctionDialog},
      {"split branch", &SplitBranch},
      {"split branch sharing its data", &SplitBranchSharingItsData},
      {"join junctions", &JoinJunctions, true, kListTables, true},
      {"drag junction", &DragJunction},
      {"delete junction", &DeleteJunction},
      {"renumber junction", &RenumberJunction},
  };
  return operations;
}

void PrepareNetworkPropertyModel(CGalvwinDoc& doc) {
  doc.SetMiscInt(settings::kEnableAutoLength, 1, true);
  doc.SetMiscInt(settings::kUseLeastJunctionNumber, 1, true);
  // The same plane that placing and dragging pass to their moves.
  doc.SetMiscInt(settings::kAxisView, AxisPlan, true);
  doc.SetMiscInt(settings::kTTEntryMode, 0, true);
  // Junction 4, for example, gets x 350, y 150.25 (4 % 3 is 1) and height -30. Flag 7 is what the
  // drag and the data-sharing split look for, so without this step they would find nothing in the
  // starting model.
  CDaoDatabase& db = *doc.GetDatabase();
  // Places for junctions 1 to 6 (7 keeps only its height), and every other branch measured
  // from them.
  db.Execute(
      "UPDATE JunctionData SET [X Coord] = [Junction Number] * 100 - 50, [Y Coord] = "
      "([Junction Number] % 3) * 150 + 0.25, [Z Coord] = -[Junction Number] * 7.5, "
      "[Junction Flag] = 7 WHERE [Junction Number] <= 6");
  // The branches with even ids, so that moves meet both automatic lengths and lengths that must
  // stay.
  db.Execute("UPDATE BranchData SET [Auto Length] = 1 WHERE BranchID % 2 = 0");
}

}  // namespace galv::test
