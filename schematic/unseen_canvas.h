#pragma once
// A canvas that draws nothing: a paint run over it does every read of the model the picture
// needs (a print reads its page this way before the printer asks for it). Texts measure as the
// recording canvas measures them.
#include <string>
#include <vector>

#include "schematic/recording_canvas.h"
#include "schematic/schematic_canvas.h"

namespace galv {

class UnseenCanvas final : public ISchematicCanvas {
 public:
  UnseenCanvas(const DeviceRect& bounds, const CanvasDevice& device)
      : bounds_(bounds), device_(device) {}

  DeviceRect Bounds() const override { return bounds_; }
  CanvasDevice Device() const override { return device_; }
  void Clear(Colorref) override {}
  void SetPen(Colorref, int, PenStyle) override {}
  void SetNoPen() override {}
  bool CurrentPen(Colorref&, int&, PenStyle&) const override { return false; }
  void SetBrush(Colorref) override {}
  void SetNoBrush() override {}
  void SetFont(const CanvasFont& font) override { pixelHeight_ = font.pixelHeight; }
  void SetTextColour(Colorref) override {}
  void Line(const DevicePoint&, const DevicePoint&) override {}
  void Polyline(const std::vector<DevicePoint>&) override {}
  void Polygon(const std::vector<DevicePoint>&) override {}
  void Rectangle(const DeviceRect&) override {}
  void Ellipse(const DeviceRect&) override {}
  void Text(const DevicePoint&, const std::string&, unsigned) override {}
  DevicePoint TextExtent(const std::string& text) override {
    return RecordingCanvas::Extent(text, pixelHeight_);
  }
  void SetClip(const DeviceRect&) override {}
  void ClearClip() override {}

 private:
  DeviceRect bounds_;
  CanvasDevice device_;
  int pixelHeight_ = CanvasFont().pixelHeight;
};

}  // namespace galv
