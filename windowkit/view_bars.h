#pragma once
// The main frame's bars that a view window fills and reads: the level lists of the schematic and
// of the three-dimensional view and the fire-result bars beside them, and the tool bars a view
// shows or hides on its commands. The main frame implements it; a window reaches it through
// WindowShell().ViewBars(), which is null while no main frame exists.
#include <string>
#include <vector>

namespace galv {

class IViewBars {
 public:
  virtual ~IViewBars() = default;

  virtual void FillSchematicGroupCombo(const std::vector<std::string>& names, int selection) = 0;
  virtual int GetSchematicGroupSel() const = 0;
  virtual int GetSchematicResultParamSel() const = 0;
  virtual void SetSchematicResultMode(int mode) = 0;
  // The fire-result bar's time list: count times step apart, in the unit of the listing's
  // times (units, beside the list).
  virtual void FillSchematicTimeSteps(int count, int step, const std::string& units) = 0;

  virtual void FillVisualGroupCombo(const std::vector<std::string>& names, int selection) = 0;
  virtual int GetVisualGroupSel() const = 0;
  virtual int GetVisualResultParamSel() const = 0;
  virtual void FillVisualTimeSteps(int count, int step, const std::string& units) = 0;
  virtual void ShowVisualResultBar(bool show) = 0;

  // The schematic's fire-result bar: its mode list (0 fire input, 1 by time step, 2 final), its
  // result-kind list, and its time list's step (kept by the bar; -1 outside mode 1).
  virtual int GetSchematicResultModeSel() const { return 0; }
  virtual int SetSchematicResultModeSel(int index) { return index; }
  virtual int GetSchematicResultKindSel() const { return 0; }
  virtual int GetSchematicResultTime() { return -1; }
  virtual int SetSchematicResultTime(int index) { return index; }
  // The choices a schematic puts back when its window becomes active: the result-kind list's
  // position and the junction-value list's.
  virtual int SetSchematicResultKindSel(int index) { return index; }
  virtual int SetSchematicResultParamSel(int index) { return index; }

  // The three-dimensional view's fire-result bar, as the schematic's above: its mode list, its
  // result-kind list refilled for a mode, its result-kind selection and its time index.
  virtual int GetVisualResultModeSel() const { return 0; }
  virtual int SetVisualResultModeSel(int index) { return index; }
  virtual void SetVisualResultMode(int mode) {}
  virtual int GetVisualResultKindSel() const { return 0; }
  virtual int GetVisualResultTime() { return -1; }
  virtual int SetVisualResultTime(int index) { return index; }
  virtual int SetVisualResultKindSel(int index) { return index; }
  virtual int SetVisualResultParamSel(int index) { return index; }

  // A bar a view toggles (its tool bar, its level bar, its result bar): shown when hidden and
  // hidden when shown; whether it is shown.
  virtual void ToggleBar(unsigned barId) = 0;
  virtual bool IsBarVisible(unsigned barId) const = 0;

  // The status bar's second pane, which names what a drawing view shows (the schematic's
  // parameter); nothing while the bar has no such pane.
  virtual void SetParameterStatusText(const std::string& text) = 0;
};

}  // namespace galv
