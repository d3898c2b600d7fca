#pragma once
// The junctions of the model document: the questions the views ask of the junction table, the
// plain setters that work inside the caller's recording, and the changes that are batches and
// undo actions of their own. Reached as doc.Junctions() (model_document.h); the junction
// table's recordset is the tables' (Tables().GetJunctionDataSet). Renumbering the other tables'
// references: junction_renumbering.h.
//
// Defined in areas/junction_area_questions.cpp, areas/junction_area_edits.cpp and
// areas/junction_area_renumbering.cpp.
// Tests: tests/document/junction_operations_test.cpp, junction_undo_test.cpp,
// junction_renumbering_test.cpp.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "network/junction_record.h"

namespace galv {

class CKTRElement;
class ModelDocument;
struct JunctionDialogFields;
struct JunctionPoint;

class JunctionArea {
 public:
  explicit JunctionArea(ModelDocument& doc) : doc_(doc) {}
  JunctionArea(const JunctionArea&) = delete;
  JunctionArea& operator=(const JunctionArea&) = delete;

  // A junction took a new number: inside a batch, records CHANGE_JUNCTION_RENUMBERED (old, new),
  // which marks the results stale and the structure changed, and makes the references of the
  // other tables follow. The junction record itself is renumbered by the caller. Inside the
  // caller's undo recording it adds an element naming the rows it moved, whose undo moves
  // exactly those back (junction_renumbering.h).
  void RenumberJunction(int oldNumber, int newNumber);

  // ---- Questions (areas/junction_area_questions.cpp); no batch, no undo -------------------------
  bool JunctionExists(int number);
  long GetJunctionCount();
  // [Branches Attached]; -1 when the junction is missing.
  int GetBranchesAttached(int number);
  // Every junction number in number order (the table's [Row] is renumbered 1..n on the way).
  bool GetAllJunctionNumbers(std::vector<std::int32_t>& numbers);
  // The first junction (by number) whose X or Y is unknown; -1 when none.
  int FirstJunctionWithoutXY();
  // The two coordinates of the plane (a SchematicAxisView code: -2 Y and Z, -1 X and Z, any
  // other X and Y), each rounded to the nearest whole number; false when the junction is
  // missing or either is unknown.
  bool GetJunctionCoords(int number, JunctionPoint& point, int plane);
  // The three coordinates rounded, an unknown one as 0; false when the junction is missing or
  // has no known coordinate.
  bool GetJunctionXYZ(int number, int& x, int& y, int& z);
  // The known coordinates (the unknown ones untouched); false when none is known.
  bool GetJunctionPosition(int number, double& x, double& y, double& z);
  // 1 and the straight distance rounded to one place; 0 when a junction is missing or lacks a
  // known X, Y or Z; -2 after message 878 when it passes 1e9.
  int JunctionDistance(int first, int second, double& distance);
  int LoadJunctions(JunctionMap& junctions);
  int FillJunction(int number, CJunction& junction);

  // ---- Plain setters (areas/junction_area_questions.cpp) ----------------------------------------
  // No batch and no undo action of their own: inside the caller's undo recording (and batch)
  // the change is logged (and recorded) there. Each answers 1 (0 for a missing junction where
  // said).
  int SetJunctionX(int number, double value);
  int SetJunctionY(int number, double value);
  // Z := the active group's default height cut to a whole number (0 without an active group).
  int SetJunctionDefaultZ(int number);
  int ToggleJunctionVisible(int number);
  // [In Atmosphere] of a junction, logged and recorded when it changes; 0 when the junction is
  // missing, else 1.
  int SetJunctionInAtmosphereLogged(int number, bool value);

  // ---- Changes (areas/junction_area_edits.cpp) --------------------------------------------------
  // Each in a batch of its own and, where undoable, an undo action of its own (both join the
  // caller's when open).
  //
  // A new junction numbered by "UseLeastJunctionNumber" / "NextJunctionNumber", in the active
  // group at its height (undo action 10026). Its number; -1 after message 808 when the model
  // has MAX_JUNCTIONS junctions, or when no number is free. A junction that cannot be written
  // raises the database's error (CDaoException), the model left as it was.
  int CreateJunction();
  // A branch end arrives: 1 counted at an existing junction, 2 junction created, 0 number 0.
  int AttachBranchToJunction(int number, bool noCount);
  // A branch end leaves: 1 count decremented, 2 junction deleted (its last branch), 0 nothing.
  int DetachBranchFromJunction(int number);
  // 1 deleted; 0 missing, or refused with message 851 while branches are attached and force is
  // false. A forced deletion leaves the branch ends at the number as they are.
  int DeleteJunction(int number, bool force);
  // The junction to a point of the plane (point.x to its first axis, point.y to its second):
  // mode 0 stored only (unrecorded); 1 logged into the caller's undo recording and recorded; 3 the
  // same as an undo action of its own (10027). True when a coordinate was stored.
  bool MoveJunction(int number, const JunctionPoint& point, int plane, int mode);
  // A grid edit of one junction cell (undo action 10027); a new number renumbers the branch,
  // fan and fixed-quantity ends, a new coordinate recomputes the auto lengths at the junction.
  // True when the junction changed.
  bool SetJunctionCellText(std::string_view column, int number, std::string_view text);
  // The junction dialog (IDD_JUNCTION_DATA); as SetJunctionCellText for what OK changed, in a
  // change batch of its own, written before the dialog is left. True when the junction changed.
  // What OK confirmed that the model cannot write is said not changed (IDS_JUNCTION_NOT_CHANGED,
  // then the engine's reason) and shown again in the dialog, to be confirmed once the model can
  // be written, or cancelled. Called outside any batch.
  bool EditJunction(int number);
  // The dialog over a point of the schematic: X and Y preset; the junction changed is the one
  // whose number the dialog hands back (no renumbering). As EditJunction for a fault.
  bool EditJunctionAtPoint(int number, int x, int y);
  // Command 33002: the numbering of new junctions (IDD_JUNCTION_CREATION); settings only.
  void OnJunctionCreation();

 private:
  // A coordinate of a plain setter: logged and recorded inside the caller's recording.
  int StoreJunctionCoordinate(int number, int axis, double value);
  // The junction dialog's OK: the changes stored under one undo action, the references
  // renumbered and the auto lengths recomputed. True when the junction changed.
  bool StoreJunctionDialog(int number, const JunctionDialogFields& dialog);
  // Shows the dialog until it is cancelled or what OK confirmed is written (EditJunction):
  // stored into junction `number`, or with -1 into the junction the dialog names; `shown` names
  // the junction in the words of a fault.
  bool StoreJunctionDialogConfirmed(std::int32_t shown, std::int32_t number,
                                    JunctionDialogFields& dialog);
  // What follows a stored change of the junction in the same action: the change recorded, its
  // undo element kept, the references to the old number renumbered (the element holds the
  // number after), and the auto-length branches at a moved junction (result 2) given their new
  // lengths.
  void FinishJunctionChange(int number, std::unique_ptr<CKTRElement> element, int result);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
