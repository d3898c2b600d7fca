#pragma once
// The fire-result bar of a drawing view's frame, as the fire browsing (fire_browsing.h) reads and
// sets it: its mode list, its result-kind list (refilled for a result mode), its time list
// (filled with `count` steps of `step`; the step chosen, -1 outside mode 1) and its
// junction-value list (0 none, 1 temperature, 2 fumes, 3 methane). The windows of the schematic
// and of the three-dimensional view implement it; a window without the bar's lists keeps the
// defaults.
namespace galv {

class IFireResultBar {
 public:
  virtual int GetResultParamSelection() = 0;
  virtual void FillTimeSteps(int count, int step) = 0;
  virtual void SetResultMode(int mode) {}
  virtual int GetResultModeSelection() { return 0; }
  virtual void SetResultModeSelection(int mode) {}
  virtual int GetResultKindSelection() { return 0; }
  virtual int GetResultTimeSelection() { return -1; }
  virtual void SetResultTimeSelection(int index) {}
  // The result-kind list's position and the junction-value choice put back (the view's window
  // became active).
  virtual void SetResultKindSelection(int position) {}
  virtual void SetResultParamSelection(int kind) {}

 protected:
  ~IFireResultBar() = default;
};

}  // namespace galv
