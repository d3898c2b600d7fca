// The schematic view's window onto the world: scrolling, zooming, the axis views and the
// projection, the gridlines a zoom leaves too dense, and the pointer's coordinates.
#include "schematic/schematic_navigation.h"

#include <algorithm>

#include "document/model_document.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/model_extents.h"
#include "schematic/schematic_strings.h"
#include "schematic/schematic_view_context.h"

namespace galv {

void SchematicNavigation::UpdateScrollBars() {
  if (ctx_.window == nullptr) return;
  const SchematicGeometry::ScrollBars thumbs = ctx_.geometry.Thumbs();
  ctx_.window->SetScrollThumbs(thumbs.horizontal, thumbs.vertical);
}

void SchematicNavigation::OnScroll(bool vertical, SchematicGeometry::ScrollRequest request,
                                   int thumb) {
  if (!ctx_.geometry.Scroll(vertical, request, thumb)) return;
  UpdateScrollBars();
  ctx_.view.Scrolled();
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
  ctx_.geometry.FitViewport(ctx_.modes.clientWidth, ctx_.modes.clientHeight);
  UpdateScrollBars();
  ctx_.view.Redraw();
}

void SchematicNavigation::OnZoomIn() {
  if (ctx_.geometry.ZoomIn(Host().GetModifierKeys().shift)) AfterZoom();
}

void SchematicNavigation::OnZoomOut() {
  if (!ctx_.geometry.ZoomOut(Host().GetModifierKeys().shift)) return;
  if (!ctx_.geometry.Mode3d()) ThinGridlines();
  AfterZoom();
}

void SchematicNavigation::FitToNetwork(SchematicGeometry& geometry) const {
  geometry.BeginZoomReset();
  if (geometry.CurrentSlot() == ViewSlot::Projection) {
    geometry.FitCurrentSlot(ProjectedNetworkExtents());
  } else {
    const ModelExtents shown = ComputeModelExtents(ctx_.branches, ctx_.junctions,
                                                   ctx_.settings.groupMode, ctx_.modes.activeGroup);
    geometry.FitViewToModel(shown.minimum, shown.maximum);
  }
}

void SchematicNavigation::OnZoomReset() {
  FitToNetwork(ctx_.geometry);
  if (ctx_.geometry.CurrentSlot() != ViewSlot::Projection) ThinGridlines();
  AfterZoom();
}

void SchematicNavigation::OnZoomPrevious() {
  if (ctx_.geometry.ZoomPrevious()) AfterZoom();
}

bool SchematicNavigation::ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                     std::int64_t y2) {
  if (!ctx_.geometry.ZoomToRect(x1, y1, x2, y2)) return false;
  AfterZoom();
  return true;
}

void SchematicNavigation::SetAxisView(int axisView) {
  bool changed = false;
  if (axisView != ctx_.geometry.AxisView()) {
    ctx_.geometry.SetAxisView(axisView);
    ctx_.doc.SetMiscInt(schematic_settings::kAxisView, axisView, true);
    changed = true;
  }
  if (ctx_.geometry.Mode3d()) {
    ctx_.geometry.SetMode3d(false);
    ctx_.doc.SetMiscInt(schematic_settings::kMode3d, 0, true);
    if (ctx_.modes.editMode == EditModeRotate) ctx_.modes.editMode = EditModeSelect;
    changed = true;
  }
  if (!changed) return;
  ctx_.view.InvalidateLayout();
  AfterZoom();
}

void SchematicNavigation::OnToggle3dMode() {
  if (ctx_.geometry.Mode3d()) return;
  ctx_.geometry.SetMode3d(true);
  ctx_.doc.SetMiscInt(schematic_settings::kMode3d, 1, true);
  if (ctx_.modes.editMode != EditModeZoomWindow) ctx_.modes.editMode = EditModeRotate;
  ctx_.view.InvalidateLayout();
  AfterZoom();
}

void SchematicNavigation::RotateProjection(int step) {
  galv::RotateProjection(ctx_.angles, step);
  ctx_.doc.SetMiscString(schematic_settings::kAngleX, FormatFixed(ctx_.angles.angleX, 6), true);
  ctx_.doc.SetMiscString(schematic_settings::kAngleY, FormatFixed(ctx_.angles.angleY, 6), true);
  ctx_.view.InvalidateLayout();
  ctx_.view.Repaint();
}

void SchematicNavigation::ThinGridlines() {
  const LogicalPoint extent = ctx_.geometry.Current().extent;
  struct Grid {
    int* shown;
    int* spacing;
    const char* showItem;
    const char* spacingItem;
  };
  Grid x{&ctx_.settings.showXGridlines, &ctx_.settings.xGridSpacing, "ShowXGridlines",
         "XGridSpacing"};
  Grid y{&ctx_.settings.showYGridlines, &ctx_.settings.yGridSpacing, "ShowYGridlines",
         "YGridSpacing"};
  Grid z{&ctx_.settings.showZGridlines, &ctx_.settings.zGridSpacing, "ShowZGridlines",
         "ZGridSpacing"};
  // The grid of the world axis across the drawing, then of the axis up it.
  const bool cross = ctx_.geometry.AxisView() == AxisCross;
  const bool plan = ctx_.geometry.AxisView() != AxisLong && !cross;
  const Grid& across = cross ? y : x;
  const Grid& up = plan ? y : z;
  auto thin = [&](const Grid& grid, std::int64_t against, unsigned question) {
    // A spacing that is not positive cannot be spaced out (the grid dialog keeps it positive).
    if (*grid.shown == 0 || *grid.spacing <= 0 || against <= 0) return;
    if (static_cast<double>(*grid.spacing) / against >= 0.05) return;
    if (Host().MessageBox(LoadResString(question), MB_YESNO | MB_ICONQUESTION, question) == IDYES) {
      while (static_cast<double>(*grid.spacing) / against < 0.05) *grid.spacing *= 2;
      ctx_.doc.SetMiscInt(grid.spacingItem, *grid.spacing, true);
    } else {
      *grid.shown = 0;
      ctx_.doc.SetMiscInt(grid.showItem, 0, true);
    }
  };
  thin(across, extent.y, IDS_THIN_ACROSS_GRID);
  thin(up, extent.x, IDS_THIN_UP_GRID);
}

std::string SchematicNavigation::CoordinatesText(const DevicePoint& point) const {
  const WorldPoint world = ctx_.view.Transform().ToWorld(point.x, point.y);
  const int a = static_cast<int>(world.x), b = static_cast<int>(world.y);
  switch (ctx_.geometry.AxisView()) {
    case AxisLong: return StringPrintf("x = %d, z = %d", a, b);
    case AxisCross: return StringPrintf("y = %d, z = %d", a, b);
    default: return StringPrintf("x = %d, y = %d", a, b);
  }
}

void SchematicNavigation::ShowCoordinates(const DevicePoint& point) {
  Host().SetStatusText(CoordinatesText(point));
}

Matrix4 SchematicNavigation::CurrentProjection() const {
  const bool live = ctx_.geometry.Mode3d() && ctx_.marks.rotateActive;
  return BuildProjection(ctx_.geometry.Network(), live ? ctx_.angles.liveX : ctx_.angles.angleX,
                         live ? ctx_.angles.liveY : ctx_.angles.angleY);
}

ProjectedExtents SchematicNavigation::ProjectedNetworkExtents() const {
  const Matrix4 m = CurrentProjection();
  std::int64_t minX = std::numeric_limits<std::int64_t>::max(), minY = minX;
  std::int64_t maxX = std::numeric_limits<std::int64_t>::min(), maxY = maxX;
  for (const auto& [number, junction] : ctx_.junctions) {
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
