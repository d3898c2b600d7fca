/*
 * Builds the page setup controls, fills them from the PageSetupDialogData it was given and writes
 * the entries back on OK. wxDialog drives the exchange: TransferDataToWindow runs as the dialog
 * opens, TransferDataFromWindow when OK is pressed, and a false from the latter keeps the dialog
 * open. The margins go through ReadMargin first, and nothing is stored until all four are
 * accepted. The paper button stands apart from this exchange: it changes the application's print
 * data, not the dialog's data.
 */
#include "gridkit/ui/page_setup_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/printdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/text/format_string.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"
#include "gridkit/ui/grid_printout.h"
#include "windowkit/print_job.h"
#include "gridkit/grid_strings.h"
#include "windowkit/wx_text.h"

namespace galv::ui {

namespace {

// In points; the last entry of the font size choice.
constexpr int kLargestFontSize = 24;

}  // namespace

// The data is held by reference, so it must outlive the dialog. Controls are made with their ids
// because the hiding further down finds them by id.
CKTRPageSetupDlg::CKTRPageSetupDlg(wxWindow* parent, PageSetupDialogData& data)
    : wxDialog(parent, wxID_ANY, "Page Setup"), data_(data) {
  // Margins.
  auto* margins = new wxStaticBoxSizer(wxVERTICAL, this, "Margins (inches)");
  auto* marginGrid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 4)));
  // Adds one row to the two-column grid, the label and then its field, so the order of the calls
  // below is the order on screen and of the Tab key.
  auto margin = [&](int id, const char* label) {
    marginGrid->Add(new wxStaticText(margins->GetStaticBox(), wxID_ANY, label),
                    wxSizerFlags().CentreVertical());
    auto* edit = new wxTextCtrl(margins->GetStaticBox(), id);
    marginGrid->Add(edit);
    return edit;
  };
  left_ = margin(IDC_PAGE_LEFT, "Left:");
  right_ = margin(IDC_PAGE_RIGHT, "Right:");
  top_ = margin(IDC_PAGE_TOP, "Top:");
  bottom_ = margin(IDC_PAGE_BOTTOM, "Bottom:");
  margins->Add(marginGrid, wxSizerFlags().Border());

  // Orientation.
  auto* orientation = new wxStaticBoxSizer(
      new wxStaticBox(this, IDC_PAGE_ORIENTATION_BOX, "Orientation"), wxVERTICAL);
  // wxRB_GROUP starts a group that the landscape button joins, so setting one clears the other.
  portrait_ = new wxRadioButton(orientation->GetStaticBox(), IDC_PAGE_PORTRAIT, "Portrait",
                                wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  landscape_ = new wxRadioButton(orientation->GetStaticBox(), IDC_PAGE_LANDSCAPE, "Landscape");
  orientation->Add(portrait_, wxSizerFlags().Border());
  orientation->Add(landscape_, wxSizerFlags().Border());

  // Font size: index + 6 points.
  auto* font = new wxBoxSizer(wxHORIZONTAL);
  font->Add(new wxStaticText(this, IDC_PAGE_FONT_LABEL, "Font size:"),
            wxSizerFlags().CentreVertical().Border(wxRIGHT));
  fontSize_ = new wxChoice(this, IDC_PAGE_FONT_SIZE);
  // The layout stores the position in this list, not the size, so the sizes must run without gaps
  // from kFirstFontSize: with 6 first, index 4 is 10 points and 24 points is index 18.
  for (int size = CPageSetupDlgData::kFirstFontSize; size <= kLargestFontSize; ++size)
    fontSize_->Append(wxString::Format("%d", size));
  font->Add(fontSize_);
  font->Add(new wxStaticText(this, IDC_PAGE_FONT_UNITS, "points"),
            wxSizerFlags().CentreVertical().Border(wxLEFT));

  // Grid lines.
  auto* lines =
      new wxStaticBoxSizer(new wxStaticBox(this, IDC_PAGE_LINES_BOX, "Grid lines"), wxVERTICAL);
  horizontal_ =
      new wxCheckBox(lines->GetStaticBox(), IDC_PAGE_HORIZONTAL_LINES, "Print horizontal lines");
  vertical_ =
      new wxCheckBox(lines->GetStaticBox(), IDC_PAGE_VERTICAL_LINES, "Print vertical lines");
  lines->Add(horizontal_, wxSizerFlags().Border());
  lines->Add(vertical_, wxSizerFlags().Border());

  // Printer.
  auto* printer = new wxBoxSizer(wxHORIZONTAL);
  printer->Add(new wxStaticText(this, wxID_ANY, "Printer:"),
               wxSizerFlags().CentreVertical().Border(wxRIGHT));
  printer_ = new wxChoice(this, IDC_PAGE_PRINTER);
  // Added in the order of printerNames, because printerIndex is a position in that list and is
  // compared with the choice's own selection.
  for (const std::string& name : data_.printerNames) printer_->Append(ToWx(name));
  printer->Add(printer_, wxSizerFlags(1));
  printer->Add(new wxButton(this, IDC_PAGE_PRINTER_PROPERTIES, "Paper..."),
               wxSizerFlags().Border(wxLEFT));

  auto* options = new wxBoxSizer(wxVERTICAL);
  options->Add(orientation, wxSizerFlags().Expand().Border(wxBOTTOM));
  options->Add(font, wxSizerFlags().Border(wxBOTTOM));
  options->Add(lines, wxSizerFlags().Expand());
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(margins, wxSizerFlags().Border());
  body->Add(options, wxSizerFlags(1).Border());
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(body, wxSizerFlags(1).Expand());
  top->Add(printer, wxSizerFlags().Expand().Border());
  top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());

  // 1. The groups of options the view does not have are neither shown nor taken.
  if (!data_.showLineOptions)
    for (int id : {IDC_PAGE_VERTICAL_LINES, IDC_PAGE_HORIZONTAL_LINES, IDC_PAGE_LINES_BOX})
      FindWindow(id)->Disable(), FindWindow(id)->Hide();
  if (!data_.showFontOptions)
    for (int id : {IDC_PAGE_FONT_SIZE, IDC_PAGE_FONT_LABEL, IDC_PAGE_ORIENTATION_BOX,
                   IDC_PAGE_FONT_UNITS, IDC_PAGE_PORTRAIT, IDC_PAGE_LANDSCAPE})
      FindWindow(id)->Disable(), FindWindow(id)->Hide();
  // Fitted after the hiding, so that the hidden groups take no room in the dialog's size.
  SetSizerAndFit(top);
  Bind(wxEVT_BUTTON, &CKTRPageSetupDlg::OnPrinterProperties, this, IDC_PAGE_PRINTER_PROPERTIES);
}

bool CKTRPageSetupDlg::TransferDataToWindow() {
  const CPageSetupDlgData& layout = data_.layout;
  horizontal_->SetValue(layout.horizontalLines);
  vertical_->SetValue(layout.verticalLines);
  (layout.orientation != 0 ? landscape_ : portrait_)->SetValue(true);
  // An index outside the list leaves the choice without a selection; TransferDataFromWindow then
  // keeps the stored index as it was.
  if (layout.fontSizeIndex >= 0 && layout.fontSizeIndex < static_cast<int>(fontSize_->GetCount()))
    fontSize_->SetSelection(layout.fontSizeIndex);
  left_->ChangeValue(ToWx(FormatG(layout.leftMargin, 6)));
  right_->ChangeValue(ToWx(FormatG(layout.rightMargin, 6)));
  top_->ChangeValue(ToWx(FormatG(layout.topMargin, 6)));
  bottom_->ChangeValue(ToWx(FormatG(layout.bottomMargin, 6)));
  // As with the font size, an index that fits no printer selects none and survives OK unchanged.
  if (data_.printerIndex >= 0 && data_.printerIndex < static_cast<int>(printer_->GetCount()))
    printer_->SetSelection(data_.printerIndex);
  return true;
}

// Writes inches only when the text is accepted. With the largest margin at 3, "3" is taken, while
// "3.5" and "-1" get the range message.
bool CKTRPageSetupDlg::ReadMargin(wxTextCtrl* edit, double& inches) {
  const std::string text = edit->GetValue().Trim().Trim(false).ToStdString(wxConvUTF8);
  std::string message;
  // The form is tested before the range, so a text that is no number gets a message of its own.
  if (!IsNumberString(text, true)) {
    message = LoadResString(IDS_VALUE_NOT_A_NUMBER);
  } else {
    const double value = Atof(text);
    if (value >= 0.0 && value <= PageSetupDialogData::kLargestMargin) {
      inches = value;
      return true;
    }
    message = FormatString2(LoadResString(IDS_VALUE_OUT_OF_RANGE), "0",
                            FormatG(PageSetupDialogData::kLargestMargin, 6));
  }
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  // Done after the message box has closed, so that the focus ends on the refused field, with its
  // text selected for typing over.
  edit->SetFocus();
  edit->SelectAll();
  return false;
}

bool CKTRPageSetupDlg::TransferDataFromWindow() {
  // Read into locals first, so that a refused margin leaves the layout wholly as it was, even if
  // others were accepted before it.
  double left = 0, right = 0, top = 0, bottom = 0;
  // The chain stops at the first refusal, so one message is shown per press of OK; with several
  // wrong margins the bottom one is reported first, then left, right and top.
  if (!ReadMargin(bottom_, bottom) || !ReadMargin(left_, left) || !ReadMargin(right_, right) ||
      !ReadMargin(top_, top))
    return false;
  CPageSetupDlgData& layout = data_.layout;
  layout.leftMargin = left;
  layout.rightMargin = right;
  layout.topMargin = top;
  layout.bottomMargin = bottom;
  // The controls of a hidden group were filled from the layout too, but are not read back, so the
  // view's stored values stay.
  if (data_.showLineOptions) {
    layout.horizontalLines = horizontal_->GetValue();
    layout.verticalLines = vertical_->GetValue();
  }
  if (data_.showFontOptions) {
    layout.orientation = landscape_->GetValue() ? 1 : 0;
    // With nothing selected the stored index stays, rather than being replaced by wxNOT_FOUND.
    if (fontSize_->GetSelection() != wxNOT_FOUND) layout.fontSizeIndex = fontSize_->GetSelection();
  }
  if (printer_->GetSelection() != wxNOT_FOUND) data_.printerIndex = printer_->GetSelection();
  return true;
}

// The paper dialog works on a copy of the application's print data, which is replaced only on its
// OK. That takes effect at once, whether this dialog is then closed with OK or Cancel.
void CKTRPageSetupDlg::OnPrinterProperties(wxCommandEvent&) {
  // The paper of table prints (the grid's margins stay the view's own).
  wxPageSetupDialogData setup(ApplicationPrintData());
  setup.EnableMargins(false);
  wxPageSetupDialog dialog(this, &setup);
  if (dialog.ShowModal() == wxID_OK)
    ApplicationPrintData() = dialog.GetPageSetupData().GetPrintData();
}

}  // namespace galv::ui
