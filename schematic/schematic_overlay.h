#pragma once
// What moves over the schematic's drawing while the user drags (a rubber band, a rubber line,
// a dragged junction or label): drawn over the window's picture of the drawing each time the
// window shows, never into the picture itself, so that a frame of a drag costs one copy of
// the picture and the overlay, not a paint of the network. The window that shows the view
// draws the overlay its gestures hand it (schematic/ui/schematic_window.h).
#include "schematic/schematic_canvas.h"
#include "schematic/world_transform.h"

namespace galv {

class ISchematicOverlay {
 public:
  virtual ~ISchematicOverlay() = default;
  // Draws onto the window's canvas; transform: the window's mapping of the world.
  virtual void DrawOverlay(ISchematicCanvas& canvas, const WorldTransform& transform) = 0;
};

// A rectangle between two device points (a rubber band), dotted in a colour that stands out
// from the background.
class BandOverlay : public ISchematicOverlay {
 public:
  void SetBand(const DevicePoint& from, const DevicePoint& to, Colorref colour) {
    from_ = from;
    to_ = to;
    colour_ = colour;
  }
  void DrawOverlay(ISchematicCanvas& canvas, const WorldTransform&) override {
    canvas.SetPen(colour_, 1, PenStyle::Dot);
    canvas.Polyline({from_, {to_.x, from_.y}, to_, {from_.x, to_.y}, from_});
  }

 private:
  DevicePoint from_, to_;
  Colorref colour_ = 0;
};

}  // namespace galv
