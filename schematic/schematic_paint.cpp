// The schematic view: one paint, on the screen or on a printed page. The view gathers what the
// paint reads (paint_state.h), brings the value texts up to date when the values changed, and
// draws the layers in their order: gridlines, the network, the fan values, the labels. A printed
// page adds the title and the legend (their texts: schematic_printing.cpp).
#include <algorithm>
#include <ctime>

#include "document/choice_list_area.h"
#include "document/fan_area.h"
#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "document/settings_names.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/letter_height.h"
#include "schematic/network_paint.h"
#include "schematic/paint_layers.h"
#include "schematic/parameter_status.h"
#include "schematic/schematic_strings.h"
#include "schematic/schematic_view.h"

namespace galv {

Colorref BackgroundColour(int bgColor) {
  switch (bgColor) {
    case 1: return Rgb(192, 192, 192);
    case 2: return Rgb(112, 112, 112);
    case 3: return Rgb(80, 80, 80);
    case 4: return Rgb(0, 0, 0);
    default: return Rgb(255, 255, 255);
  }
}

Colorref ForegroundColour(int fgColor) { return fgColor != 0 ? Rgb(255, 255, 255) : Rgb(0, 0, 0); }

Colorref FanFillColour(int fgColor, int bgColor) {
  return fgColor != 0 ? Rgb(255, 255, 255) : BackgroundColour(bgColor) ^ 0xFFFFFFu;
}

int CSchematicView::LetterPoints(bool printing) const {
  if (printing) return settings_.letterHeightPrint;
  return settings_.letterHeightScreen - 1 +
         LetterZoomBonus(geometry_.ExtentX(false),
                         geometry_.RightBound(false) - geometry_.LeftBound());
}

ValueFormat CSchematicView::ValueFormatOf(int parameter) {
  ValueFormat format;
  const std::string column = ValueColumnName(parameter);
  if (!column.empty()) format.decimals = MainFrame().GetColumnPrecision(column, modes_.units);
  // The gas concentrations shown reach the threshold, stored with its default when missing.
  format.contaminantThreshold = 0.005;
  if (parameter == ParamGasConcentration)
    doc_.GetMiscDouble(settings::kContaminantThreshold, format.contaminantThreshold, true);
  return format;
}

void CSchematicView::RefreshValueTexts() {
  const ValueFormat format = ValueFormatOf(settings_.currentParam);
  branches_.ForEach([&](BranchRecord& record) {
    if (!record.view.drawn) return;
    FormatBranchValue(record, settings_.currentParam, format, record.view.valueText);
    record.view.elementText.clear();
    if ((record.data.m_nFlag & BRANCH_FLAG_FIXED_QUANTITY) != 0)
      doc_.Fans().FormatFanOrFixedQValue(record.data.m_nBranchID, record.view.elementText);
  });
  for (SchematicFan& fan : fans_)
    if (branches_.Contains(fan.branchId))
      doc_.Fans().FormatFanOrFixedQValue(fan.branchId, fan.valueText);
  modes_.valuesCurrent = true;
}

void CSchematicView::Paint(ISchematicCanvas& canvas) {
  canvas.Clear(BackgroundColour(settings_.bgColor));
  PaintWindow(canvas, Transform(canvas.Bounds()), false);
  // The window fitted to the client area is kept with the model's settings once it is drawn.
  if (opened_) geometry_.StoreScreenExtent();
}

WorldTransform CSchematicView::Transform(const DeviceRect& device) const {
  const SlotGeometry& slot = geometry_.Current();
  return WorldTransform(static_cast<double>(slot.origin.x), static_cast<double>(slot.origin.y),
                        static_cast<double>(slot.screenExtent.x),
                        static_cast<double>(slot.screenExtent.y), device);
}

void CSchematicView::PaintWindow(ISchematicCanvas& canvas, const WorldTransform& transform,
                                 bool printing) {
  // 7. The active group and the unit system as they are now (reading only).
  const std::int32_t active = doc_.GetActiveGroupID();
  if (active != modes_.activeGroup) {
    modes_.activeGroup = active;
    InvalidateLayout();
  }
  modes_.units = doc_.GetUnits();
  const NetworkIndex& index = Layout();
  if (!modes_.valuesCurrent) RefreshValueTexts();
  WorldPainter painter(canvas, transform);
  PaintState state(settings_, branches_, junctions_, index, fans_, labels_, groups_);
  FillPaintState(state, painter, printing);
  // 2. Without a network: the gridlines on the screen (not in 3-D mode), else nothing.
  if (branches_.Empty() && junctions_.empty()) {
    if (!printing && !geometry_.Mode3d()) DrawGridlines(painter, state);
    return;
  }
  // 8-13.
  if (!geometry_.Mode3d() && !panActive) DrawGridlines(painter, state);
  DrawNetwork(painter, state);
  DrawFanValues(painter, state);
  if (!geometry_.Mode3d() && !panActive) DrawLabels(painter, state);
  // 12. On paper the title block, then the legend in the colour modes that print one, in the
  //     window's corners.
  if (printing) {
    DrawTitle(painter, state);
    if (!state.legendRows.empty()) DrawLegend(painter, state);
  }
}

void CSchematicView::FillPaintState(PaintState& state, const WorldPainter& painter, bool printing) {
  const CanvasDevice device = painter.Device();
  state.activeGroup = modes_.activeGroup;
  state.axisView = geometry_.AxisView();
  state.mode3d = geometry_.Mode3d();
  state.rotateActive = rotateActive;
  state.panActive = panActive;
  state.printing = printing;
  // 4. The letter height: the size in points as pixels of the device, in logical units.
  //    Texts take that height on the device as it is; the figures its logical size in whole
  //    units.
  const int pixels = PointsToPixels(LetterPoints(printing), device.pixelsPerInch);
  state.letterPixels = std::max(pixels, 1);
  state.h = std::max(static_cast<int>(painter.LogicalLength(pixels) + 0.5), 1);
  state.pixelsPerInch = device.pixelsPerInch;
  state.labelPointBonus = printing ? 0 : LetterPoints(false) - settings_.letterHeightScreen;
  // 5. The colour mode: none on a printer without colours.
  state.colourMode = printing ? printing_.PrintedColourMode(device) : settings_.colorMode;
  state.currentParam = settings_.currentParam;
  state.showValues = showValues;
  state.timeIndex = timeIndex;
  state.fireResultKind = fireResultKind;
  state.currentJunction = currentJunction;
  state.draggedJunction = draggedJunction;
  state.currentBranch = currentBranch;
  state.currentLabel = currentLabel;
  state.units = modes_.units;
  state.foreground = ForegroundColour(settings_.fgColor);
  for (std::size_t i = 0; i < state.colours.size(); ++i)
    state.colours[i] = MainFrame().GetColorRef(static_cast<std::uint32_t>(i));
  if (state.colourMode == 1 && UsesColourRanges(state.currentParam))
    state.ranges = ColorRanges::Read(doc_, GetParameterName(state.currentParam));
  if (state.colourMode == 2) state.codes.Load(doc_);
  if (state.currentParam == ParamDual) {
    state.dualFormat1 = ValueFormatOf(settings_.dualParam1);
    state.dualFormat2 = ValueFormatOf(settings_.dualParam2);
  }
  // The pens' widths.
  if (printing) {
    state.normalWidth = std::max(settings_.penWidthPrint, 0);
    state.highlightWidth = 0;
  } else {
    state.normalWidth = std::max(settings_.penWidthScreen, 0);
    state.highlightWidth =
        std::max(std::max(settings_.penWidthScreen, 1) + settings_.penWidthHighlight, 1);
  }
  state.haloWidth = settings_.penWidthScreen + 6;
  // The figures and the junctions.
  state.figures.letterPixels = state.letterPixels;
  state.figures.foreground = state.foreground;
  state.figures.fanFill = FanFillColour(settings_.fgColor, settings_.bgColor);
  state.figures.font = screenFont_;
  state.figures.showValues = showValues;
  JunctionMarkStyle& marks = state.junctionMarks;
  marks.h = state.h;
  marks.letterPixels = state.letterPixels;
  marks.colourMode = state.colourMode != 0;
  marks.showNodes = settings_.showJNodes != 0;
  marks.showNumbers = settings_.showJNums != 0;
  marks.showRelPress = settings_.showRelPress != 0;
  marks.junctionValueKind = junctionValueShown ? junctionValueKind : 0;
  marks.mergeFirstJunction = mergeFirstJunction;
  marks.foreground = state.foreground;
  marks.penWidth = state.normalWidth;
  marks.junctionColour = state.colours[settings_.junctionColorCode];
  marks.relPressureColour = state.colours[settings_.relPressureColorCode];
  marks.criticalColour = state.colours[settings_.junctionCriticalColorCode];
  marks.font = screenFont_;
  marks.pressureDecimals = MainFrame().GetColumnPrecision("Relative Pressure", modes_.units);
  marks.temperatureDecimals = MainFrame().GetColumnPrecision("Temperature", modes_.units);
  marks.fumesDecimals = MainFrame().GetColumnPrecision("Fumes", modes_.units);
  marks.methaneDecimals = MainFrame().GetColumnPrecision("Methane", modes_.units);
  marks.tooLargeText = LoadResString(IDS_JUNCTION_VALUE_TOO_LARGE);
  if (printing) printing_.FillPrintedBlocks(state);
}

}  // namespace galv
