#include "schematic/ui/wx_schematic_canvas.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/pen.h>

namespace galv::ui {

wxColour ToWxColour(Colorref colour) {
  return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void WxSchematicCanvas::Clear(Colorref colour) {
  dc_.SetBackground(wxBrush(ToWxColour(colour)));
  dc_.Clear();
}

void WxSchematicCanvas::SetPen(Colorref colour, int width) {
  dc_.SetPen(wxPen(ToWxColour(colour), std::max(width, 1)));
}

void WxSchematicCanvas::Line(const DevicePoint& from, const DevicePoint& to) {
  dc_.DrawLine(from.x, from.y, to.x, to.y);
}

}  // namespace galv::ui
