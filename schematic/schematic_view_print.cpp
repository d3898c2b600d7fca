// The schematic view: its page settings and page setup, and the mapping and drawing of a
// printed page.
#include <algorithm>
#include <cmath>

#include "document/galvwin_doc.h"
#include "modeldb/page_settings.h"
#include "schematic/letter_height.h"
#include "schematic/paint_layers.h"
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
  // The window printed, as left, bottom, width and height in world units.
  double left = 0.0, bottom = 0.0, width = 0.0, height = 0.0;
  if (everything) {
    // A copy of the geometry that stores nothing: the window on the screen and the model's
    // settings stay as they are.
    SchematicGeometry page = geometry_;
    page.SetStore(nullptr);
    FitToNetwork(page);
    left = static_cast<double>(page.Origin().x);
    bottom = static_cast<double>(page.Origin().y);
    width = static_cast<double>(page.ExtentX(false));
    height = static_cast<double>(page.ExtentY(false));
  } else {
    // Mended: the page took the extent last asked for rather than the one the window shows
    // (widened to the window's shape), so the preview showed more than the window above and
    // below it and cut off what the window shows at its sides.
    const WorldTransform shown = Transform();
    left = shown.Left();
    bottom = shown.Bottom();
    width = shown.Right() - shown.Left();
    height = shown.Top() - shown.Bottom();
  }
  // The window at least as wide as it is high: what that adds goes half to each side.
  if (height > width) {
    left -= (height - width) / 2.0;
    width = height;
  }
  width = std::max(width, 1.0);
  height = std::max(height, 1.0);
  // Fitted whole into the rectangle at one scale; what the rectangle's shape adds goes half
  // to each side, so the window lies in the middle.
  const double w = std::max(rect.Width(), 1), h = std::max(rect.Height(), 1);
  const double scale = std::min(w / width, h / height);
  const double shownWidth = w / scale, shownHeight = h / scale;
  return WorldTransform(left - (shownWidth - width) / 2.0, bottom - (shownHeight - height) / 2.0,
                        shownWidth, shownHeight, rect);
}

SchematicPrintLayout CSchematicView::PrintLayout(const DeviceRect& page, const CanvasDevice& device,
                                                 bool everything) {
  // The title block: four lines of the step L (a letter and a fifth) below half a step; the
  // legend: its rows below half a step. Each band keeps half a step more to the network.
  const int letter = std::max(PointsToPixels(LetterPoints(true), device.pixelsPerInch), 1);
  const int step = letter + letter / 5;
  int top = 0, bottom = 0;
  auto reserve = [&](int position, int lines) {
    if (position < 1 || position > 6 || lines <= 0) return;
    int& band = position <= 3 ? top : bottom;
    band = std::max(band, lines * step + step);
  };
  reserve(settings_.titlePosition, 4);
  reserve(settings_.legendPosition,
          static_cast<int>(PrintedLegendRows(PrintedColourMode(device)).size()));
  SchematicPrintLayout layout;
  layout.page = page;
  layout.network = page;
  // A page too small for both bands keeps at least half of itself for the network.
  const int room = page.Height() / 2;
  if (top + bottom > room) {
    const double shrink = static_cast<double>(room) / (top + bottom);
    top = static_cast<int>(top * shrink);
    bottom = static_cast<int>(bottom * shrink);
  }
  layout.network.top += top;
  layout.network.bottom -= bottom;
  layout.window = PrintTransform(layout.network, everything);
  return layout;
}

void CSchematicView::PrintPage(ISchematicCanvas& canvas, const DeviceRect& rect, bool everything) {
  if (branches_.Empty()) return;
  const SchematicPrintLayout layout = PrintLayout(rect, canvas.Device(), everything);
  // Only the drawing's rectangle is printed on. It gets the background the screen shows
  // (paper is white): a network drawn in white on a dark background stays visible.
  canvas.SetClip(layout.page);
  if (settings_.bgColor != 0) {
    canvas.SetNoPen();
    canvas.SetBrush(BackgroundColour(settings_.bgColor));
    canvas.Rectangle(layout.page);
    canvas.SetNoBrush();
  }
  // The network within its part of the page: what runs out of the window stops short of the
  // title block and the legend.
  canvas.SetClip(layout.network);
  PaintWindow(canvas, layout.window, true);
  // The title block and the legend on the whole drawing's rectangle, in its pixels: their
  // lines keep the printer's letter height whatever the window's scale.
  canvas.SetClip(layout.page);
  const WorldTransform blocks(0.0, 0.0, layout.page.Width(), layout.page.Height(), layout.page);
  WorldPainter painter(canvas, blocks);
  PaintState state(settings_, branches_, junctions_, Layout(), fans_, labels_, groups_);
  FillPaintState(state, painter, true);
  DrawTitle(painter, state);
  if (!state.legendRows.empty()) DrawLegend(painter, state);
  canvas.ClearClip();
}

}  // namespace galv
