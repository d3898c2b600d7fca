#pragma once
// The schematic's side of the fire browsing (networkviews/fire_browsing.h): what the browsing
// reads of the view and may change in it, and the result kinds of the schematic's fire-result
// bar, which mark the branches in a critical condition, with air running backwards or
// recirculating at the step shown.
//
// Cases: tests/schematic/schematic_view_fire_test.cpp; tests/ui/fire_schematic_window_test.cpp,
// fire_results_window_test.cpp.
#include "networkviews/fire_browsing.h"
#include "networkviews/view_command_state.h"

namespace galv {

struct SchematicViewContext;

class SchematicFireBrowsing final : public IFireBrowsingView {
 public:
  explicit SchematicFireBrowsing(const SchematicViewContext& context) : ctx_(context) {}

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

 private:
  // The branches marked by the result kind after step 0.
  void MarkBranches();

  const SchematicViewContext& ctx_;
};

}  // namespace galv
