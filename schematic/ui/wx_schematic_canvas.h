#pragma once
// The schematic's canvas on a wx device context: the window's backing bitmap, its overlay, the
// printer's page and the print preview. Pens, brushes and the font are set on the device
// context only when they change. Lines and figures are drawn without smoothing, as crisp as
// the drawing's pens of whole pixels; texts are smoothed. On the screen texts come from a
// cache of turned text bitmaps (text_bitmap_cache.h); on paper they are drawn as text.
//
// Cases: tests/ui/schematic_drawing_test.cpp.
#include <optional>
#include <string>
#include <vector>

#include <wx/dc.h>

#include "schematic/schematic_canvas.h"
#include "schematic/schematic_labels.h"

namespace galv::ui {

class TextBitmapCache;

wxColour ToWxColour(Colorref colour);

class WxSchematicCanvas : public ISchematicCanvas, public ITextMeasure {
 public:
  // texts: the window's cache of turned texts; null draws every text as text.
  WxSchematicCanvas(wxDC& dc, const DeviceRect& bounds, const CanvasDevice& device,
                    TextBitmapCache* texts = nullptr);

  DeviceRect Bounds() const override { return bounds_; }
  CanvasDevice Device() const override { return device_; }
  void Clear(Colorref colour) override;
  void SetPen(Colorref colour, int width, PenStyle style) override;
  void SetNoPen() override;
  void SetBrush(Colorref colour) override;
  void SetNoBrush() override;
  void SetFont(const CanvasFont& font) override;
  void SetTextColour(Colorref colour) override { textColour_ = colour; }
  void Line(const DevicePoint& from, const DevicePoint& to) override;
  void Polyline(const std::vector<DevicePoint>& points) override;
  void Polygon(const std::vector<DevicePoint>& points) override;
  void Rectangle(const DeviceRect& rect) override;
  void Ellipse(const DeviceRect& rect) override;
  void Text(const DevicePoint& at, const std::string& text, unsigned align) override;
  DevicePoint TextExtent(const std::string& text) override;
  void SetClip(const DeviceRect& rect) override;
  void ClearClip() override;

  // ITextMeasure: a text's extent in a label font at a pixel height.
  DevicePoint TextExtent(const std::string& text, const LogFont& font, int pixelHeight) override;

 private:
  const wxFont& FontOf(const CanvasFont& font);

  wxDC& dc_;
  DeviceRect bounds_;
  CanvasDevice device_;
  TextBitmapCache* texts_;
  struct PenState {
    Colorref colour;
    int width;
    PenStyle style;
    bool operator==(const PenState&) const = default;
  };
  std::optional<PenState> pen_;
  bool penSet_ = false;
  std::optional<Colorref> brush_;
  bool brushSet_ = false;
  CanvasFont font_;
  bool fontSet_ = false;
  wxFont ownFont_;  // without a cache
  Colorref textColour_ = 0;
};

}  // namespace galv::ui
