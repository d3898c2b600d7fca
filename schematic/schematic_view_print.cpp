// The schematic view: its page settings and page setup, and the mapping and drawing of a
// printed page.
#include <algorithm>
#include <cmath>

#include "document/galvwin_doc.h"
#include "modeldb/page_settings.h"
#include "schematic/paint_state.h"
#include "schematic/schematic_view.h"

namespace galv {

namespace {

// Inches at a resolution as whole pixels, rounded half up.
int Pixels(double inches, int pixelsPerInch) {
  return static_cast<int>(inches * pixelsPerInch + 0.5);
}

}  // namespace

void CSchematicView::LoadPageSetup() {
  PageSettings settings;
  if (doc_.GetPageSetup(kPageSetupName, settings) <= 0) return;
  pageSetup_.leftMargin = settings.leftMargin;
  pageSetup_.rightMargin = settings.rightMargin;
  pageSetup_.topMargin = settings.topMargin;
  pageSetup_.bottomMargin = settings.bottomMargin;
  pageSetup_.landscape = settings.orientation != 0;
}

void CSchematicView::OnFilePageSetup() {
  // The schematic has no grid lines and prints its letters at its own size.
  doc_.DoPageSetup(kPageSetupName, false, false, settings_.printerName,
                   schematic_settings::kPrinterName);
  LoadPageSetup();
}

DeviceRect CSchematicView::PrintRect(int width, int height, int ppiX, int ppiY) const {
  return {Pixels(pageSetup_.leftMargin, ppiX), Pixels(pageSetup_.topMargin, ppiY),
          width - Pixels(pageSetup_.rightMargin, ppiX),
          height - Pixels(pageSetup_.bottomMargin, ppiY)};
}

WorldTransform CSchematicView::PrintTransform(const DeviceRect& rect, bool everything) const {
  // A copy of the geometry that stores nothing: the window on the screen and the model's
  // settings stay as they are, whatever is printed.
  SchematicGeometry page = geometry_;
  page.SetStore(nullptr);
  if (everything) FitToNetwork(page);
  // The window at least as wide as it is high, fitted to the rectangle's shape.
  const std::int64_t width = page.ExtentX(false), height = page.ExtentY(false);
  if (height > width) page.SetExtent(height, height);
  page.FitViewport(std::max(rect.Width(), 1), std::max(rect.Height(), 1));
  const SlotGeometry& slot = page.Current();
  // The window in the middle of the page: what the fitting added goes half to each side, so
  // that the title and the legend in the page's corners stay clear of the drawing.
  const double x = static_cast<double>(slot.origin.x) -
                   static_cast<double>(slot.screenExtent.x - width) / 2.0;
  const double y = static_cast<double>(slot.origin.y) -
                   static_cast<double>(slot.screenExtent.y - height) / 2.0;
  return WorldTransform(x, y, static_cast<double>(slot.screenExtent.x),
                        static_cast<double>(slot.screenExtent.y), rect);
}

void CSchematicView::PrintPage(ISchematicCanvas& canvas, const DeviceRect& rect,
                               const WorldTransform& transform) {
  if (branches_.Empty()) return;
  // Only the drawing's rectangle is printed on. It gets the background the screen shows
  // (paper is white): a network drawn in white on a dark background stays visible.
  canvas.SetClip(rect);
  if (settings_.bgColor != 0) {
    canvas.SetNoPen();
    canvas.SetBrush(BackgroundColour(settings_.bgColor));
    canvas.Rectangle(rect);
    canvas.SetNoBrush();
  }
  PaintWindow(canvas, transform, true);
  canvas.ClearClip();
}

}  // namespace galv
