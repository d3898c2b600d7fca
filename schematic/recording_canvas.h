#pragma once
// A canvas that records what is drawn on it, for the tests of the drawing: each primitive with
// its device coordinates and the pen in force.
#include <vector>

#include "schematic/schematic_canvas.h"

namespace galv {

class RecordingCanvas : public ISchematicCanvas {
 public:
  explicit RecordingCanvas(const DeviceRect& bounds) : bounds_(bounds) {}

  struct Pen {
    Colorref colour = 0;
    int width = 0;
  };
  struct RecordedLine {
    DevicePoint from, to;
    Pen pen;
  };

  DeviceRect Bounds() const override { return bounds_; }
  void Clear(Colorref colour) override { clears.push_back(colour); }
  void SetPen(Colorref colour, int width) override { pen_ = {colour, width}; }
  void Line(const DevicePoint& from, const DevicePoint& to) override {
    lines.push_back({from, to, pen_});
  }

  std::vector<Colorref> clears;
  std::vector<RecordedLine> lines;

 private:
  DeviceRect bounds_;
  Pen pen_;
};

}  // namespace galv
