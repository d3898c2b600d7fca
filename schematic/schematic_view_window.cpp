// The schematic view: the window onto the world, scrolling, zooming, the axis views and the
// projection, the gridlines a zoom leaves too dense, and the pointer's coordinates.
#include <algorithm>

#include "document/galvwin_doc.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/model_extents.h"
#include "schematic/schematic_strings.h"
#include "schematic/schematic_view.h"

namespace galv {

void CSchematicView::OnClientResized(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  geometry_.FitViewport(width, height);
  UpdateScrollBars();
}

WorldTransform CSchematicView::Transform() const {
  const SlotGeometry& slot = geometry_.Current();
  const DeviceRect client{0, 0, std::max(clientWidth_, 1), std::max(clientHeight_, 1)};
  return WorldTransform(static_cast<double>(slot.origin.x), static_cast<double>(slot.origin.y),
                        static_cast<double>(slot.screenExtent.x),
                        static_cast<double>(slot.screenExtent.y), client);
}

void CSchematicView::UpdateScrollBars() {
  if (window_ == nullptr) return;
  const SchematicGeometry::ScrollBars thumbs = geometry_.Thumbs();
  window_->SetScrollThumbs(thumbs.horizontal, thumbs.vertical);
}

void CSchematicView::OnScroll(bool vertical, SchematicGeometry::ScrollRequest request, int thumb) {
  if (!geometry_.Scroll(vertical, request, thumb)) return;
  UpdateScrollBars();
  Scrolled();
}

void CSchematicView::OnMouseWheel(int rotation, const ModifierKeys& keys) {
  using Request = SchematicGeometry::ScrollRequest;
  const bool away = rotation > 0;
  if (keys.ctrl)
    OnScroll(false, away ? Request::LineUp : Request::LineDown);
  else if (keys.shift)
    OnScroll(true, away ? Request::LineUp : Request::LineDown);
  else if (away)
    OnZoomIn();
  else
    OnZoomOut();
}

void CSchematicView::AfterZoom() {
  geometry_.FitViewport(clientWidth_, clientHeight_);
  UpdateScrollBars();
  Redraw();
}

void CSchematicView::OnZoomIn() {
  if (geometry_.ZoomIn(Host().GetModifierKeys().shift)) AfterZoom();
}

void CSchematicView::OnZoomOut() {
  if (!geometry_.ZoomOut(Host().GetModifierKeys().shift)) return;
  if (!geometry_.Mode3d()) ThinGridlines();
  AfterZoom();
}

void CSchematicView::FitToNetwork(SchematicGeometry& geometry) const {
  geometry.BeginZoomReset();
  if (geometry.CurrentSlot() == ViewSlot::Projection) {
    geometry.FitCurrentSlot(ProjectedNetworkExtents());
  } else {
    const ModelExtents shown =
        ComputeModelExtents(branches_, junctions_, settings_.groupMode, activeGroup_);
    geometry.FitViewToModel(shown.minimum, shown.maximum);
  }
}

void CSchematicView::OnZoomReset() {
  FitToNetwork(geometry_);
  if (geometry_.CurrentSlot() != ViewSlot::Projection) ThinGridlines();
  AfterZoom();
}

void CSchematicView::OnZoomPrevious() {
  if (geometry_.ZoomPrevious()) AfterZoom();
}

bool CSchematicView::ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                std::int64_t y2) {
  if (!geometry_.ZoomToRect(x1, y1, x2, y2)) return false;
  AfterZoom();
  return true;
}

void CSchematicView::SetAxisView(int axisView) {
  bool changed = false;
  if (axisView != geometry_.AxisView()) {
    geometry_.SetAxisView(axisView);
    doc_.SetMiscInt(schematic_settings::kAxisView, axisView, true);
    changed = true;
  }
  if (geometry_.Mode3d()) {
    geometry_.SetMode3d(false);
    doc_.SetMiscInt(schematic_settings::kMode3d, 0, true);
    if (editMode_ == EditModeRotate) editMode_ = EditModeSelect;
    changed = true;
  }
  if (!changed) return;
  InvalidateLayout();
  AfterZoom();
}

void CSchematicView::OnToggle3dMode() {
  if (geometry_.Mode3d()) return;
  geometry_.SetMode3d(true);
  doc_.SetMiscInt(schematic_settings::kMode3d, 1, true);
  if (editMode_ != EditModeZoomWindow) editMode_ = EditModeRotate;
  InvalidateLayout();
  AfterZoom();
}

void CSchematicView::RotateProjection(int step) {
  galv::RotateProjection(angles_, step);
  doc_.SetMiscString(schematic_settings::kAngleX, FormatFixed(angles_.angleX, 6), true);
  doc_.SetMiscString(schematic_settings::kAngleY, FormatFixed(angles_.angleY, 6), true);
  InvalidateLayout();
  Repaint();
}

void CSchematicView::ThinGridlines() {
  const LogicalPoint extent = geometry_.Current().extent;
  struct Grid {
    int* shown;
    int* spacing;
    const char* showItem;
    const char* spacingItem;
  };
  Grid x{&settings_.showXGridlines, &settings_.xGridSpacing, "ShowXGridlines", "XGridSpacing"};
  Grid y{&settings_.showYGridlines, &settings_.yGridSpacing, "ShowYGridlines", "YGridSpacing"};
  Grid z{&settings_.showZGridlines, &settings_.zGridSpacing, "ShowZGridlines", "ZGridSpacing"};
  // The grid of the world axis across the drawing, then of the axis up it.
  const bool cross = geometry_.AxisView() == AxisCross;
  const bool plan = geometry_.AxisView() != AxisLong && !cross;
  const Grid& across = cross ? y : x;
  const Grid& up = plan ? y : z;
  auto thin = [&](const Grid& grid, std::int64_t against, unsigned question) {
    // A spacing that is not positive cannot be spaced out (the grid dialog keeps it positive).
    if (*grid.shown == 0 || *grid.spacing <= 0 || against <= 0) return;
    if (static_cast<double>(*grid.spacing) / against >= 0.05) return;
    if (Host().MessageBox(LoadResString(question), MB_YESNO | MB_ICONQUESTION, question) == IDYES) {
      while (static_cast<double>(*grid.spacing) / against < 0.05) *grid.spacing *= 2;
      doc_.SetMiscInt(grid.spacingItem, *grid.spacing, true);
    } else {
      *grid.shown = 0;
      doc_.SetMiscInt(grid.showItem, 0, true);
    }
  };
  thin(across, extent.y, IDS_THIN_ACROSS_GRID);
  thin(up, extent.x, IDS_THIN_UP_GRID);
}

std::string CSchematicView::CoordinatesText(const DevicePoint& point) const {
  const WorldPoint world = Transform().ToWorld(point.x, point.y);
  const int a = static_cast<int>(world.x), b = static_cast<int>(world.y);
  switch (geometry_.AxisView()) {
    case AxisLong: return StringPrintf("x = %d, z = %d", a, b);
    case AxisCross: return StringPrintf("y = %d, z = %d", a, b);
    default: return StringPrintf("x = %d, y = %d", a, b);
  }
}

void CSchematicView::ShowCoordinates(const DevicePoint& point) {
  Host().SetStatusText(CoordinatesText(point));
}

}  // namespace galv
