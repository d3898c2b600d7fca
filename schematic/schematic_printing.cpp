// The schematic view's printing: its page settings and page setup, the mapping of a printed
// page, the drawing of a page with its title block and legend over the network.
#include "schematic/schematic_printing.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "document/choice_list_area.h"
#include "document/model_document.h"
#include "document/library_area.h"
#include "document/main_frame_services.h"
#include "document/view_settings_area.h"
#include "modeldb/page_settings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/paint_layers.h"
#include "schematic/paint_state.h"
#include "schematic/parameter_status.h"
#include "schematic/schematic_strings.h"
#include "schematic/schematic_window_host.h"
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

WorldTransform SchematicPrinting::PrintTransform(const DeviceRect& rect) const {
  // The window shown on the screen, from its origin.
  const WorldTransform shown = view_.Transform();
  const double left = shown.Left(), bottom = shown.Bottom();
  double width = shown.Right() - shown.Left(), height = shown.Top() - shown.Bottom();
  // At least as wide as it is high: the width grows to the right.
  width = std::max(width, height);
  width = std::max(width, 1.0);
  height = std::max(height, 1.0);
  // Fitted to the rectangle at one scale, the origin at its bottom left: the axis with fewer
  // world units a pixel is widened to the other's scale (upwards, or to the right).
  const double w = std::max(rect.Width(), 1), h = std::max(rect.Height(), 1);
  const double scale = std::min(w / width, h / height);
  return WorldTransform(left, bottom, std::min(w / scale, 1e9), std::min(h / scale, 1e9), rect);
}

bool SchematicPrinting::PrintsLegend(int colourMode) const {
  const int param = view_.Settings().currentParam;
  return colourMode == 2 ||
         (colourMode == 1 && param != ParamBranchNumber && param != ParamLinePlot);
}

void SchematicPrinting::PrintPage(ISchematicCanvas& canvas, const DeviceRect& rect) {
  if (view_.Branches().Empty()) return;
  // Only the drawing's rectangle is printed on; the paper is its background. The network, then
  // the title block and the legend over it in the window's corners (the view's paint).
  canvas.SetClip(rect);
  view_.PaintWindow(canvas, PrintTransform(rect), true);
  canvas.ClearClip();
}

void SchematicPrinting::ReadPage(bool colour) {
  constexpr int kLetterWidth = 612, kLetterHeight = 792, kPointsPerInch = 72;
  const int width = pageSetup_.landscape ? kLetterHeight : kLetterWidth;
  const int height = pageSetup_.landscape ? kLetterWidth : kLetterHeight;
  CanvasDevice device;
  device.pixelsPerInch = kPointsPerInch;
  device.printing = true;
  device.colourCount = colour ? (1 << 24) : 2;
  // The positions of the title block and of the legend (when the page prints one), each stored
  // with its default the first time it is read (once the print is done: a model that cannot be
  // written prints with the defaults).
  if (!view_.Branches().Empty()) {
    ModelDocument& doc = view_.Doc();
    int title = 1;
    doc.GetMiscInt(schematic_settings::kTitlePosition, title, true);
    view_.ChangeSettings().titlePosition = title;
    if (PrintsLegend(PrintedColourMode(device))) {
      int legend = 6;
      doc.GetMiscInt(schematic_settings::kLegendPosition, legend, true);
      view_.ChangeSettings().legendPosition = legend;
    }
  }
  UnseenCanvas canvas(DeviceRect{0, 0, width, height}, device);
  PrintPage(canvas, PrintRect(width, height, kPointsPerInch, kPointsPerInch));
}

void SchematicPrinting::FillPrintedBlocks(PaintState& state) {
  const std::filesystem::path& path = view_.Doc().GetPathName();
  state.titleLines = {LoadResString(IDS_TITLE_APPLICATION),
                      path.empty() ? view_.Doc().GetTitle() : path.string(),
                      TitleParameterLine(state.currentParam, view_.Modes().units), PrintTimeText()};
  state.legendRows.clear();
  if (PrintsLegend(state.colourMode)) state.legendRows = PrintedLegendRows(state.colourMode);
}

int SchematicPrinting::PrintedColourMode(const CanvasDevice& device) const {
  return device.colourCount < 3 ? 0 : view_.Settings().colorMode;
}

std::vector<LegendRow> SchematicPrinting::PrintedLegendRows(int colourMode) {
  std::vector<LegendRow> rows;
  const int param = view_.Settings().currentParam;
  if (colourMode == 1) {
    // The six ranges of the parameter's name (zeros where the model has fewer), their limits in
    // the decimals of the catalogue's column of that name (six places for a name it lacks).
    const std::string name = GetParameterName(param);
    const ColorRanges ranges = ColorRanges::Read(view_.Doc(), name);
    const int decimals = MainFrame().GetColumnPrecision(name, view_.Modes().units);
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
