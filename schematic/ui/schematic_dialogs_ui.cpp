/*
 * Binds the schematic's dialog forms to the windows that show them. Each registration ties a form
 * class and its data type to a dialog resource id on the host, and a few add a callback that
 * adjusts the built dialog where the form alone is not enough: a font, radio groups or a painted
 * sample. The callbacks reach controls by their window name, the letter c followed by the
 * control's id. The label font and colour range dialogs register themselves through their own
 * functions, called last.
 */
#include "schematic/ui/schematic_dialogs_ui.h"

#include <wx/dcclient.h>
#include <wx/font.h>

#include "dialogs/ui/form_dialog.h"
#include "schematic/colour_dialog_forms.h"
#include "schematic/display_dialog_forms.h"
#include "schematic/label_data_form.h"
#include "schematic/schematic_dialog_forms.h"
#include "schematic/ui/color_ranges_dlg.h"
#include "schematic/ui/label_font_dlg.h"
#include "windowkit/wx_dialog_host.h"

namespace galv {

namespace {

namespace sid = schematic_dialog_ids;

// The branch list's columns line up in a font of one width.
void BranchListFont(CFormDialog& dialog) {
  const wxFont fixed(wxFontInfo().Family(wxFONTFAMILY_TELETYPE));
  for (unsigned control : {sid::kBranchList, sid::kBranchListHeader})
    if (wxWindow* window = dialog.FindWindow(wxString::Format("c%u", control)))
      window->SetFont(fixed);
}

void LabelPositionGroups(CFormDialog& dialog) {
  dialog.AddRadioGroup(sid::kTitlePosition, sid::kPositionCount);
  dialog.AddRadioGroup(sid::kLegendPosition, sid::kPositionCount);
}

void HighlightTypeGroup(CFormDialog& dialog) {
  dialog.AddRadioGroup(sid::kHighlightType, sid::kHighlightTypeCount);
}

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x336699 gives 51, 102,
// 153.
wxColour FromRgb(std::uint32_t rgb) { return wxColour(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The sample shows the text's shade on the background's as the lists choose them.
void BackgroundSample(CFormDialog& dialog) {
  wxWindow* sample = dialog.FindWindow(wxString::Format("c%u", sid::kColorSample));
  if (sample == nullptr) return;
  // The handler reads the form anew at each paint, so it draws the choice current then. It may
  // keep references to both windows because the sample lies inside the dialog and goes with it.
  sample->Bind(wxEVT_PAINT, [sample, &dialog](wxPaintEvent&) {
    wxPaintDC dc(sample);
    // The cast is unchecked: it holds because this callback is registered for
    // CBackgroundColorsForm alone.
    const auto& form = static_cast<CBackgroundColorsForm&>(dialog.Form());
    const wxColour background = FromRgb(BackgroundShade(form.GetData().background));
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.SetTextForeground(FromRgb(ForegroundShade(form.GetData().foreground)));
    // Set before the text is measured, since the extent depends on the font selected. Bold()
    // returns a copy, so the control's own font stays as it is.
    dc.SetFont(sample->GetFont().Bold());
    const wxString text = "AaBbCc 123";
    const wxSize size = dc.GetTextExtent(text), room = sample->GetClientSize();
    // Centred: a text 80 wide in a room of 120 starts at 20. A text wider than the room starts at
    // a negative x and loses as much on either side.
    dc.DrawText(text, (room.x - size.x) / 2, (room.y - size.y) / 2);
  });
}

}  // namespace

void RegisterSchematicDialogs(CWxDialogHost& host) {
  RegisterForm<CJunctionRangeForm, JunctionRangeDialogData>(host, IDD_JUNCTION_RANGE);
  RegisterForm<CLetterSizeForm, LetterSizeDialogData>(host, IDD_LETTER_SIZE);
  RegisterForm<CBranchListForm, BranchListDialogData>(host, IDD_BRANCH_LIST, &BranchListFont);
  RegisterForm<CTemplateWarningForm, TemplateWarningDialogData>(host, IDD_SHOW_TEMPLATE_WARNING);
  RegisterForm<CWarningForm, WarningDialogData>(host, IDD_SHOW_WARNING);
  RegisterForm<CZoomWindowForm, ZoomWindowDialogData>(host, IDD_ZOOM_WINDOW);
  RegisterForm<CLabelPositionsForm, LabelPositionsDialogData>(host, IDD_LABEL_POSITIONS,
                                                              &LabelPositionGroups);
  RegisterForm<CGridSettingsForm, GridDialogData>(host, IDD_GRID_SETTINGS);
  RegisterForm<CLineHighlightForm, LineHighlightDialogData>(host, IDD_LINE_HIGHLIGHT,
                                                            &HighlightTypeGroup);
  RegisterForm<CJunctionColorsForm, JunctionColorsDialogData>(host, IDD_JUNCTION_COLORS);
  RegisterForm<CBackgroundColorsForm, BackgroundColorsDialogData>(host, IDD_BACKGROUND_COLORS,
                                                                  &BackgroundSample);
  RegisterForm<CDualParametersForm, DualParametersDialogData>(host, IDD_DUAL_PARAMETERS);
  RegisterForm<CLabelDataForm, LabelDialogData>(host, IDD_LABEL_DATA);
  RegisterLabelFontDialog(host);
  RegisterColorRangesDialog(host);
}

}  // namespace galv
