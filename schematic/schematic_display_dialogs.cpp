// The schematic view's display dialogs: junction range, letter sizes, label positions, the
// default label font, background and junction colours, pen widths and highlight, the drawing
// grid and the zoom window. Each changed value a dialog returns is taken over by the view and
// written to the model's settings at once.
#include "schematic/schematic_display_dialogs.h"

#include <algorithm>
#include <iterator>

#include "document/model_document.h"
#include "document/label_area.h"
#include "document/main_frame_services.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "networkviews/view_dialog_data.h"
#include "schematic/schematic_view_context.h"
#include "schematic/schematic_group_selection.h"
#include "schematic/schematic_navigation.h"

namespace galv {

namespace {

using Handler = void (SchematicDisplayDialogs::*)();
struct DialogCommand {
  unsigned id;
  Handler handler;
};
constexpr DialogCommand kDialogCommands[] = {
    {ID_JUNCTION_RANGE, &SchematicDisplayDialogs::OnJunctionRange},
    {ID_LETTER_SIZE, &SchematicDisplayDialogs::OnLetterSize},
    {ID_LABEL_POSITIONS, &SchematicDisplayDialogs::OnLabelPositions},
    {ID_LABEL_FONT, &SchematicDisplayDialogs::OnChooseLabelFont},
    {ID_BACKGROUND_COLORS, &SchematicDisplayDialogs::OnBackgroundColors},
    {ID_JUNCTION_COLORS, &SchematicDisplayDialogs::OnJunctionColors},
    {ID_LINE_HIGHLIGHT, &SchematicDisplayDialogs::OnLineHighlight},
    {ID_GRID_SETTINGS, &SchematicDisplayDialogs::OnGridSettings},
    {ID_ZOOM_WINDOW, &SchematicDisplayDialogs::OnZoomWindow},
};

const DialogCommand* FindDialogCommand(unsigned id) {
  const auto found = std::find_if(std::begin(kDialogCommands), std::end(kDialogCommands),
                                  [id](const DialogCommand& c) { return c.id == id; });
  return found == std::end(kDialogCommands) ? nullptr : &*found;
}

// Takes over a value the dialog changed and stores it; whether it changed.
template <class Member, class Value>
bool TakeInt(ModelDocument& doc, const char* item, Member& member, Value value) {
  if (static_cast<long long>(member) == static_cast<long long>(value)) return false;
  member = static_cast<Member>(value);
  doc.SetMiscInt(item, static_cast<int>(value), true);
  return true;
}

bool TakeLong(ModelDocument& doc, const char* item, std::int32_t& member, std::int32_t value) {
  if (member == value) return false;
  member = value;
  doc.SetMiscLong(item, value, true);
  return true;
}

}  // namespace

bool SchematicDisplayDialogs::OnCommand(unsigned id) {
  if (const DialogCommand* command = FindDialogCommand(id)) {
    (this->*command->handler)();
    return true;
  }
  return false;
}

bool SchematicDisplayDialogs::OnUpdateCommand(unsigned id, SchematicCommandState& state) const {
  return FindDialogCommand(id) != nullptr;
}

void SchematicDisplayDialogs::OnJunctionRange() {
  JunctionRangeDialogData range{ctx_.settings.ignoreJRange, ctx_.settings.jRangeMax,
                                ctx_.settings.jRangeMin};
  if (DoModalDialog(IDD_JUNCTION_RANGE, range) != IDOK) return;
  bool changed = TakeLong(ctx_.doc, "JRangeMax", ctx_.settings.jRangeMax, range.maximum);
  changed |= TakeLong(ctx_.doc, "JRangeMin", ctx_.settings.jRangeMin, range.minimum);
  changed |= TakeInt(ctx_.doc, "IgnoreJRange", ctx_.settings.ignoreJRange, range.ignoreRange);
  if (changed) ctx_.view.Repaint();
}

void SchematicDisplayDialogs::OnLetterSize() {
  LetterSizeDialogData heights{ctx_.settings.letterHeightScreen, ctx_.settings.letterHeightPrint,
                               ctx_.settings.letterHeightDxf};
  if (DoModalDialog(IDD_LETTER_SIZE, heights) != IDOK) return;
  TakeInt(ctx_.doc, "LetterHeightPrint", ctx_.settings.letterHeightPrint, heights.print);
  const bool screen =
      TakeInt(ctx_.doc, "LetterHeightScreen", ctx_.settings.letterHeightScreen, heights.screen);
  TakeInt(ctx_.doc, "LetterHeightDxf", ctx_.settings.letterHeightDxf, heights.dxf);
  if (screen) ctx_.view.Repaint();
}

void SchematicDisplayDialogs::OnLabelPositions() {
  // The positions show only on paper: nothing to draw again.
  LabelPositionsDialogData positions{ctx_.settings.legendPosition, ctx_.settings.titlePosition};
  if (DoModalDialog(IDD_LABEL_POSITIONS, positions) != IDOK) return;
  TakeInt(ctx_.doc, "LegendPosition", ctx_.settings.legendPosition, positions.legend);
  TakeInt(ctx_.doc, "TitlePosition", ctx_.settings.titlePosition, positions.title);
}

void SchematicDisplayDialogs::OnChooseLabelFont() {
  ctx_.doc.Labels().ChooseLabelFont(-1, kScreenPixelsPerInch);
}

void SchematicDisplayDialogs::OnBackgroundColors() {
  BackgroundColorsDialogData colours{ctx_.settings.bgColor, ctx_.settings.fgColor};
  if (DoModalDialog(IDD_BACKGROUND_COLORS, colours) != IDOK) return;
  ctx_.settings.bgColor = colours.background;
  ctx_.settings.fgColor = colours.foreground;
  ctx_.doc.SetMiscInt("BGColor", colours.background, true);
  ctx_.doc.SetMiscInt("FGColor", colours.foreground, true);
  ctx_.view.Repaint();
}

void SchematicDisplayDialogs::OnJunctionColors() {
  struct Code {
    const char* item;
    std::uint8_t* member;
    int JunctionColorsDialogData::*chosen;
  };
  const Code codes[] = {
      {"JunctionColorCode", &ctx_.settings.junctionColorCode, &JunctionColorsDialogData::junction},
      {"RelPressureColorCode", &ctx_.settings.relPressureColorCode,
       &JunctionColorsDialogData::relativePressure},
      {"JunctionCriticalColorCode", &ctx_.settings.junctionCriticalColorCode,
       &JunctionColorsDialogData::critical}};
  JunctionColorsDialogData dialog;
  dialog.names = ColorTableNames();
  for (const Code& code : codes) {
    std::string stored;
    if (ctx_.doc.GetMiscString(code.item, stored, nullptr)) dialog.*code.chosen = Atoi(stored);
  }
  if (DoModalDialog(IDD_JUNCTION_COLORS, dialog) != IDOK) return;
  for (const Code& code : codes) {
    const int position = dialog.*code.chosen;
    const std::string name = position >= 0 && position < static_cast<int>(dialog.names.size())
                                 ? dialog.names[position]
                                 : std::string();
    const auto index = static_cast<std::uint8_t>(MainFrame().GetColorIndex(name) & 0xFF);
    ctx_.doc.SetMiscString(code.item, StringPrintf("%d", index), true);
    *code.member = index;
  }
  ctx_.view.Repaint();
}

void SchematicDisplayDialogs::OnLineHighlight() {
  LineHighlightDialogData lines{ctx_.settings.penWidthPrint, ctx_.settings.penWidthScreen,
                                ctx_.settings.penWidthHighlight, ctx_.settings.hiLightType};
  if (DoModalDialog(IDD_LINE_HIGHLIGHT, lines) != IDOK) return;
  ctx_.settings.hiLightType = lines.type;
  ctx_.doc.SetMiscInt("HiLightType", lines.type, true);
  bool repaint = true;
  switch (lines.type) {
    case -1:
      ctx_.branches.ForEach([](BranchRecord& record) { record.view.selected = false; });
      break;
    case 1: ctx_.groupSelection.SelectBranchesOfGroup(ctx_.doc.GetActiveGroupID()); break;
    case 2: ctx_.groupSelection.SelectContaminatedBranches(); break;
    default: repaint = false; break;
  }
  repaint |= TakeInt(ctx_.doc, "PenWidthScreen", ctx_.settings.penWidthScreen, lines.screenWidth);
  repaint |= TakeInt(ctx_.doc, "PenWidthPrint", ctx_.settings.penWidthPrint, lines.printWidth);
  repaint |=
      TakeInt(ctx_.doc, "PenWidthHighlight", ctx_.settings.penWidthHighlight, lines.highlightWidth);
  if (repaint) ctx_.view.Repaint();
}

void SchematicDisplayDialogs::OnGridSettings() {
  SchematicSettings& s = ctx_.settings;
  GridDialogData grid{s.snapToGrid,     s.showXGridlines, s.xGridOrigin,  s.xGridSpacing,
                      s.showYGridlines, s.yGridOrigin,    s.yGridSpacing, s.showZGridlines,
                      s.zGridOrigin,    s.zGridSpacing};
  auto extent = [this](ViewSlot slot, bool up) {
    const LogicalPoint e = ctx_.geometry.Slot(slot).extent;
    return static_cast<int>(std::min<std::int64_t>(up ? e.y : e.x, 2000000000));
  };
  grid.planX = extent(ViewSlot::Plan, false);
  grid.planY = extent(ViewSlot::Plan, true);
  grid.longX = extent(ViewSlot::LongSection, false);
  grid.longZ = extent(ViewSlot::LongSection, true);
  grid.crossY = extent(ViewSlot::CrossSection, false);
  grid.crossZ = extent(ViewSlot::CrossSection, true);
  if (DoModalDialog(IDD_GRID_SETTINGS, grid) != IDOK) return;
  auto flag = [](int value) { return value != 0 ? 1 : 0; };
  TakeInt(ctx_.doc, "SnapToGrid", s.snapToGrid, flag(grid.snapToGrid));
  TakeInt(ctx_.doc, "ShowXGridlines", s.showXGridlines, flag(grid.showX));
  TakeInt(ctx_.doc, "XGridSpacing", s.xGridSpacing, grid.xSpacing);
  TakeInt(ctx_.doc, "XGridOrigin", s.xGridOrigin, grid.xOrigin);
  TakeInt(ctx_.doc, "ShowYGridlines", s.showYGridlines, flag(grid.showY));
  TakeInt(ctx_.doc, "YGridSpacing", s.yGridSpacing, grid.ySpacing);
  TakeInt(ctx_.doc, "YGridOrigin", s.yGridOrigin, grid.yOrigin);
  TakeInt(ctx_.doc, "ShowZGridlines", s.showZGridlines, flag(grid.showZ));
  TakeInt(ctx_.doc, "ZGridSpacing", s.zGridSpacing, grid.zSpacing);
  TakeInt(ctx_.doc, "ZGridOrigin", s.zGridOrigin, grid.zOrigin);
  ctx_.view.Repaint();
}

void SchematicDisplayDialogs::OnZoomWindow() {
  // The projection's window is given as the plan's axes.
  const SlotGeometry& current = ctx_.geometry.Current();
  auto clamp = [](std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -1000000000, 1000000000));
  };
  ZoomWindowDialogData window;
  window.axisView = ctx_.geometry.Mode3d() ? 0 : ctx_.geometry.AxisView();
  window.firstMinimum = clamp(current.origin.x);
  window.firstMaximum = clamp(current.origin.x + current.extent.x);
  window.secondMinimum = clamp(current.origin.y);
  window.secondMaximum = clamp(current.origin.y + current.extent.y);
  const ZoomWindowDialogData before = window;
  if (DoModalDialog(IDD_ZOOM_WINDOW, window) != IDOK) return;
  const bool changed =
      window.firstMinimum != before.firstMinimum || window.firstMaximum != before.firstMaximum ||
      window.secondMinimum != before.secondMinimum || window.secondMaximum != before.secondMaximum;
  if (!changed || window.firstMinimum == window.firstMaximum ||
      window.secondMinimum == window.secondMaximum)
    return;
  ctx_.navigation.ZoomToRect(window.firstMinimum, window.secondMinimum, window.firstMaximum,
                             window.secondMaximum);
}

}  // namespace galv
