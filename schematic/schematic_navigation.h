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
#include "networkviews/network_records.h"
#include "schematic/projection.h"
#include "schematic/schematic_canvas.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_view_marks.h"
#include "schematic/view_geometry.h"
#include "schematic/world_transform.h"

namespace galv {

class ModelDocument;
class ISchematicWindow;

// What the navigation reads of the view and may change in it.
class ISchematicNavigationContext {
 public:
  // The document's face (the settings it stores) and the window (null: none) with its scroll
  // bars and status text.
  virtual ModelDocument& Doc() = 0;
  virtual ISchematicWindow* Window() = 0;
  // Reads the records shown, the marks (a rotation under way) and the modes (the client area,
  // the active group, the edit mode).
  virtual const BranchRecordMap& Branches() const = 0;
  virtual const JunctionRecordMap& Junctions() const = 0;
  virtual const SchematicViewMarks& Marks() const = 0;
  virtual const SchematicViewModes& Modes() const = 0;
  // The geometry of the slots, the projection's angles and the gridlines' settings: read, and
  // changed by the commands that move the window.
  virtual const SchematicGeometry& Geometry() const = 0;
  virtual SchematicGeometry& ChangeGeometry() = 0;
  virtual const ProjectionAngles& Angles() const = 0;
  virtual ProjectionAngles& ChangeAngles() = 0;
  virtual const SchematicSettings& Settings() const = 0;
  virtual SchematicSettings& ChangeSettings() = 0;
  // The edit mode set (3-D mode's rotation, or select on leaving it).
  virtual void SetEditMode(int mode) = 0;
  // The mapping of the current slot onto the client area.
  virtual WorldTransform Transform() const = 0;
  // The layout made again when next needed; the picture drawn again (with its values
  // formatted again, as it is, or moved at the same scale).
  virtual void InvalidateLayout() = 0;
  virtual void Repaint() = 0;
  virtual void Redraw() = 0;
  virtual void Scrolled() = 0;

 protected:
  ~ISchematicNavigationContext() = default;
};

class SchematicNavigation {
 public:
  explicit SchematicNavigation(ISchematicNavigationContext& view) : view_(view) {}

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
  ISchematicNavigationContext& view_;
};

}  // namespace galv
