#pragma once
// The schematic view's groups: the group mode, the level bar's active group, and the branches
// selected by their group or by their contaminant, or marked at two junctions.
//
// Cases: tests/schematic/schematic_view_updates_test.cpp, schematic_view_commands_test.cpp.
#include <cstdint>

#include "networkviews/network_records.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_view_marks.h"

namespace galv {

class CViewBase;
class ISchematicWindow;
class ModelDocument;

// What the group selection reads of the view and may change in it.
class ISchematicGroupContext {
 public:
  // The document's face, the view as the sender of its own changes, and the window (null:
  // none) with its level bar.
  virtual ModelDocument& Doc() = 0;
  virtual CViewBase* Sender() = 0;
  virtual ISchematicWindow* Window() = 0;
  // The group mode: read, and changed by its command.
  virtual const SchematicSettings& Settings() const = 0;
  virtual SchematicSettings& ChangeSettings() = 0;
  // The active group: read, and set from the model (whether it is off too).
  virtual const SchematicViewModes& Modes() const = 0;
  virtual void SetActiveGroup(std::int32_t group, bool off) = 0;
  // The branches, whose selection marks the part sets.
  virtual BranchRecordMap& ChangeBranches() = 0;
  // The layout made again when next needed; the picture drawn again.
  virtual void InvalidateLayout() = 0;
  virtual void Repaint() = 0;

 protected:
  ~ISchematicGroupContext() = default;
};

class SchematicGroupSelection {
 public:
  explicit SchematicGroupSelection(ISchematicGroupContext& view) : view_(view) {}

  // "GroupMode" (0 to 2): stored, the other views told (HINT_GROUP_MODE), repainted.
  void SetGroupMode(int mode);
  // The level bar's group list with the active group selected.
  void FillLevelCombo();
  // The level bar's choice made the active group.
  void OnLevelChanged();
  void SelectBranchesOfGroup(std::int32_t group);
  void MarkBranchesAtJunctions(int a, int b);
  void SelectContaminatedBranches();

 private:
  ISchematicGroupContext& view_;
};

}  // namespace galv
