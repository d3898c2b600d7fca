#pragma once
// The schematic's edits of the network in the model document that take several steps, each in
// one change batch: a branch split at a point, one junction joined into another, and the drop of
// a dragged junction. Reached as doc.NetworkEdits() (model_document.h).
//
// Defined in areas/network_edit_area.cpp.
// Tests: tests/document/undo_property_network_ops.cpp,
// tests/schematic/schematic_edit_items_test.cpp.

namespace galv {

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
  // The drop of a junction dragged in the schematic (the drag itself stores nothing: the view
  // draws the move over its picture): the move from where the drag began (`origin`: the plane's
  // two coordinates then) to `point`, recorded with the automatic lengths of the branches at the
  // junction, so that one undo puts both back. A place stored unrecorded on the way (MoveJunction
  // mode 0) is put back to `origin` first. True when the junction moved; a drop that cannot be
  // written is shown and abandoned, and answers false.
  bool DropDraggedJunction(int number, const double (&origin)[2], const JunctionPoint& point,
                           int plane);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
