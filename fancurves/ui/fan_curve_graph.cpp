#include "fancurves/ui/fan_curve_graph.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

namespace galv::ui {

namespace {

wxPoint At(const PlotPoint& p) { return wxPoint(p.x, p.y); }

void Text(wxDC& dc, const PlotLabel& label) {
  dc.DrawText(wxString::FromUTF8(label.text), label.at.x, label.at.y);
}

void Axis(wxDC& dc, const PlotAxis& axis) {
  Text(dc, {axis.title, axis.titleAt});
  for (const PlotLabel& label : axis.labels) Text(dc, label);
}

// A circle of radius r around p, not filled.
void Circle(wxDC& dc, const PlotPoint& p, int r) {
  dc.DrawEllipse(p.x - r, p.y - r, 2 * r + 1, 2 * r + 1);
}

}  // namespace

void DrawFanCurvePlot(wxDC& dc, const FanCurvePlot& plot) {
  constexpr int kLeft = FanCurvePlot::kLeft, kRight = FanCurvePlot::kRight;
  constexpr int kBottom = FanCurvePlot::kBottom, kTop = FanCurvePlot::kTop;
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(*wxBLACK);
  dc.SetPen(*wxBLACK_PEN);
  dc.SetFont(wxFont(wxFontInfo(8).FaceName("Arial").Family(wxFONTFAMILY_SWISS)));

  // 1. The quantity axis, the pressure axis on the left and the power axis on the right.
  dc.DrawLine(kLeft, kBottom, kRight, kBottom);
  for (int x = kLeft; x <= kRight; x += 50) dc.DrawLine(x, kBottom, x, kBottom + 5);
  dc.DrawLine(kLeft, kBottom, kLeft, kTop);
  dc.DrawLine(kRight, kBottom, kRight, kTop);
  for (int y = kBottom; y >= kTop; y -= 50) {
    dc.DrawLine(kLeft, y, kLeft - 5, y);
    dc.DrawLine(kRight, y, kRight + 5, y);
  }
  Axis(dc, plot.quantityAxis);
  Axis(dc, plot.pressureAxis);
  Axis(dc, plot.powerAxis);

  // 2. The pressure curve and its legend line.
  dc.SetPen(wxPen(kCurveColour, 1));
  for (const auto& [from, to] : plot.curveLines) dc.DrawLine(At(from), At(to));
  for (const PlotPoint& p : plot.curveMarks) Circle(dc, p, 2);
  dc.DrawLine(70, 349, 85, 349);

  // 3. The input-power markers and their legend marker.
  if (plot.showPowerMarkers) {
    dc.SetPen(wxPen(kPowerColour, 1));
    for (const PlotPoint& p : plot.powerMarkers) Circle(dc, p, 4);
    Circle(dc, {75, 368}, 4);
  }

  // 4. The operating point with its guide lines.
  dc.SetPen(wxPen(kOperatingColour, 1));
  if (plot.hasOperatingPoint) {
    const PlotPoint& p = plot.operatingPressure;
    Circle(dc, p, 3);
    dc.DrawLine(p.x, p.y, p.x, kBottom);
    dc.DrawLine(p.x, p.y, kLeft, p.y);
  }
  if (plot.hasOperatingPower) {
    const PlotPoint& p = plot.operatingPower;
    Circle(dc, p, 3);
    dc.DrawLine(p.x, p.y, p.x, kBottom);
    dc.DrawLine(p.x, p.y, kRight, p.y);
  }

  // 5. The legend texts.
  dc.SetPen(*wxBLACK_PEN);
  for (const PlotLabel& label : plot.legend) Text(dc, label);
}

CFanCurveGraph::CFanCurveGraph(wxWindow* parent, const FanCurveDialogData& data,
                               std::function<bool()> shown)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(340, 380), wxFULL_REPAINT_ON_RESIZE),
      data_(data),
      shown_(std::move(shown)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(wxSize(340, 380));
  Bind(wxEVT_PAINT, &CFanCurveGraph::OnPaint, this);
}

FanCurvePlot CFanCurveGraph::Plan() const {
  // Every row of the grid as it stands: points typed since the editor opened are plotted too.
  return PlanFanCurvePlot(data_, static_cast<int>(data_.points.rows.size()));
}

void CFanCurveGraph::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  // The plot has no background of its own: the dialog's shows under it.
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  if (shown_ && !shown_()) return;
  DrawFanCurvePlot(dc, Plan());
}

}  // namespace galv::ui
