// The schematic view's printing: its page settings and page setup, the mapping of a printed
// page, the drawing of a page with its title block and legend.
#include "schematic/schematic_printing.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "document/choice_list_area.h"
#include "document/model_document.h"
#include "document/library_area.h"
#include "document/view_settings_area.h"
#include "modeldb/page_settings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/letter_height.h"
#include "schematic/paint_layers.h"
#include "schematic/paint_state.h"
#include "schematic/parameter_status.h"
#include "schematic/schematic_strings.h"
#include "schematic/schematic_window_host.h"
#include "schematic/schematic_navigation.h"
#include "schematic/unseen_canvas.h"

namespace galv {

namespace {

// Inches at a resolution as whole pixels, rounded half up.
int Pixels(double inches, int pixelsPerInch) {
  return static_cast<int>(inches * pixelsPerInch + 0.5);
}

// The title's parameter line: the results' parameters (0 to 9) with their units.
std::string TitleParameterLine(int parameter, int units) {
  return parameter >= 0 && parameter <= 9 ? ParameterNameAndUnit(parameter, units) : std::string();
}

// The time of printing in the title block's form (IDS_TITLE_PRINT_TIME).
std::string PrintTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string format = LoadResString(IDS_TITLE_PRINT_TIME);
  char text[256] = {};
  if (format.empty() || std::strftime(text, sizeof text, format.c_str(), &local) == 0)
    return std::string();
  return text;
}

}  // namespace

void SchematicPrinting::LoadPageSetup() {
  PageSettings settings;
  if (view_.Doc().ViewSettings().GetPageSetup(kPageSetupName, settings) <= 0) return;
  pageSetup_.leftMargin = settings.leftMargin;
  pageSetup_.rightMargin = settings.rightMargin;
  pageSetup_.topMargin = settings.topMargin;
  pageSetup_.bottomMargin = settings.bottomMargin;
  pageSetup_.landscape = settings.orientation != 0;
  // The view's page setup offers no orientation: a landscape page came with the model, and
  // portrait leaves the page to the printer's set-up.
  pageSetup_.choosesOrientation = settings.orientation != 0;
}

void SchematicPrinting::OnFilePageSetup() {
  // The schematic has no grid lines and prints its letters at its own size.
  view_.Doc().ViewSettings().DoPageSetup(kPageSetupName, false, false,
                                         view_.ChangeSettings().printerName,
                                         schematic_settings::kPrinterName);
  LoadPageSetup();
}

DeviceRect SchematicPrinting::PrintRect(int width, int height, int ppiX, int ppiY) const {
  return {Pixels(pageSetup_.leftMargin, ppiX), Pixels(pageSetup_.topMargin, ppiY),
          width - Pixels(pageSetup_.rightMargin, ppiX),
          height - Pixels(pageSetup_.bottomMargin, ppiY)};
}

WorldTransform SchematicPrinting::PrintTransform(const DeviceRect& rect, bool everything) const {
  // The window printed, as left, bottom, width and height in world units.
  double left = 0.0, bottom = 0.0, width = 0.0, height = 0.0;
  if (everything) {
    // A copy of the geometry that stores nothing: the window on the screen and the model's
    // settings stay as they are.
    SchematicGeometry page = view_.Geometry();
    page.SetStore(nullptr);
    view_.Navigation().FitToNetwork(page);
    left = static_cast<double>(page.Origin().x);
    bottom = static_cast<double>(page.Origin().y);
    width = static_cast<double>(page.ExtentX(false));
    height = static_cast<double>(page.ExtentY(false));
  } else {
    // Mended: the page took the extent last asked for rather than the one the window shows
    // (widened to the window's shape), so the preview showed more than the window above and
    // below it and cut off what the window shows at its sides.
    const WorldTransform shown = view_.Transform();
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

SchematicPrintLayout SchematicPrinting::PrintLayout(const DeviceRect& page,
                                                    const CanvasDevice& device, bool everything) {
  // The title block: four lines of the step L (a letter and a fifth) below half a step; the
  // legend: its rows below half a step. Each band keeps half a step more to the network.
  const int letter = std::max(PointsToPixels(view_.LetterPoints(true), device.pixelsPerInch), 1);
  const int step = letter + letter / 5;
  int top = 0, bottom = 0;
  auto reserve = [&](int position, int lines) {
    if (position < 1 || position > 6 || lines <= 0) return;
    int& band = position <= 3 ? top : bottom;
    band = std::max(band, lines * step + step);
  };
  reserve(view_.Settings().titlePosition, 4);
  reserve(view_.Settings().legendPosition,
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

void SchematicPrinting::PrintPage(ISchematicCanvas& canvas, const DeviceRect& rect,
                                  bool everything) {
  if (view_.Branches().Empty()) return;
  const SchematicPrintLayout layout = PrintLayout(rect, canvas.Device(), everything);
  // Only the drawing's rectangle is printed on. It gets the background the screen shows
  // (paper is white): a network drawn in white on a dark background stays visible.
  canvas.SetClip(layout.page);
  if (view_.Settings().bgColor != 0) {
    canvas.SetNoPen();
    canvas.SetBrush(BackgroundColour(view_.Settings().bgColor));
    canvas.Rectangle(layout.page);
    canvas.SetNoBrush();
  }
  // The network within its part of the page: what runs out of the window stops short of the
  // title block and the legend.
  canvas.SetClip(layout.network);
  view_.PaintWindow(canvas, layout.window, true);
  // The title block and the legend on the whole drawing's rectangle, in its pixels: their
  // lines keep the printer's letter height whatever the window's scale.
  canvas.SetClip(layout.page);
  const WorldTransform blocks(0.0, 0.0, layout.page.Width(), layout.page.Height(), layout.page);
  WorldPainter painter(canvas, blocks);
  PaintState state(view_.Settings(), view_.Branches(), view_.Junctions(), view_.Layout(),
                   view_.Fans(), view_.ChangeLabels(), view_.Groups());
  view_.FillPaintState(state, painter, true);
  DrawTitle(painter, state);
  if (!state.legendRows.empty()) DrawLegend(painter, state);
  canvas.ClearClip();
}

void SchematicPrinting::ReadPage(bool everything, bool colour) {
  constexpr int kLetterWidth = 612, kLetterHeight = 792, kPointsPerInch = 72;
  const int width = pageSetup_.landscape ? kLetterHeight : kLetterWidth;
  const int height = pageSetup_.landscape ? kLetterWidth : kLetterHeight;
  CanvasDevice device;
  device.pixelsPerInch = kPointsPerInch;
  device.printing = true;
  device.colourCount = colour ? (1 << 24) : 2;
  UnseenCanvas canvas(DeviceRect{0, 0, width, height}, device);
  PrintPage(canvas, PrintRect(width, height, kPointsPerInch, kPointsPerInch), everything);
}

void SchematicPrinting::FillPrintedBlocks(PaintState& state) {
  const std::filesystem::path& path = view_.Doc().GetPathName();
  state.titleLines = {LoadResString(IDS_TITLE_APPLICATION),
                      path.empty() ? view_.Doc().GetTitle() : path.string(),
                      TitleParameterLine(state.currentParam, view_.Modes().units), PrintTimeText()};
  state.legendRows = PrintedLegendRows(state.colourMode);
}

int SchematicPrinting::PrintedColourMode(const CanvasDevice& device) const {
  return device.colourCount < 3 ? 0 : view_.Settings().colorMode;
}

std::vector<LegendRow> SchematicPrinting::PrintedLegendRows(int colourMode) {
  std::vector<LegendRow> rows;
  const int param = view_.Settings().currentParam;
  ColorRanges ranges;
  if (colourMode == 1 && UsesColourRanges(param) &&
      view_.Doc().Libraries().OpenColorRanges(GetParameterName(param), ranges.maxima,
                                              ranges.colours)) {
    // Mended: the rows took the decimals of a catalogue column named as the parameter (none
    // for some, six places) and were printed for parameters whose branches take no ranges and
    // for parameters without ranges: two parameters at once printed "0.000000 - 0.000000" six
    // times.
    const int decimals = view_.ValueFormatOf(param).decimals;
    double lower = 0.0;
    for (int i = 0; i < ColorRanges::kCount; ++i) {
      const double upper = ranges.maxima[static_cast<std::size_t>(i)];
      rows.push_back({ranges.colours[static_cast<std::size_t>(i)],
                      FormatFixed(lower, decimals) + " - " + FormatFixed(upper, decimals)});
      lower = upper;
    }
  } else if (colourMode == 2) {
    BranchCodeColors codes;
    codes.Load(view_.Doc());
    for (int i = 0; i < BranchCodeColors::kCount; ++i)
      rows.push_back(
          {codes.colours[static_cast<std::size_t>(i)],
           view_.Doc().ChoiceLists().GetBranchCodeName(codes.codes[static_cast<std::size_t>(i)])});
  }
  return rows;
}

}  // namespace galv
