#pragma once
// The schematic view's window onto the world: scrolling, zooming, the axis views and the
// projection, the gridlines a zoom leaves too dense, and the pointer's coordinates. The
// geometry of each view slot is the view's (view_geometry.h); this moves it and writes what
// changed to the model's settings.
//
// Cases: tests/schematic/schematic_view_commands_test.cpp, schematic_view_open_test.cpp.
#include <cstdint>
#include <string>

#include "platform/host/host.h"
#include "schematic/projection.h"
#include "schematic/schematic_canvas.h"
#include "schematic/view_geometry.h"

namespace galv {

struct SchematicViewContext;

class SchematicNavigation {
 public:
  explicit SchematicNavigation(const SchematicViewContext& context) : ctx_(context) {}

  // The window's scroll bars set to the current slot's window.
  void UpdateScrollBars();
  void OnScroll(bool vertical, SchematicGeometry::ScrollRequest request, int thumb = 0);
  // A wheel turn (rotation above 0: away from the user) with the keys held.
  void OnMouseWheel(int rotation, const ModifierKeys& keys);
  void OnZoomIn();
  void OnZoomOut();
  void OnZoomReset();
  void OnZoomPrevious();
  // The window to a world rectangle (the zoom-window gesture); false when it is too small.
  bool ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  // The axis view (0 plan, -1 long section, -2 cross section), leaving 3-D mode.
  void SetAxisView(int axisView);
  void OnToggle3dMode();
  void RotateProjection(int step);
  // After zooming out and zooming to the network: gridlines too close together are spaced out
  // or hidden, as the user answers.
  void ThinGridlines();
  // "x = %d, y = %d" (and its section twins) of a client point; shown in the status bar.
  std::string CoordinatesText(const DevicePoint& point) const;
  void ShowCoordinates(const DevicePoint& point);
  // Fits the geometry's current slot to the network shown (the zoom to the network).
  void FitToNetwork(SchematicGeometry& geometry) const;
  // The projection of 3-D mode (with the live angles while a rotation drags), and the
  // projected network's extents under it (and the fit of the projection slot).
  Matrix4 CurrentProjection() const;
  ProjectedExtents ProjectedNetworkExtents() const;
  // Zoom commands (and the zoom-window gesture) end here: scroll bars and a repaint.
  void AfterZoom();

 private:
  const SchematicViewContext& ctx_;
};

}  // namespace galv
