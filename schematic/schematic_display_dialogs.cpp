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
#include "schematic/schematic_window_host.h"
#include "schematic/schematic_group_selection.h"
#include "schematic/schematic_navigation.h"

namespace galv {

namespace {

using Handler = void (SchematicDisplayDialogs::*)();
// Pairs a command id with the member function that opens its dialog.
struct DialogCommand {
  unsigned id;
  Handler handler;
};
// Both OnCommand and OnUpdateCommand look ids up here, so an entry added to this table is handled
// and reported as known in one step. The search stops at the first match, so an id should appear
// once.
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

// The pointer leads into the constant table and stays valid; null means the id belongs to no
// dialog here.
const DialogCommand* FindDialogCommand(unsigned id) {
  const auto found = std::find_if(std::begin(kDialogCommands), std::end(kDialogCommands),
                                  [id](const DialogCommand& c) { return c.id == id; });
  return found == std::end(kDialogCommands) ? nullptr : &*found;
}

// Takes over a value the dialog changed and stores it; whether it changed.
template <class Member, class Value>
bool TakeInt(ModelDocument& doc, const char* item, Member& member, Value value) {
  // Both sides are widened to long long, so a setting held in a narrow or unsigned type is
  // compared by value with the dialog's int. An equal value is not written to the model again.
  if (static_cast<long long>(member) == static_cast<long long>(value)) return false;
  member = static_cast<Member>(value);
  doc.SetMiscInt(item, static_cast<int>(value), true);
  return true;
}

// The counterpart of TakeInt for 32-bit settings that the document stores through SetMiscLong.
bool TakeLong(ModelDocument& doc, const char* item, std::int32_t& member, std::int32_t value) {
  if (member == value) return false;
  member = value;
  doc.SetMiscLong(item, value, true);
  return true;
}

}  // namespace

// True means the command was recognised, even when the user cancels the dialog or changes nothing.
bool SchematicDisplayDialogs::OnCommand(unsigned id) {
  if (const DialogCommand* command = FindDialogCommand(id)) {
    (this->*command->handler)();
    return true;
  }
  return false;
}

// The state is left as the caller passed it; only the return value tells that the id is one of
// these commands.
bool SchematicDisplayDialogs::OnUpdateCommand(unsigned id, SchematicCommandState& state) const {
  return FindDialogCommand(id) != nullptr;
}

void SchematicDisplayDialogs::OnJunctionRange() {
  // The dialog works on a copy, so leaving it without OK changes neither the settings nor the
  // model.
  JunctionRangeDialogData range{view_.Settings().ignoreJRange, view_.Settings().jRangeMax,
                                view_.Settings().jRangeMin};
  if (DoModalDialog(IDD_JUNCTION_RANGE, range) != IDOK) return;
  bool changed =
      TakeLong(view_.Doc(), "JRangeMax", view_.ChangeSettings().jRangeMax, range.maximum);
  // The results are joined with |= and not ||, because || would skip the later calls after the
  // first change and leave their values unstored.
  changed |= TakeLong(view_.Doc(), "JRangeMin", view_.ChangeSettings().jRangeMin, range.minimum);
  changed |=
      TakeInt(view_.Doc(), "IgnoreJRange", view_.ChangeSettings().ignoreJRange, range.ignoreRange);
  if (changed) view_.Repaint();
}

void SchematicDisplayDialogs::OnLetterSize() {
  LetterSizeDialogData heights{view_.Settings().letterHeightScreen,
                               view_.Settings().letterHeightPrint,
                               view_.Settings().letterHeightDxf};
  if (DoModalDialog(IDD_LETTER_SIZE, heights) != IDOK) return;
  TakeInt(view_.Doc(), "LetterHeightPrint", view_.ChangeSettings().letterHeightPrint,
          heights.print);
  // Only the screen height affects the picture in the window, so its result alone decides the
  // repaint; the print and DXF heights are just stored.
  const bool screen = TakeInt(view_.Doc(), "LetterHeightScreen",
                              view_.ChangeSettings().letterHeightScreen, heights.screen);
  TakeInt(view_.Doc(), "LetterHeightDxf", view_.ChangeSettings().letterHeightDxf, heights.dxf);
  if (screen) view_.Repaint();
}

void SchematicDisplayDialogs::OnLabelPositions() {
  // The positions as the model holds them, each stored with its default when missing. They
  // show only on paper: nothing to draw again.
  SchematicSettings& settings = view_.ChangeSettings();
  // The settings are refreshed from the model before the dialog opens, so this step takes effect
  // even if the user then cancels.
  settings.titlePosition = 1;
  view_.Doc().GetMiscInt(schematic_settings::kTitlePosition, settings.titlePosition, true);
  settings.legendPosition = 6;
  view_.Doc().GetMiscInt(schematic_settings::kLegendPosition, settings.legendPosition, true);
  // The legend comes first in the dialog data, although the title is read first above. Both are
  // plain numbers, so a swap would go unnoticed by the compiler.
  LabelPositionsDialogData positions{settings.legendPosition, settings.titlePosition};
  if (DoModalDialog(IDD_LABEL_POSITIONS, positions) != IDOK) return;
  TakeInt(view_.Doc(), schematic_settings::kLegendPosition, settings.legendPosition,
          positions.legend);
  TakeInt(view_.Doc(), schematic_settings::kTitlePosition, settings.titlePosition, positions.title);
}

void SchematicDisplayDialogs::OnChooseLabelFont() {
  view_.Doc().Labels().ChooseLabelFont(-1, kScreenPixelsPerInch);
}

void SchematicDisplayDialogs::OnBackgroundColors() {
  BackgroundColorsDialogData colours{view_.Settings().bgColor, view_.Settings().fgColor};
  if (DoModalDialog(IDD_BACKGROUND_COLORS, colours) != IDOK) return;
  // Both colours are stored and the picture drawn again after every OK, without comparing them
  // with the old values.
  view_.ChangeSettings().bgColor = colours.background;
  view_.ChangeSettings().fgColor = colours.foreground;
  view_.Doc().SetMiscInt("BGColor", colours.background, true);
  view_.Doc().SetMiscInt("FGColor", colours.foreground, true);
  view_.Repaint();
}

void SchematicDisplayDialogs::OnJunctionColors() {
  // Ties a stored item to the setting and the dialog field that belong to it, so that one table
  // drives both the loading and the storing loop.
  struct Code {
    const char* item;
    std::uint8_t* member;
    int JunctionColorsDialogData::*chosen;
  };
  // The member pointers are taken before the dialog opens and written after it closes, so the
  // settings object must stay where it is in between.
  const Code codes[] = {
      {"JunctionColorCode", &view_.ChangeSettings().junctionColorCode,
       &JunctionColorsDialogData::junction},
      {"RelPressureColorCode", &view_.ChangeSettings().relPressureColorCode,
       &JunctionColorsDialogData::relativePressure},
      {"JunctionCriticalColorCode", &view_.ChangeSettings().junctionCriticalColorCode,
       &JunctionColorsDialogData::critical}};
  JunctionColorsDialogData dialog;
  dialog.names = ColorTableNames();
  for (const Code& code : codes) {
    std::string stored;
    // The codes are stored as decimal text. When an item is missing, the dialog keeps its initial
    // position 0.
    if (view_.Doc().GetMiscString(code.item, stored, nullptr)) dialog.*code.chosen = Atoi(stored);
  }
  if (DoModalDialog(IDD_JUNCTION_COLORS, dialog) != IDOK) return;
  for (const Code& code : codes) {
    // A position outside the name list yields an empty name for the lookup instead of an access
    // beyond the vector.
    const int position = dialog.*code.chosen;
    const std::string name = position >= 0 && position < static_cast<int>(dialog.names.size())
                                 ? dialog.names[position]
                                 : std::string();
    // The mask keeps the low byte, so the setting and the stored text hold the same number: an
    // index of 300 would become 44 in both.
    const auto index = static_cast<std::uint8_t>(MainFrame().GetColorIndex(name) & 0xFF);
    view_.Doc().SetMiscString(code.item, StringPrintf("%d", index), true);
    *code.member = index;
  }
  view_.Repaint();
}

void SchematicDisplayDialogs::OnLineHighlight() {
  LineHighlightDialogData lines{view_.Settings().penWidthPrint, view_.Settings().penWidthScreen,
                                view_.Settings().penWidthHighlight, view_.Settings().hiLightType};
  if (DoModalDialog(IDD_LINE_HIGHLIGHT, lines) != IDOK) return;
  // The highlight type is taken over before the switch acts on it, and is stored whether or not it
  // changed.
  view_.ChangeSettings().hiLightType = lines.type;
  view_.Doc().SetMiscInt("HiLightType", lines.type, true);
  // Types -1, 1 and 2 alter the selection and always need a repaint. Any other type resets this,
  // and the pen widths below decide.
  bool repaint = true;
  switch (lines.type) {
    case -1:
      // The selection cleared, the marks with it.
      view_.ChangeBranches().ForEach(
          [](BranchRecord& record) { record.view.selected = record.view.marked = false; });
      break;
    case 1: view_.GroupSelection().SelectBranchesOfGroup(view_.Doc().GetActiveGroupID()); break;
    case 2: view_.GroupSelection().SelectContaminatedBranches(); break;
    default: repaint = false; break;
  }
  // As |= evaluates its right side even when repaint is already true, each pen width is stored
  // whatever the switch did.
  repaint |= TakeInt(view_.Doc(), "PenWidthScreen", view_.ChangeSettings().penWidthScreen,
                     lines.screenWidth);
  repaint |=
      TakeInt(view_.Doc(), "PenWidthPrint", view_.ChangeSettings().penWidthPrint, lines.printWidth);
  repaint |= TakeInt(view_.Doc(), "PenWidthHighlight", view_.ChangeSettings().penWidthHighlight,
                     lines.highlightWidth);
  if (repaint) view_.Repaint();
}

void SchematicDisplayDialogs::OnGridSettings() {
  SchematicSettings& s = view_.ChangeSettings();
  // The values follow the field order of the dialog data: for each axis the gridline switch, the
  // origin, then the spacing. The storing calls below take spacing before origin, so match them by
  // name and not by position.
  GridDialogData grid{s.snapToGrid,     s.showXGridlines, s.xGridOrigin,  s.xGridSpacing,
                      s.showYGridlines, s.yGridOrigin,    s.yGridSpacing, s.showZGridlines,
                      s.zGridOrigin,    s.zGridSpacing};
  // Gives a slot's vertical extent when up is true, otherwise the horizontal one. The cap keeps
  // the result within an int: 3000000000 becomes 2000000000.
  auto extent = [this](ViewSlot slot, bool up) {
    const LogicalPoint e = view_.Geometry().Slot(slot).extent;
    return static_cast<int>(std::min<std::int64_t>(up ? e.y : e.x, 2000000000));
  };
  // The plan spans X and Y, the long section X and Z, the cross section Y and Z. All three slots
  // are read, whichever one the view shows.
  grid.planX = extent(ViewSlot::Plan, false);
  grid.planY = extent(ViewSlot::Plan, true);
  grid.longX = extent(ViewSlot::LongSection, false);
  grid.longZ = extent(ViewSlot::LongSection, true);
  grid.crossY = extent(ViewSlot::CrossSection, false);
  grid.crossZ = extent(ViewSlot::CrossSection, true);
  grid.units = view_.Doc().GetUnits();
  if (DoModalDialog(IDD_GRID_SETTINGS, grid) != IDOK) return;
  // Reduces any nonzero value to 1, so a switch returned as -1 does not count as a change from 1.
  auto flag = [](int value) { return value != 0 ? 1 : 0; };
  TakeInt(view_.Doc(), "SnapToGrid", s.snapToGrid, flag(grid.snapToGrid));
  TakeInt(view_.Doc(), "ShowXGridlines", s.showXGridlines, flag(grid.showX));
  TakeInt(view_.Doc(), "XGridSpacing", s.xGridSpacing, grid.xSpacing);
  TakeInt(view_.Doc(), "XGridOrigin", s.xGridOrigin, grid.xOrigin);
  TakeInt(view_.Doc(), "ShowYGridlines", s.showYGridlines, flag(grid.showY));
  TakeInt(view_.Doc(), "YGridSpacing", s.yGridSpacing, grid.ySpacing);
  TakeInt(view_.Doc(), "YGridOrigin", s.yGridOrigin, grid.yOrigin);
  TakeInt(view_.Doc(), "ShowZGridlines", s.showZGridlines, flag(grid.showZ));
  TakeInt(view_.Doc(), "ZGridSpacing", s.zGridSpacing, grid.zSpacing);
  TakeInt(view_.Doc(), "ZGridOrigin", s.zGridOrigin, grid.zOrigin);
  // Drawn again after every OK, even when no grid value changed.
  view_.Repaint();
}

void SchematicDisplayDialogs::OnZoomWindow() {
  // The projection's window is given as the plan's axes.
  const SlotGeometry& current = view_.Geometry().Current();
  // Limits of one thousand million either way fit 32 bits, and so does the widest span between
  // them, 2000000000.
  auto clamp = [](std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -1000000000, 1000000000));
  };
  ZoomWindowDialogData window;
  window.axisView = view_.Geometry().Mode3d() ? 0 : view_.Geometry().AxisView();
  // The window is given as limits, not as origin and size: an origin of 500 with an extent of 2000
  // is shown as 500 to 2500.
  window.firstMinimum = clamp(current.origin.x);
  window.firstMaximum = clamp(current.origin.x + current.extent.x);
  window.secondMinimum = clamp(current.origin.y);
  window.secondMaximum = clamp(current.origin.y + current.extent.y);
  // Kept after clamping, so that a limit cut down by the clamp is not mistaken for one the user
  // edited.
  const ZoomWindowDialogData before = window;
  if (DoModalDialog(IDD_ZOOM_WINDOW, window) != IDOK) return;
  const bool changed =
      window.firstMinimum != before.firstMinimum || window.firstMaximum != before.firstMaximum ||
      window.secondMinimum != before.secondMinimum || window.secondMaximum != before.secondMaximum;
  // An unchanged window leaves the view as it is, without a zoom to rounded or clamped limits. A
  // window without width or height is dropped, as there is no area to fit the view to.
  if (!changed || window.firstMinimum == window.firstMaximum ||
      window.secondMinimum == window.secondMaximum)
    return;
  // The arguments are two corners, both minimums and then both maximums, unlike the dialog data,
  // which is filled axis by axis.
  view_.Navigation().ZoomToRect(window.firstMinimum, window.secondMinimum, window.firstMaximum,
                                window.secondMaximum);
}

}  // namespace galv
