#pragma once
// The three-dimensional view's commands that change the model: those on the branch the menu was
// opened on (edit it, make a template of it, its fan or fixed quantity, its contaminant),
// deleting the selected branches and applying a template to them, reversing the branches of
// negative flow, undo and redo, each with its update rule. Every change goes through the
// document's operations. The part sees the view through a context that names what it reads and
// what it may change.
//
// Cases: tests/view3d/view3d_view_commands_test.cpp, view3d_view_mouse_test.cpp;
// tests/ui/view3d_window_test.cpp.
#include <cstdint>
#include <map>
#include <vector>

#include "networkviews/network_records.h"
#include "networkviews/view_command_state.h"

namespace galv {

class CViewBase;
class ModelDocument;

// What the edit commands read of the view and may change in it.
class IVisualEditContext {
 public:
  virtual ModelDocument& Doc() = 0;
  // The view as the sender of the batches it applies itself.
  virtual CViewBase* Sender() = 0;
  // The view's records: the branches read and reloaded, a junction left without branches
  // taken out.
  virtual BranchRecordMap& Branches() = 0;
  virtual JunctionRecordMap& Junctions() = 0;
  virtual void ReloadJunctions() = 0;
  virtual void ReloadGroupStatus() = 0;
  // A branch's record read again alone, as the whole read makes it: with the fire step shown.
  virtual void ReloadBranch(int branchId) = 0;
  // The marks of the selection, and the branch the menu was opened on (-1: none), which a
  // command lets go of.
  virtual const std::map<int, bool>& Selection() const = 0;
  virtual int PickedBranch() const = 0;
  virtual void ClearPickedBranch() = 0;
  // The scene and its colours are to be made again.
  virtual void SceneChanged() = 0;
  // A frame is to be drawn.
  virtual void Invalidate() = 0;

 protected:
  ~IVisualEditContext() = default;
};

class VisualEditCommands {
 public:
  explicit VisualEditCommands(IVisualEditContext& view) : view_(view) {}

  // Runs a command that changes the model; false for another command.
  bool OnCommand(unsigned id);
  // The command's state; false for another command.
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;

  // The selected branches and the picked one, in BranchID order.
  std::vector<std::int32_t> CollectSelectedBranches() const;
  // Deletes them after the list of them was confirmed; whether any was deleted.
  bool DeleteSelectedBranches(bool redraw);
  bool ConfirmBranchList();
  void ApplyTemplateToSelection();

 private:
  // Commands on the branch the menu was opened on.
  void OnEditBranch();
  void OnTemplateFromBranch();
  void OnEditFanOrFixedQ();
  void OnBranchContaminant();

  IVisualEditContext& view_;
};

}  // namespace galv
