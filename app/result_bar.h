#pragma once
// A fire-result bar: the panel the main frame docks at the right beside the schematic (layout
// 180) or the three-dimensional view (layout 182). It offers the result mode (33040: 0 fire
// input, 1 results by time step, 2 final results), the result kind (33039), the junction values
// (1282: 0 none, 1 temperature, 2 fumes, 3 methane) and, in time-step mode only, the time list
// (1283) with its step buttons. The bar keeps the time index, the number of time steps and the
// step between them. Tests: tests/ui/main_frame_bars_test.cpp.
#include <string>
#include <vector>

#include <wx/panel.h>

class wxChoice;

namespace galv {

class CResultBar {
 public:
  // What differs between the schematic's bar and the three-dimensional view's.
  struct Traits {
    unsigned layoutId;
    // The controls shown only in mode 1.
    std::vector<unsigned> timeStepControls;
  };
  static const Traits& SchematicTraits();
  static const Traits& VisualTraits();

  CResultBar(wxWindow* parent, const Traits& traits);
  // The panel, or null when its layout could not be made.
  wxPanel* GetPanel() const { return panel_; }

  int GetResultKindSel() const;
  int SetResultKindSel(int index);
  int GetResultParamSel() const;
  int SetResultParamSel(int index);
  int GetResultModeSel() const;
  int SetResultModeSel(int index);
  // By the mode selection: -1 in mode 0, the time list's selection in mode 1, the step count in
  // mode 2; kept as the bar's time index. Any other mode answers the kept index.
  int GetResultTime();
  // Keeps and selects the index; index 0 disables the previous-step button.
  int SetResultTime(int index);
  // The time list gets count entries "i * step" (each at least 1), the first selected, and the
  // label beside it the unit of those times; the kept time index stays.
  void FillTimeSteps(int count, int step, const std::string& units);
  int GetTimeSteps(int& count, int& step) const;
  // Refills the result-kind list for the mode (the input kinds in mode 0, the result kinds in
  // modes 1 and 2; keeping position 0 or 1, else 0) and shows the time-step controls in mode 1
  // only.
  void SetResultMode(int mode);

 private:
  wxChoice* Choice(unsigned id) const;
  void ShowTimeStepControls(bool show);

  const Traits& traits_;
  wxPanel* panel_ = nullptr;
  int timeIndex_ = -1;
  int stepCount_ = 1;
  int timeStep_ = 1;
};

}  // namespace galv
