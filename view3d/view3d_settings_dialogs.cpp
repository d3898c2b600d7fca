// The three-dimensional view's settings dialogs and the junction nodes' switch.
#include "view3d/view3d_settings_dialogs.h"

#include <cstdint>
#include <string>

#include "document/main_frame_services.h"
#include "document/model_document.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "networkviews/display_commands.h"
#include "networkviews/view_dialog_data.h"
#include "view3d/view3d_window_host.h"

namespace galv {

// Colour-range commands are found by lookup and tried before the fixed ids. True means the command
// belongs here, not that anything changed: a cancelled dialog answers true as well.
bool VisualSettingsDialogs::OnCommand(unsigned id) {
  if (const ColorRangeCommand* c = FindColorRangeCommand(id, false)) {
    EditColorRanges(*c);
    return true;
  }
  switch (id) {
    case ID_SHOW_JUNCTION_NODES: OnShowJunctionNodes(); return true;
    case ID_JUNCTION_COLORS: OnJunctionColors(); return true;
    case ID_BACKGROUND_COLORS: OnBackgroundColor(); return true;
    case ID_LETTER_SIZE: OnLetterHeights(); return true;
    case ID_JUNCTION_RANGE: OnJunctionRange(); return true;
    default: return false;
  }
}

// Must accept the same ids as OnCommand. Only the junction nodes' switch has a check mark; the
// other commands leave the state as the caller passed it.
bool VisualSettingsDialogs::OnUpdateCommand(unsigned id, ViewCommandState& state) const {
  if (FindColorRangeCommand(id, false) != nullptr) return true;
  switch (id) {
    case ID_SHOW_JUNCTION_NODES: state.checked = view_.Settings().showJNodes != 0; return true;
    case ID_JUNCTION_COLORS:
    case ID_BACKGROUND_COLORS:
    case ID_LETTER_SIZE:
    case ID_JUNCTION_RANGE: return true;
    default: return false;
  }
}

void VisualSettingsDialogs::OnShowJunctionNodes() {
  VisualSettings& settings = view_.ChangeSettings();
  // Any value but 0 counts as on, so a stored 5 turns to 0, and the next call gives 1.
  settings.showJNodes = settings.showJNodes != 0 ? 0 : 1;
  view_.Doc().SetMiscInt(visual_settings::kShowJNodes, settings.showJNodes, true);
  view_.Invalidate();
}

void VisualSettingsDialogs::OnLetterHeights() {
  const VisualSettings& current = view_.Settings();
  // The dialog works on a copy, so anything but OK leaves both the settings and the model
  // untouched.
  LetterSizeDialogData heights{current.letterHeightScreen, current.letterHeightPrint,
                               current.letterHeightDxf};
  if (DoModalDialog(IDD_LETTER_SIZE, heights) != IDOK) return;
  ModelDocument& doc = view_.Doc();
  VisualSettings& settings = view_.ChangeSettings();
  if (heights.print != settings.letterHeightPrint) {
    settings.letterHeightPrint = static_cast<std::uint8_t>(heights.print);
    doc.SetMiscInt(visual_settings::kLetterHeightPrint, heights.print, true);
  }
  // Kept in a flag because the assignment below makes the two heights equal, and the test at the
  // end could no longer tell.
  const bool screenChanged = heights.screen != settings.letterHeightScreen;
  if (screenChanged) {
    settings.letterHeightScreen = static_cast<std::uint8_t>(heights.screen);
    doc.SetMiscInt(visual_settings::kLetterHeightScreen, heights.screen, true);
  }
  if (heights.dxf != settings.letterHeightDxf) {
    settings.letterHeightDxf = static_cast<std::uint8_t>(heights.dxf);
    doc.SetMiscInt(visual_settings::kLetterHeightDxf, heights.dxf, true);
  }
  // The print and DXF heights do not affect the window, so changing only those costs no font
  // rebuild and no new frame.
  if (!screenChanged) return;
  // Without a window the new height is still kept and stored; only the fonts are skipped. They are
  // rebuilt before the frame is asked for, so that it is drawn with them.
  if (IVisualWindow* window = view_.Window()) window->RebuildFonts(settings.letterHeightScreen);
  view_.Invalidate();
}

void VisualSettingsDialogs::OnJunctionRange() {
  const VisualSettings& current = view_.Settings();
  JunctionRangeDialogData range{current.ignoreJRange, current.jRangeMax, current.jRangeMin};
  if (DoModalDialog(IDD_JUNCTION_RANGE, range) != IDOK) return;
  ModelDocument& doc = view_.Doc();
  VisualSettings& settings = view_.ChangeSettings();
  // Set by any of the three comparisons, so several changes ask for one frame and an OK without
  // changes asks for none.
  bool changed = false;
  if (range.maximum != settings.jRangeMax) {
    settings.jRangeMax = range.maximum;
    doc.SetMiscLong(visual_settings::kJRangeMax, settings.jRangeMax, true);
    changed = true;
  }
  if (range.minimum != settings.jRangeMin) {
    settings.jRangeMin = range.minimum;
    doc.SetMiscLong(visual_settings::kJRangeMin, settings.jRangeMin, true);
    changed = true;
  }
  if (range.ignoreRange != settings.ignoreJRange) {
    settings.ignoreJRange = range.ignoreRange;
    doc.SetMiscInt(visual_settings::kIgnoreJRange, settings.ignoreJRange, true);
    changed = true;
  }
  if (changed) view_.Invalidate();
}

void VisualSettingsDialogs::EditColorRanges(const ColorRangeCommand& command) {
  // The branches take the new ranges' colours in the next frame.
  bool confirmed = false;
  // The qualifier is needed: inside the class the plain name finds this method, which hides the
  // namespace's function. The return value decides the recolouring, while the OK is reported
  // separately through the flag.
  if (galv::EditColorRanges(view_.Doc(), command, &confirmed)) {
    view_.ColoursChanged();
    view_.Invalidate();
  }
  if (confirmed) view_.ClearSteady();
}

void VisualSettingsDialogs::OnJunctionColors() {
  static constexpr const char* kItems[] = {"JunctionColorCode", "RelPressureColorCode",
                                           "JunctionCriticalColorCode"};
  ModelDocument& doc = view_.Doc();
  JunctionColorsDialogData dialog;
  dialog.names = ColorTableNames();
  // Runs parallel to kItems: the same index ties a stored item to its dialog field in both loops,
  // so the two lists must keep the same order.
  int* chosen[] = {&dialog.junction, &dialog.relativePressure, &dialog.critical};
  for (int i = 0; i < 3; ++i) {
    std::string stored;
    // When no string is found, the field keeps the value the dialog data started with.
    if (doc.GetMiscString(kItems[i], stored, nullptr)) *chosen[i] = Atoi(stored);
  }
  if (DoModalDialog(IDD_JUNCTION_COLORS, dialog) != IDOK) return;
  for (int i = 0; i < 3; ++i) {
    const int position = *chosen[i];
    // The dialog answers a position in the list of names. One outside it, such as -1, or 16 in a
    // list of 16, gives an empty name instead of reading beyond the list.
    const std::string name = position >= 0 && position < static_cast<int>(dialog.names.size())
                                 ? dialog.names[position]
                                 : std::string();
    // The mask keeps the low byte, so the stored number lies between 0 and 255; an index of -1
    // would be stored as 255.
    const int index = MainFrame().GetColorIndex(name) & 0xFF;
    doc.SetMiscString(kItems[i], StringPrintf("%d", index), true);
  }
  view_.Invalidate();
}

void VisualSettingsDialogs::OnBackgroundColor() {
  IVisualWindow* window = view_.Window();
  Colorref colour = 0;
  // The window supplies the colour dialog, so without one there is nothing to ask. A dialog that
  // answers false ends the command before anything is stored.
  if (window == nullptr || !window->ChooseColor(colour)) return;
  // Stored first: a colour the model cannot store is never drawn (the command says that it was
  // not done, and the view shows what the model holds).
  const int reported = FaultReportsSoFar().reported;
  view_.Doc().SetMiscInt(visual_settings::kBGColorRef, static_cast<int>(colour), true);
  // The count was taken just before the store, so a difference here means a fault was reported
  // during it. The old colour then stays in the settings.
  if (FaultReportsSoFar().reported != reported) return;
  view_.ChangeSettings().bgColorRef = colour;
  view_.Invalidate();
  // Comes last because the frame has to find the new colour already in the settings.
  window->RenderNow();
}

}  // namespace galv
