#pragma once
// The schematic's canvas on a wx device context: the window's backing bitmap, and later the
// printer's page.
#include <wx/dc.h>

#include "schematic/schematic_canvas.h"

namespace galv::ui {

wxColour ToWxColour(Colorref colour);

class WxSchematicCanvas : public ISchematicCanvas {
 public:
  WxSchematicCanvas(wxDC& dc, const DeviceRect& bounds) : dc_(dc), bounds_(bounds) {}

  DeviceRect Bounds() const override { return bounds_; }
  void Clear(Colorref colour) override;
  void SetPen(Colorref colour, int width) override;
  void Line(const DevicePoint& from, const DevicePoint& to) override;

 private:
  wxDC& dc_;
  DeviceRect bounds_;
};

}  // namespace galv::ui
