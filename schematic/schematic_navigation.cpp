// The schematic view's window onto the world: scrolling, zooming, the axis views and the
// projection, the gridlines a zoom leaves too dense, and the pointer's coordinates.
#include "schematic/schematic_navigation.h"

#include <algorithm>

#include "document/model_document.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/model_extents.h"
#include "schematic/schematic_strings.h"
#include "schematic/schematic_view.h"

namespace galv {

void SchematicNavigation::UpdateScrollBars() {
  if (view_.window_ == nullptr) return;
  const SchematicGeometry::ScrollBars thumbs = view_.geometry_.Thumbs();
  view_.window_->SetScrollThumbs(thumbs.horizontal, thumbs.vertical);
}

void SchematicNavigation::OnScroll(bool vertical, SchematicGeometry::ScrollRequest request,
                                   int thumb) {
  if (!view_.geometry_.Scroll(vertical, request, thumb)) return;
  UpdateScrollBars();
  view_.Scrolled();
}

void SchematicNavigation::OnMouseWheel(int rotation, const ModifierKeys& keys) {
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

void SchematicNavigation::AfterZoom() {
  view_.geometry_.FitViewport(view_.clientWidth_, view_.clientHeight_);
  UpdateScrollBars();
  view_.Redraw();
}

void SchematicNavigation::OnZoomIn() {
  if (view_.geometry_.ZoomIn(Host().GetModifierKeys().shift)) AfterZoom();
}

void SchematicNavigation::OnZoomOut() {
  if (!view_.geometry_.ZoomOut(Host().GetModifierKeys().shift)) return;
  if (!view_.geometry_.Mode3d()) ThinGridlines();
  AfterZoom();
}

void SchematicNavigation::FitToNetwork(SchematicGeometry& geometry) const {
  geometry.BeginZoomReset();
  if (geometry.CurrentSlot() == ViewSlot::Projection) {
    geometry.FitCurrentSlot(ProjectedNetworkExtents());
  } else {
    const ModelExtents shown = ComputeModelExtents(view_.branches_, view_.junctions_,
                                                   view_.settings_.groupMode, view_.activeGroup_);
    geometry.FitViewToModel(shown.minimum, shown.maximum);
  }
}

void SchematicNavigation::OnZoomReset() {
  FitToNetwork(view_.geometry_);
  if (view_.geometry_.CurrentSlot() != ViewSlot::Projection) ThinGridlines();
  AfterZoom();
}

void SchematicNavigation::OnZoomPrevious() {
  if (view_.geometry_.ZoomPrevious()) AfterZoom();
}

bool SchematicNavigation::ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                     std::int64_t y2) {
  if (!view_.geometry_.ZoomToRect(x1, y1, x2, y2)) return false;
  AfterZoom();
  return true;
}

void SchematicNavigation::SetAxisView(int axisView) {
  bool changed = false;
  if (axisView != view_.geometry_.AxisView()) {
    view_.geometry_.SetAxisView(axisView);
    view_.doc_.SetMiscInt(schematic_settings::kAxisView, axisView, true);
    changed = true;
  }
  if (view_.geometry_.Mode3d()) {
    view_.geometry_.SetMode3d(false);
    view_.doc_.SetMiscInt(schematic_settings::kMode3d, 0, true);
    if (view_.editMode_ == EditModeRotate) view_.editMode_ = EditModeSelect;
    changed = true;
  }
  if (!changed) return;
  view_.InvalidateLayout();
  AfterZoom();
}

void SchematicNavigation::OnToggle3dMode() {
  if (view_.geometry_.Mode3d()) return;
  view_.geometry_.SetMode3d(true);
  view_.doc_.SetMiscInt(schematic_settings::kMode3d, 1, true);
  if (view_.editMode_ != EditModeZoomWindow) view_.editMode_ = EditModeRotate;
  view_.InvalidateLayout();
  AfterZoom();
}

void SchematicNavigation::RotateProjection(int step) {
  galv::RotateProjection(view_.angles_, step);
  view_.doc_.SetMiscString(schematic_settings::kAngleX, FormatFixed(view_.angles_.angleX, 6), true);
  view_.doc_.SetMiscString(schematic_settings::kAngleY, FormatFixed(view_.angles_.angleY, 6), true);
  view_.InvalidateLayout();
  view_.Repaint();
}

void SchematicNavigation::ThinGridlines() {
  const LogicalPoint extent = view_.geometry_.Current().extent;
  struct Grid {
    int* shown;
    int* spacing;
    const char* showItem;
    const char* spacingItem;
  };
  Grid x{&view_.settings_.showXGridlines, &view_.settings_.xGridSpacing, "ShowXGridlines",
         "XGridSpacing"};
  Grid y{&view_.settings_.showYGridlines, &view_.settings_.yGridSpacing, "ShowYGridlines",
         "YGridSpacing"};
  Grid z{&view_.settings_.showZGridlines, &view_.settings_.zGridSpacing, "ShowZGridlines",
         "ZGridSpacing"};
  // The grid of the world axis across the drawing, then of the axis up it.
  const bool cross = view_.geometry_.AxisView() == AxisCross;
  const bool plan = view_.geometry_.AxisView() != AxisLong && !cross;
  const Grid& across = cross ? y : x;
  const Grid& up = plan ? y : z;
  auto thin = [&](const Grid& grid, std::int64_t against, unsigned question) {
    // A spacing that is not positive cannot be spaced out (the grid dialog keeps it positive).
    if (*grid.shown == 0 || *grid.spacing <= 0 || against <= 0) return;
    if (static_cast<double>(*grid.spacing) / against >= 0.05) return;
    if (Host().MessageBox(LoadResString(question), MB_YESNO | MB_ICONQUESTION, question) == IDYES) {
      while (static_cast<double>(*grid.spacing) / against < 0.05) *grid.spacing *= 2;
      view_.doc_.SetMiscInt(grid.spacingItem, *grid.spacing, true);
    } else {
      *grid.shown = 0;
      view_.doc_.SetMiscInt(grid.showItem, 0, true);
    }
  };
  thin(across, extent.y, IDS_THIN_ACROSS_GRID);
  thin(up, extent.x, IDS_THIN_UP_GRID);
}

std::string SchematicNavigation::CoordinatesText(const DevicePoint& point) const {
  const WorldPoint world = view_.Transform().ToWorld(point.x, point.y);
  const int a = static_cast<int>(world.x), b = static_cast<int>(world.y);
  switch (view_.geometry_.AxisView()) {
    case AxisLong: return StringPrintf("x = %d, z = %d", a, b);
    case AxisCross: return StringPrintf("y = %d, z = %d", a, b);
    default: return StringPrintf("x = %d, y = %d", a, b);
  }
}

void SchematicNavigation::ShowCoordinates(const DevicePoint& point) {
  Host().SetStatusText(CoordinatesText(point));
}

Matrix4 SchematicNavigation::CurrentProjection() const {
  const bool live = view_.geometry_.Mode3d() && view_.rotateActive;
  return BuildProjection(view_.geometry_.Network(),
                         live ? view_.angles_.liveX : view_.angles_.angleX,
                         live ? view_.angles_.liveY : view_.angles_.angleY);
}

ProjectedExtents SchematicNavigation::ProjectedNetworkExtents() const {
  const Matrix4 m = CurrentProjection();
  std::int64_t minX = std::numeric_limits<std::int64_t>::max(), minY = minX;
  std::int64_t maxX = std::numeric_limits<std::int64_t>::min(), maxY = maxX;
  for (const auto& [number, junction] : view_.junctions_) {
    const std::optional<ProjectedPoint> p = ProjectJunction(junction.data, m);
    if (!p) continue;
    minX = std::min(minX, p->x);
    maxX = std::max(maxX, p->x);
    minY = std::min(minY, p->y);
    maxY = std::max(maxY, p->y);
  }
  if (minX > maxX) minX = maxX = minY = maxY = 0;
  ProjectedExtents projected;
  projected.minX = minX;
  projected.minY = minY;
  projected.sizeX = std::max<std::int64_t>(static_cast<std::int64_t>((maxX - minX) * 1.25), 100);
  projected.sizeY = std::max<std::int64_t>(static_cast<std::int64_t>((maxY - minY) * 1.25), 100);
  return projected;
}

}  // namespace galv
