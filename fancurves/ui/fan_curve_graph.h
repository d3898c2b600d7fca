#pragma once
// The "Graphics" page of the curve editor: the plot of the editor's points (PlanFanCurvePlot)
// drawn on a device context at the plan's pixel positions: the three axes with their ticks,
// labels and titles in an 8-point font, the pressure curve in blue with a small circle at each
// point, the input-power markers in magenta and the operating point in red with its guide lines
// to the axes, and the legend. The plan decides everything; this only draws it.
//
// Cases: tests/ui/fan_curve_editor_test.cpp.
#include <functional>

#include <wx/window.h>

#include "fantables/fan_curve_dialog_data.h"
#include "fancurves/fan_curve_plot.h"

class wxDC;

namespace galv::ui {

// The plan's colours.
inline const wxColour kCurveColour(0, 0, 255);
inline const wxColour kPowerColour(255, 0, 255);
inline const wxColour kOperatingColour(255, 0, 0);

void DrawFanCurvePlot(wxDC& dc, const FanCurvePlot& plot);

// The window the editor plots in: it draws the plot of the editor's current points whenever it
// is painted while shown is true (the editor's graph page is selected).
class CFanCurveGraph : public wxWindow {
 public:
  CFanCurveGraph(wxWindow* parent, const FanCurveDialogData& data, std::function<bool()> shown);

  // The plot as the window draws it now.
  FanCurvePlot Plan() const;

 private:
  void OnPaint(wxPaintEvent& event);

  const FanCurveDialogData& data_;
  std::function<bool()> shown_;
};

}  // namespace galv::ui
