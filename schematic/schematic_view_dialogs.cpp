// The schematic view: the commands that open its display dialogs (junction range, letter
// sizes, label positions, the default label font, background and junction colours, pen widths
// and highlight, the drawing grid, the zoom window and the colour ranges) and store what they
// return: each changed value taken over by the view and written to the model's settings at once.
#include <algorithm>
#include <iterator>

#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_dialogs.h"
#include "schematic/schematic_view.h"

namespace galv {

namespace {

using Handler = void (CSchematicView::*)();
// One row ties a menu command to the member function that runs its dialog. Running a command and
// querying its state both search the same table, so a new dialog needs one row and no further
// dispatch code.
struct DialogCommand {
  unsigned id;
  Handler handler;
};
constexpr DialogCommand kDialogCommands[] = {
    {ID_JUNCTION_RANGE, &CSchematicView::OnJunctionRange},
    {ID_LETTER_SIZE, &CSchematicView::OnLetterSize},
    {ID_LABEL_POSITIONS, &CSchematicView::OnLabelPositions},
    {ID_LABEL_FONT, &CSchematicView::OnChooseLabelFont},
    {ID_BACKGROUND_COLORS, &CSchematicView::OnBackgroundColors},
    {ID_JUNCTION_COLORS, &CSchematicView::OnJunctionColors},
    {ID_LINE_HIGHLIGHT, &CSchematicView::OnLineHighlight},
    {ID_GRID_SETTINGS, &CSchematicView::OnGridSettings},
    {ID_ZOOM_WINDOW, &CSchematicView::OnZoomWindow},
};

// Returns a pointer into the constant table, valid for the whole run, or null for an id that
// belongs to no dialog. Callers use the null to pass the command on.
const DialogCommand* FindDialogCommand(unsigned id) {
  const auto found = std::find_if(std::begin(kDialogCommands), std::end(kDialogCommands),
                                  [id](const DialogCommand& c) { return c.id == id; });
  return found == std::end(kDialogCommands) ? nullptr : &*found;
}

// Takes over a value the dialog changed and stores it; whether it changed.
template <class Member, class Value>
bool TakeInt(CGalvwinDoc& doc, const char* item, Member& member, Value value) {
  // Both sides are widened to long long, so members of different integer types compare by value,
  // without a signed operand being converted to unsigned.
  if (static_cast<long long>(member) == static_cast<long long>(value)) return false;
  member = static_cast<Member>(value);
  doc.SetMiscInt(item, static_cast<int>(value), true);
  return true;
}

// The counterpart for 32-bit settings, which go through SetMiscLong instead of SetMiscInt. An
// equal value returns early and writes nothing to the model.
bool TakeLong(CGalvwinDoc& doc, const char* item, std::int32_t& member, std::int32_t value) {
  if (member == value) return false;
  member = value;
  doc.SetMiscLong(item, value, true);
  return true;
}

}  // namespace

// True means that the id was one of these commands, not that anything changed: a cancelled dialog
// also returns true.
bool CSchematicView::OnDialogCommand(unsigned id) {
  if (const DialogCommand* command = FindDialogCommand(id)) {
    (this->*command->handler)();
    return true;
  }
  return false;
}

// Only claims the id. The state stays as the caller passed it, since no command here sets a tick
// or disables itself.
bool CSchematicView::OnUpdateDialogCommand(unsigned id, SchematicCommandState& state) const {
  return FindDialogCommand(id) != nullptr;
}

// The dialog works on a copy of the three settings, so leaving it with anything but OK returns
// before the view or the model is touched.
void CSchematicView::OnJunctionRange() {
  JunctionRangeDialogData range{settings_.ignoreJRange, settings_.jRangeMax, settings_.jRangeMin};
  if (DoModalDialog(IDD_JUNCTION_RANGE, range) != IDOK) return;
  bool changed = TakeLong(doc_, "JRangeMax", settings_.jRangeMax, range.maximum);
  // The |= evaluates its right side even when changed is already true. With a short-circuiting ||
  // a new maximum would keep a new minimum from being stored.
  changed |= TakeLong(doc_, "JRangeMin", settings_.jRangeMin, range.minimum);
  changed |= TakeInt(doc_, "IgnoreJRange", settings_.ignoreJRange, range.ignoreRange);
  if (changed) Repaint();
}

void CSchematicView::OnLetterSize() {
  LetterSizeDialogData heights{settings_.letterHeightScreen, settings_.letterHeightPrint,
                               settings_.letterHeightDxf};
  if (DoModalDialog(IDD_LETTER_SIZE, heights) != IDOK) return;
  TakeInt(doc_, "LetterHeightPrint", settings_.letterHeightPrint, heights.print);
  // Only this result is kept, because the print and DXF heights do not affect the picture on the
  // screen; they are stored without a repaint.
  const bool screen =
      TakeInt(doc_, "LetterHeightScreen", settings_.letterHeightScreen, heights.screen);
  TakeInt(doc_, "LetterHeightDxf", settings_.letterHeightDxf, heights.dxf);
  if (screen) Repaint();
}

void CSchematicView::OnLabelPositions() {
  // The positions show only on paper: nothing to draw again.
  LabelPositionsDialogData positions{settings_.legendPosition, settings_.titlePosition};
  if (DoModalDialog(IDD_LABEL_POSITIONS, positions) != IDOK) return;
  TakeInt(doc_, "LegendPosition", settings_.legendPosition, positions.legend);
  TakeInt(doc_, "TitlePosition", settings_.titlePosition, positions.title);
}

void CSchematicView::OnChooseLabelFont() { doc_.ChooseLabelFont(-1, kScreenPixelsPerInch); }

// Unlike the handlers built on TakeInt, this one compares nothing: OK writes both colours and
// repaints even if neither was altered.
void CSchematicView::OnBackgroundColors() {
  BackgroundColorsDialogData colours{settings_.bgColor, settings_.fgColor};
  if (DoModalDialog(IDD_BACKGROUND_COLORS, colours) != IDOK) return;
  settings_.bgColor = colours.background;
  settings_.fgColor = colours.foreground;
  doc_.SetMiscInt("BGColor", colours.background, true);
  doc_.SetMiscInt("FGColor", colours.foreground, true);
  Repaint();
}

void CSchematicView::OnJunctionColors() {
  struct Code {
    const char* item;
    std::uint8_t* member;
    int JunctionColorsDialogData::*chosen;
  };
  // Each row joins a settings item, the view's member and the dialog's field, so one loop can
  // preset the dialog and another can take over its choices.
  const Code codes[] = {
      {"JunctionColorCode", &settings_.junctionColorCode, &JunctionColorsDialogData::junction},
      {"RelPressureColorCode", &settings_.relPressureColorCode,
       &JunctionColorsDialogData::relativePressure},
      {"JunctionCriticalColorCode", &settings_.junctionCriticalColorCode,
       &JunctionColorsDialogData::critical}};
  JunctionColorsDialogData dialog;
  dialog.names = ColorTableNames();
  for (const Code& code : codes) {
    std::string stored;
    // An item the model does not have leaves the dialog's field at its default.
    if (doc_.GetMiscString(code.item, stored, nullptr)) dialog.*code.chosen = Atoi(stored);
  }
  if (DoModalDialog(IDD_JUNCTION_COLORS, dialog) != IDOK) return;
  for (const Code& code : codes) {
    // The dialog returns a position in the list of names. It is checked against both ends first,
    // so a position such as -1 gives an empty name instead of an index outside the list.
    const int position = dialog.*code.chosen;
    const std::string name = position >= 0 && position < static_cast<int>(dialog.names.size())
                                 ? dialog.names[position]
                                 : std::string();
    // The colour index is looked up by name and cut to its low byte to fit the member: 300 would
    // become 44, and -1 would become 255.
    const auto index = static_cast<std::uint8_t>(MainFrame().GetColorIndex(name) & 0xFF);
    doc_.SetMiscString(code.item, StringPrintf("%d", index), true);
    *code.member = index;
  }
  Repaint();
}

// Stores the highlight type, rebuilds the selection that the type calls for, then takes over the
// pen widths. The type is written on every OK, changed or not.
void CSchematicView::OnLineHighlight() {
  LineHighlightDialogData lines{settings_.penWidthPrint, settings_.penWidthScreen,
                                settings_.penWidthHighlight, settings_.hiLightType};
  if (DoModalDialog(IDD_LINE_HIGHLIGHT, lines) != IDOK) return;
  settings_.hiLightType = lines.type;
  doc_.SetMiscInt("HiLightType", lines.type, true);
  // Types -1, 1 and 2 alter which branches are selected and so need a repaint by themselves. Any
  // other type leaves the selection as it is, and then only a changed width causes one.
  bool repaint = true;
  switch (lines.type) {
    case -1: branches_.ForEach([](BranchRecord& record) { record.view.selected = false; }); break;
    // The group comes from the document, not from the active group the view keeps in its modes.
    case 1: SelectBranchesOfGroup(doc_.GetActiveGroupID()); break;
    case 2: SelectContaminatedBranches(); break;
    default: repaint = false; break;
  }
  // As with the junction range, |= makes sure all three widths are stored. With type 0 and only
  // the highlight width going from 3 to 5, repaint starts false and ends true.
  repaint |= TakeInt(doc_, "PenWidthScreen", settings_.penWidthScreen, lines.screenWidth);
  repaint |= TakeInt(doc_, "PenWidthPrint", settings_.penWidthPrint, lines.printWidth);
  repaint |= TakeInt(doc_, "PenWidthHighlight", settings_.penWidthHighlight, lines.highlightWidth);
  if (repaint) Repaint();
}

void CSchematicView::OnGridSettings() {
  // A reference, so the TakeInt calls below change the view's own settings.
  SchematicSettings& s = settings_;
  GridDialogData grid{s.snapToGrid,     s.showXGridlines, s.xGridOrigin,  s.xGridSpacing,
                      s.showYGridlines, s.yGridOrigin,    s.yGridSpacing, s.showZGridlines,
                      s.zGridOrigin,    s.zGridSpacing};
  // Gives the width or height of a slot's window as an int. The 64-bit extent is capped first,
  // since 3000000000 would not fit a 32-bit int and is passed as 2000000000.
  auto extent = [this](ViewSlot slot, bool up) {
    const LogicalPoint e = geometry_.Slot(slot).extent;
    return static_cast<int>(std::min<std::int64_t>(up ? e.y : e.x, 2000000000));
  };
  // Each slot's extent is handed over under the world axes it shows: x and y in plan, x and z in
  // the long section, y and z in the cross section.
  grid.planX = extent(ViewSlot::Plan, false);
  grid.planY = extent(ViewSlot::Plan, true);
  grid.longX = extent(ViewSlot::LongSection, false);
  grid.longZ = extent(ViewSlot::LongSection, true);
  grid.crossY = extent(ViewSlot::CrossSection, false);
  grid.crossZ = extent(ViewSlot::CrossSection, true);
  if (DoModalDialog(IDD_GRID_SETTINGS, grid) != IDOK) return;
  // Reduces any non-zero answer to 1, so a flag already stored as 1 does not count as changed when
  // the dialog returns another non-zero value.
  auto flag = [](int value) { return value != 0 ? 1 : 0; };
  TakeInt(doc_, "SnapToGrid", s.snapToGrid, flag(grid.snapToGrid));
  TakeInt(doc_, "ShowXGridlines", s.showXGridlines, flag(grid.showX));
  TakeInt(doc_, "XGridSpacing", s.xGridSpacing, grid.xSpacing);
  TakeInt(doc_, "XGridOrigin", s.xGridOrigin, grid.xOrigin);
  TakeInt(doc_, "ShowYGridlines", s.showYGridlines, flag(grid.showY));
  TakeInt(doc_, "YGridSpacing", s.yGridSpacing, grid.ySpacing);
  TakeInt(doc_, "YGridOrigin", s.yGridOrigin, grid.yOrigin);
  TakeInt(doc_, "ShowZGridlines", s.showZGridlines, flag(grid.showZ));
  TakeInt(doc_, "ZGridSpacing", s.zGridSpacing, grid.zSpacing);
  TakeInt(doc_, "ZGridOrigin", s.zGridOrigin, grid.zOrigin);
  // Drawn again after every OK, so the results of the TakeInt calls are not collected.
  Repaint();
}

void CSchematicView::OnZoomWindow() {
  // The projection's window is given as the plan's axes.
  const SlotGeometry& current = geometry_.Current();
  // Brings 64-bit world coordinates into a range that fits 32 bits. An origin of 900000000 with an
  // extent of 300000000 ends at 1200000000 and is shown as 1000000000.
  auto clamp = [](std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -1000000000, 1000000000));
  };
  ZoomWindowDialogData window;
  window.axisView = geometry_.Mode3d() ? 0 : geometry_.AxisView();
  window.firstMinimum = clamp(current.origin.x);
  window.firstMaximum = clamp(current.origin.x + current.extent.x);
  window.secondMinimum = clamp(current.origin.y);
  window.secondMaximum = clamp(current.origin.y + current.extent.y);
  // Copied after the clamping, so pressing OK on untouched fields counts as no change even where a
  // bound was cut, and the window is not moved to the cut values.
  const ZoomWindowDialogData before = window;
  if (DoModalDialog(IDD_ZOOM_WINDOW, window) != IDOK) return;
  const bool changed =
      window.firstMinimum != before.firstMinimum || window.firstMaximum != before.firstMaximum ||
      window.secondMinimum != before.secondMinimum || window.secondMaximum != before.secondMaximum;
  // Equal bounds on either axis would give a window without width or height, so such an entry is
  // dropped and the current window stays.
  if (!changed || window.firstMinimum == window.firstMaximum ||
      window.secondMinimum == window.secondMaximum)
    return;
  ZoomToRect(window.firstMinimum, window.secondMinimum, window.firstMaximum, window.secondMaximum);
}

}  // namespace galv
