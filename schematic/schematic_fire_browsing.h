#pragma once
// The schematic's side of the fire browsing (networkviews/fire_browsing.h): what the browsing
// reads of the view and may change in it, and the result kinds of the schematic's fire-result
// bar, which mark the branches in a critical condition, with air running backwards or
// recirculating at the step shown.
//
// Cases: tests/schematic/schematic_view_fire_test.cpp; tests/ui/fire_schematic_window_test.cpp,
// fire_results_window_test.cpp.
#include "networkviews/fire_browsing.h"
#include "networkviews/network_records.h"
#include "networkviews/view_command_state.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_view_marks.h"

namespace galv {

class ISchematicWindow;
class SchematicDisplayOptions;

// What the schematic's fire browsing reads of the view and may change in it.
class ISchematicFireContext {
 public:
  // The document's face and the window (null: none) with its fire-result bar.
  virtual ModelDocument& Doc() = 0;
  virtual ISchematicWindow* Window() = 0;
  // The settings: the parameter shown read, the run's time steps and the relative pressures'
  // switch changed.
  virtual const SchematicSettings& Settings() const = 0;
  virtual SchematicSettings& ChangeSettings() = 0;
  // The records, which take the values of a time step and the result kind's marks.
  virtual const BranchRecordMap& Branches() const = 0;
  virtual BranchRecordMap& ChangeBranches() = 0;
  virtual JunctionRecordMap& ChangeJunctions() = 0;
  // Reads the marks (the current items, the fire results shown); the result kind is the part's.
  virtual const SchematicViewMarks& Marks() const = 0;
  virtual void SetFireResultKind(int kind) = 0;
  // The display options, which set the parameter shown and show its status.
  virtual SchematicDisplayOptions& Display() = 0;
  // The picture drawn again.
  virtual void Repaint() = 0;

 protected:
  ~ISchematicFireContext() = default;
};

class SchematicFireBrowsing final : public IFireBrowsingView {
 public:
  explicit SchematicFireBrowsing(ISchematicFireContext& view) : view_(view) {}

  // The result kinds that mark branches; false for another command.
  bool OnCommand(unsigned id);
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;

  // IFireBrowsingView.
  ModelDocument& Doc() override;
  IFireResultBar* ResultBar() override;
  BranchRecordMap& Branches() override;
  JunctionRecordMap& Junctions() override;
  const BranchRecord* ChosenBranch() override;
  int ChosenJunction() const override;
  int ShownParameter() const override;
  void SetParameter(int parameter) override;
  void SetTimeSteps(int maxTimeIndex, int timeIncrement) override;
  int KeptTimeIncrement() const override;
  void HideRelativePressures() override;
  void ResultModeChosen() override;
  void StepLoaded() override;
  void TimeIndexShown() override;
  void Redraw() override;
  bool CriticalConditionsFromRecord() const override { return true; }

 private:
  // The branches marked by the result kind after step 0.
  void MarkBranches();

  ISchematicFireContext& view_;
};

}  // namespace galv
