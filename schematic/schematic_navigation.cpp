// The schematic view's window onto the world: scrolling, zooming, the axis views and the
// projection, the gridlines a zoom leaves too dense, and the pointer's coordinates.
#include "schematic/schematic_navigation.h"

#include <algorithm>

#include "document/model_document.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/model_extents.h"
#include "schematic/schematic_strings.h"
#include "schematic/schematic_window_host.h"

namespace galv {

// Commands change the view's geometry through ChangeGeometry and write changed settings to the
// model. Zooms, axis changes and entering 3-D mode finish in AfterZoom, while scrolling and
// turning the projection end in lighter redraws of their own. Geometry calls that report no change
// stop the command before anything is drawn. Where the axis view or 3-D mode changes, the layout
// is invalidated before AfterZoom so that the redraw works from a fresh one.
void SchematicNavigation::UpdateScrollBars() {
  if (view_.Window() == nullptr) return;
  const SchematicGeometry::ScrollBars thumbs = view_.Geometry().Thumbs();
  view_.Window()->SetScrollThumbs(thumbs.horizontal, thumbs.vertical);
}

void SchematicNavigation::OnScroll(bool vertical, SchematicGeometry::ScrollRequest request,
                                   int thumb) {
  if (!view_.ChangeGeometry().Scroll(vertical, request, thumb)) return;
  UpdateScrollBars();
  view_.Scrolled();
}

void SchematicNavigation::OnMouseWheel(int rotation, const ModifierKeys& keys) {
  using Request = SchematicGeometry::ScrollRequest;
  // A rotation of zero counts as a turn towards the user, so it scrolls down or zooms out.
  const bool away = rotation > 0;
  // Ctrl is tested before Shift, so with both held the wheel scrolls sideways; it zooms only when
  // keys has neither.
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
  // The viewport is fitted first because the scroll thumbs and the redraw both read the geometry
  // it leaves.
  view_.ChangeGeometry().FitViewport(view_.Modes().clientWidth, view_.Modes().clientHeight);
  UpdateScrollBars();
  view_.Redraw();
}

void SchematicNavigation::OnZoomIn() {
  if (view_.ChangeGeometry().ZoomIn(Host().GetModifierKeys().shift)) AfterZoom();
}

void SchematicNavigation::OnZoomOut() {
  if (!view_.ChangeGeometry().ZoomOut(Host().GetModifierKeys().shift)) return;
  // Thinning comes after the zoom, whose new extent it measures, and before AfterZoom, so the
  // redraw already has the new spacing. 3-D mode paints no gridlines, so nothing is asked there.
  if (!view_.Geometry().Mode3d()) ThinGridlines();
  AfterZoom();
}

void SchematicNavigation::FitToNetwork(SchematicGeometry& geometry) const {
  geometry.BeginZoomReset();
  // The slot is that of the geometry passed in, but the projected extents come from the view's own
  // geometry and angles. They cover every junction that projects, whereas the other slots are
  // fitted with the group mode and active group taken into account.
  if (geometry.CurrentSlot() == ViewSlot::Projection) {
    geometry.FitCurrentSlot(ProjectedNetworkExtents());
  } else {
    const ModelExtents shown = ComputeModelExtents(
        view_.Branches(), view_.Junctions(), view_.Settings().groupMode, view_.Modes().activeGroup);
    geometry.FitViewToModel(shown.minimum, shown.maximum);
  }
}

void SchematicNavigation::OnZoomReset() {
  FitToNetwork(view_.ChangeGeometry());
  if (view_.Geometry().CurrentSlot() != ViewSlot::Projection) ThinGridlines();
  AfterZoom();
}

void SchematicNavigation::OnZoomPrevious() {
  if (view_.ChangeGeometry().ZoomPrevious()) AfterZoom();
}

bool SchematicNavigation::ZoomToRect(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                     std::int64_t y2) {
  if (!view_.ChangeGeometry().ZoomToRect(x1, y1, x2, y2)) return false;
  AfterZoom();
  return true;
}

void SchematicNavigation::SetAxisView(int axisView) {
  // The axis view and 3-D mode are checked separately: asking for the axis view already set still
  // leaves 3-D mode, and only when neither changes is nothing redrawn.
  bool changed = false;
  if (axisView != view_.Geometry().AxisView()) {
    view_.ChangeGeometry().SetAxisView(axisView);
    view_.Doc().SetMiscInt(schematic_settings::kAxisView, axisView, true);
    changed = true;
  }
  if (view_.Geometry().Mode3d()) {
    view_.ChangeGeometry().SetMode3d(false);
    view_.Doc().SetMiscInt(schematic_settings::kMode3d, 0, true);
    // Only the rotate mode is replaced; any other edit mode survives leaving 3-D.
    if (view_.Modes().editMode == EditModeRotate) view_.SetEditMode(EditModeSelect);
    changed = true;
  }
  if (!changed) return;
  view_.InvalidateLayout();
  AfterZoom();
}

void SchematicNavigation::OnToggle3dMode() {
  if (view_.Geometry().Mode3d()) return;
  view_.ChangeGeometry().SetMode3d(true);
  view_.Doc().SetMiscInt(schematic_settings::kMode3d, 1, true);
  // A zoom-window gesture mode is kept on entering 3-D; every other mode gives way to rotation.
  if (view_.Modes().editMode != EditModeZoomWindow) view_.SetEditMode(EditModeRotate);
  view_.InvalidateLayout();
  AfterZoom();
}

void SchematicNavigation::RotateProjection(int step) {
  // The qualification is needed: unqualified, the name would find this member, which hides the
  // free function.
  galv::RotateProjection(view_.ChangeAngles(), step);
  view_.Doc().SetMiscString(schematic_settings::kAngleX, FormatFixed(view_.Angles().angleX, 6),
                            true);
  view_.Doc().SetMiscString(schematic_settings::kAngleY, FormatFixed(view_.Angles().angleY, 6),
                            true);
  view_.InvalidateLayout();
  view_.Repaint();
}

void SchematicNavigation::ThinGridlines() {
  const LogicalPoint extent = view_.Geometry().Current().extent;
  // Pointers into the live settings, so thinning changes the spacing or the shown flag in place.
  struct Grid {
    int* shown;
    int* spacing;
    const char* showItem;
    const char* spacingItem;
  };
  SchematicSettings& settings = view_.ChangeSettings();
  Grid x{&settings.showXGridlines, &settings.xGridSpacing, "ShowXGridlines", "XGridSpacing"};
  Grid y{&settings.showYGridlines, &settings.yGridSpacing, "ShowYGridlines", "YGridSpacing"};
  Grid z{&settings.showZGridlines, &settings.zGridSpacing, "ShowZGridlines", "ZGridSpacing"};
  // The grid of the world axis across the drawing, then of the axis up it.
  const bool cross = view_.Geometry().AxisView() == AxisCross;
  const bool plan = view_.Geometry().AxisView() != AxisLong && !cross;
  const Grid& across = cross ? y : x;
  const Grid& up = plan ? y : z;
  auto thin = [&](const Grid& grid, std::int64_t against, unsigned question) {
    // A spacing that is not positive cannot be spaced out (the grid dialog keeps it positive).
    if (*grid.shown == 0 || *grid.spacing <= 0 || against <= 0) return;
    // A grid is too dense when its spacing is under a twentieth of the extent. With spacing 100
    // and extent 3000 the ratio is 0.033; one doubling to 200 gives 0.067 and stops.
    if (static_cast<double>(*grid.spacing) / against >= 0.05) return;
    // Any answer but Yes hides the grid and leaves its spacing as it was.
    if (Host().MessageBox(LoadResString(question), MB_YESNO, question) == IDYES) {
      while (static_cast<double>(*grid.spacing) / against < 0.05) *grid.spacing *= 2;
      view_.Doc().SetMiscInt(grid.spacingItem, *grid.spacing, true);
    } else {
      *grid.shown = 0;
      view_.Doc().SetMiscInt(grid.showItem, 0, true);
    }
  };
  thin(across, extent.y, IDS_THIN_ACROSS_GRID);
  thin(up, extent.x, IDS_THIN_UP_GRID);
}

std::string SchematicNavigation::CoordinatesText(const DevicePoint& point) const {
  const WorldPoint world = view_.Transform().ToWorld(point.x, point.y);
  // The casts drop the fraction towards zero: 12.9 shows as 12 and -12.9 as -12.
  const int a = static_cast<int>(world.x), b = static_cast<int>(world.y);
  switch (view_.Geometry().AxisView()) {
    case AxisLong: return StringPrintf("x = %d, z = %d", a, b);
    case AxisCross: return StringPrintf("y = %d, z = %d", a, b);
    default: return StringPrintf("x = %d, y = %d", a, b);
  }
}

void SchematicNavigation::ShowCoordinates(const DevicePoint& point) {
  Host().SetStatusText(CoordinatesText(point));
}

Matrix4 SchematicNavigation::CurrentProjection() const {
  // The live angles count only during a rotation in 3-D mode; otherwise the settled angles are
  // used.
  const bool live = view_.Geometry().Mode3d() && view_.Marks().rotateActive;
  return BuildProjection(view_.Geometry().Network(),
                         live ? view_.Angles().liveX : view_.Angles().angleX,
                         live ? view_.Angles().liveY : view_.Angles().angleY);
}

ProjectedExtents SchematicNavigation::ProjectedNetworkExtents() const {
  const Matrix4 m = CurrentProjection();
  // Starting from the opposite limits lets the first projected junction set both ends.
  std::int64_t minX = std::numeric_limits<std::int64_t>::max(), minY = minX;
  std::int64_t maxX = std::numeric_limits<std::int64_t>::min(), maxY = maxX;
  for (const auto& [number, junction] : view_.Junctions()) {
    const std::optional<ProjectedPoint> p = ProjectJunction(junction.data, m);
    if (!p) continue;
    minX = std::min(minX, p->x);
    maxX = std::max(maxX, p->x);
    minY = std::min(minY, p->y);
    maxY = std::max(maxY, p->y);
  }
  // Still crossed when no junction projected; zeros keep the subtractions below from overflowing.
  if (minX > maxX) minX = maxX = minY = maxY = 0;
  ProjectedExtents projected;
  projected.minX = minX;
  projected.minY = minY;
  // A quarter is added to the span, with a floor of 100 so that a single junction still has a
  // size: a span of 1000 gives 1250, a span of 40 gives 50 and so 100.
  projected.sizeX = std::max<std::int64_t>(static_cast<std::int64_t>((maxX - minX) * 1.25), 100);
  projected.sizeY = std::max<std::int64_t>(static_cast<std::int64_t>((maxY - minY) * 1.25), 100);
  return projected;
}

}  // namespace galv
