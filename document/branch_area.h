#pragma once
// The branches of the model document: the questions the views ask of the branch table, the
// edits of branches (each a change batch and an undo action of its own), and the lengths that
// follow the junctions' positions. Reached as doc.Branches() (model_document.h); the branch
// table's recordset is the tables' (Tables().GetBranchInputDataSet). *branch* is a [BranchID]; a
// branch table that cannot be opened answers as a branch that is not found.
//
// Defined in areas/branch_area_questions.cpp, areas/branch_area_edits.cpp,
// areas/branch_area_dialog.cpp, areas/branch_area_split.cpp and areas/branch_area_lengths.cpp.
// Tests: tests/document/branch_operations_test.cpp, branch_undo_test.cpp,
// branch_dialog_test.cpp, branch_split_test.cpp, branch_lengths_test.cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace galv {

class ModelDocument;
class CViewBase;
struct CBranchDataDlgData;

class BranchArea {
 public:
  explicit BranchArea(ModelDocument& doc) : doc_(doc) {}
  BranchArea(const BranchArea&) = delete;
  BranchArea& operator=(const BranchArea&) = delete;

  // ---- Questions (areas/branch_area_questions.cpp); no batch, no undo ---------------------------
  // The number of branches.
  long GetBranchCount();
  // Nonzero when a fan is on the branch.
  int IsBranchFlagBit1(int branch);
  // Nonzero when a fixed quantity is on the branch (the second argument has no effect).
  int TestBranchFlag(int branch, int unused);
  // 1 a branch runs from `from` to `to`, 2 one runs the other way, 0 none (*branch -1); with
  // to = -1 and *branch > 0, the next branch at junction `from` after *branch (1 or 0).
  int FindBranchBetween(int from, int to, int* branch);
  bool GetBranchFromTo(int branch, int* from, int* to);
  // Every branch id in [Row] order.
  bool GetAllBranchIDs(std::vector<std::int32_t>* ids);

  // ---- Edits (areas/branch_area_edits.cpp, areas/branch_area_dialog.cpp,
  //      areas/branch_area_split.cpp) -------------------------------------------------------------
  // Each edit is one change batch and one undo action (joining the caller's when one is open):
  // the junctions that the branch ends use count them (created with the first end, deleted with
  // the last), the fan and fixed quantity of a branch keep copies of its ends, and a branch with
  // [Auto Length] takes the distance of its junctions after every change of its ends. Every
  // change these make, lengths and junction counts included, is recorded, so that one undo
  // gives back every table as it was.
  //
  // A new branch between the junctions (an end of 0 stays open), in the active group, with
  // [Auto Length] from "EnableAutoLength". The new id; -1 after message 806 when the model has
  // MAX_BRANCHES branches (nothing changed).
  int AddBranch(int from, int to);
  // count blank branches (no ends, no row) whose ids are appended to newIds; the grid places
  // them at position. 1 when any was added, 0 when none; -1 after message 806 when the total
  // would pass MAX_BRANCHES (nothing added).
  int InsertBranches(int position, int count, std::vector<std::int32_t>* newIds);
  // Deletes the branch with its fan (and the fan's curve) and fixed quantity; the junctions it
  // leaves unattached go with it; fire results are emptied. False when the branch or what it
  // carries cannot be deleted (what was deleted before stays deleted, and recorded).
  bool DeleteBranch(int branch);
  // DeleteBranch for each id in order, as one undo action, stopping at the first failure. True
  // when any was deleted.
  bool DeleteBranches(const std::vector<std::int32_t>& branches);
  // What the status bar says while `count` branches are deleted: the views that delete show it
  // (as a LongOperation, platform/host/host.h) until each view has shown the deletion.
  static std::string DeletingText(std::size_t count);
  // Swaps the ends of the first branch running from -> to, and of its fan and fixed quantity,
  // as one undoable change. notify: the views are also told to reload (HINT_RELOAD_MAPS). True
  // when notify is set and a row was reversed; a reversal that cannot be written is shown,
  // abandoned and answers false, and the views are told nothing.
  bool ReverseBranch(int from, int to, bool notify);
  // Swaps [From] and [To] of the first branch running from -> to, of its fan and of its fixed
  // quantity, and nothing else: no change record, no undo element, no notice (the caller's batch
  // holds the transaction). True when a row was reversed.
  bool ReverseBranchRows(int from, int to);
  // A grid edit of one branch cell: 0 or below nothing stored; 1 stored; 2 stored and the rest
  // of the row may have changed (ends, auto length, geometry, the open end of "In Atmosphere"
  // with its junction and surface state).
  int SetBranchCellText(std::string_view column, int branch, std::string_view value);
  // The same inside the caller's change batch and undo recording (a grid storing a cell with
  // what follows from it as one change; without them the program stops: a fault of the caller).
  int StoreBranchCellText(std::string_view column, int branch, std::string_view value);
  // Asked before a From (isFrom) or To cell is stored; changes nothing. 1 the value may be
  // stored; 0 no such branch; -3 both ends at one junction (message: string 829) or a branch
  // joins them the other way (831); -2 a branch joins them in this direction (830).
  int CheckBranchEndChange(int branch, std::string& value, std::string* message, bool isFrom);
  // The branch data dialog (IDD_BRANCH_DATA). True when OK changed the branch. The junctions'
  // [In Atmosphere] change only when the dialog's in-atmosphere choice or the branch's ends
  // changed, and never on a junction that another branch also uses. The change is a batch of its
  // own (sent by `sender`, none: every view takes it), written before the dialog is left: values
  // the model cannot write are said not stored, naming the branch, its ends and the values
  // (IDS_BRANCH_NOT_CHANGED), and the dialog shows them again, to be confirmed once the model can
  // be written, or cancelled (platform/dao/confirmed_entries.h). Called inside a batch of the
  // caller's, the change is written with that batch.
  bool EditBranchData(int branch, CViewBase* sender = nullptr);
  // The schematic's junction tool on a branch: a new junction at the point (x, y) of the
  // current projection ("AxisView"), its third coordinate taken along the branch, which is
  // split there (its To end moves to the junction, a new branch runs on to the old To). Each
  // step is an undo action of its own (inside a caller's recording they join it): the junction
  // made, its place, the new branch with the junctions that count it, and the branch's moved
  // end with its length. The new junction's number; -1 when no junction can be made, the branch
  // or its ends' coordinates are missing or the new branch is refused (a junction made stays).
  int CreateJunctionOnBranch(int branch, int x, int y);

  // ---- Lengths and the symbol (areas/branch_area_lengths.cpp) -----------------------------------
  // Stores [Length] (the resistance follows) without a batch and unrecorded, for an importer
  // building the model: -1 not found, 0 unchanged, 1 stored.
  int SetBranchLengthUnits(int branch, double length);
  // An auto-length branch takes the distance of its junctions (only branches at `junction`
  // when it is 1 or above), in a batch, recorded: 0 not auto length, not at the junction, no
  // distance (a junction lacks a coordinate) or unchanged; -1 no such branch; -2 the distance
  // passed 1e9 (message 878); 1 stored.
  int AutoLengthBranch(int branch, int junction);
  // AutoLengthBranch for every branch at the junction (every branch for -1) in one batch;
  // answers how many lengths changed.
  int RecalcAutoLengths(int junction);
  // The symbol the schematic shows for the branch; no batch.
  bool SetBranchDisplayParameter(int branch, int parameter);

 private:
  // The branch's end "From" or "To" moved from oldJunction to newJunction (the caller has
  // written the branch's own column): the junctions count it, the fan or fixed quantity
  // follows. Recorded as CHANGE_BRANCH_ENDS, inside the caller's change batch and undo
  // recording (without them the program stops: a fault of the caller).
  void ChangeBranchJunction(std::string_view column, int branch, int oldJunction, int newJunction);
  // The fan and the fixed quantity of the branch take its ends, logged.
  void FollowBranchEnds(int branch);
  // The junctions' in-atmosphere flags of a branch that is open (or not), as its dialog and its
  // cell confirm it: answers the branch's new [Surface State].
  int OpenBranchEnd(int branch, bool open);
  // The branch data dialog's values confirmed (the branch's ends were from and to) made the
  // branch's, as one undo action inside the caller's batch, which it names with notDone, the
  // words that say what was not changed. False when nothing changed.
  bool ChangeBranchFromDialog(int branch, const CBranchDataDlgData& confirmed, std::int32_t from,
                              std::int32_t to, std::string& notDone);
  // A length stored for the open recording and batch, when there are: logged as a branch data
  // change and recorded (CHANGE_BRANCH_DATA).
  int StoreBranchLength(int branch, double length);
  // With [Auto Area]: area and perimeter from the profile, recorded; false otherwise.
  bool RecalcBranchGeometry(int branch);

  ModelDocument& doc_;
};

}  // namespace galv
