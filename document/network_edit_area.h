#pragma once
// The schematic's edits of the network in the model document that take several steps, each in
// one change batch: a branch split at a point, one junction joined into another, and the steps of
// a dragged junction. Reached as doc.NetworkEdits() (model_document.h).
//
// Defined in areas/network_edit_area.cpp.
// Tests: tests/document/undo_property_network_ops.cpp,
// tests/schematic/schematic_edit_items_test.cpp.
#include <functional>
#include <vector>

namespace galv {

class CViewBase;
class ModelDocument;
struct JunctionPoint;

class NetworkEditArea {
 public:
  explicit NetworkEditArea(ModelDocument& doc) : doc_(doc) {}
  NetworkEditArea(const NetworkEditArea&) = delete;
  NetworkEditArea& operator=(const NetworkEditArea&) = delete;

  // The schematic's junction tool on a branch: a temporary template of the branch, then
  // CreateJunctionOnBranch at the point of the current projection (its own undo actions); the
  // new part (from the junction on to the old To end) takes the branch's data from the template
  // unrecorded, the template goes, the branch keeps its quantity, and the two parts share its
  // resistance, pressure drop and length by their lengths ("%f"), the new part carrying its
  // quantity: one branch change (undo action) for each part. An open end at the old To end
  // moves on with the new part, in one more action. Refused with message IDS_SPLIT_NO_DISTANCE
  // (nothing changed) when the distance of the branch's ends cannot be computed. The new
  // junction; -1 when none was made. Inside an undo action the caller opened, all of it joins
  // that action.
  int SplitBranchAtPoint(int branch, int x, int y);
  // Joins junction `first` into junction `into`: every reference to `first` (branch ends, fans,
  // fixed quantities) moves to `into` (change kind CHANGE_JUNCTION_RENUMBERED), which counts
  // the branches of both, and `first`'s row goes. Nothing is recorded for undo, and the undo
  // and redo stacks are emptied: their actions name the network as it was. Nothing when they
  // are one junction, either is missing or a branch joins them. 1 joined, 0 nothing.
  int MergeJunctions(int first, int into);
  // A junction dragged in the schematic, in the steps of the drag. The first move opens the
  // drag's undo action (IDS_UNDO_EDIT_JUNCTION, the junction) and records the junction's new
  // place in a batch sent by `sender` (BeginJunctionDrag); the moves after it store the place
  // unrecorded (JunctionArea::MoveJunction, mode 0); the drop (DropDraggedJunction) records the
  // last place in a batch sent by `sender`, then gives their automatic lengths to the branches
  // that `branchesAtDrop` names (those the view finds at the release point) and to every other
  // branch that ends at the junction, and closes the action: one undo puts the junction and the
  // lengths back where the drag found them. The action stays open from BeginJunctionDrag,
  // whatever it answers or raises, until the drop closes it (or the caller's
  // ModelDocument::EndUndo, when the drag ends otherwise). Both answer whether the place was
  // written: one that cannot be written is shown, one that cannot be stored raises the
  // database's error (CDaoException); the drop closes the action on every path and gives no
  // lengths after such a failure.
  bool BeginJunctionDrag(int number, const JunctionPoint& point, int plane, CViewBase* sender);
  bool DropDraggedJunction(int number, const JunctionPoint& point, int plane,
                           const std::function<std::vector<int>()>& branchesAtDrop,
                           CViewBase* sender);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
