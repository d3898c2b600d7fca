/*
 * Keeps two list boxes and a ChooserLists in step: the ChooserLists holds the entries, selections
 * and scroll targets, and the boxes are refilled from it after each change. A button or double
 * click goes through Run, which copies the boxes' selections into the lists, applies one rule and
 * shows the outcome. The derived dialogs build the lists from their data, supply the rules for the
 * third and fourth buttons, and write the result back in TransferDataFromWindow, so until then the
 * caller's data keeps its old choice.
 */
#include "gridkit/ui/chooser_dialogs.h"

#include <utility>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/host/host.h"
#include "gridkit/grid_strings.h"
#include "windowkit/wx_text.h"

namespace galv::ui {

namespace {

// Refills one box from scratch, so selection and scrolling must be set again each time. An index
// outside the entries is ignored: with 3 entries, 0 to 2 are applied, while -1 or 3 leaves the box
// unselected or unscrolled.
void Fill(wxListBox* list, const std::vector<ChooserEntry>& entries, int selection,
          int scrollTarget) {
  // Frozen until the box is complete, so that the emptied and half-filled states are not painted.
  list->Freeze();
  list->Clear();
  for (const ChooserEntry& entry : entries) list->Append(ToWx(entry.text));
  if (selection >= 0 && selection < static_cast<int>(entries.size())) list->SetSelection(selection);
  if (scrollTarget >= 0 && scrollTarget < static_cast<int>(entries.size()))
    list->EnsureVisible(scrollTarget);
  list->Thaw();
}

// Turns the toolkit's "none" into the -1 that Fill also takes as no selection.
int SelectionOf(const wxListBox* list) {
  const int selection = list->GetSelection();
  return selection == wxNOT_FOUND ? -1 : selection;
}

}  // namespace

ChooserDialog::ChooserDialog(wxWindow* parent, const wxString& title, ChooserLists lists,
                             const wxString& unusedLabel, const wxString& usedLabel,
                             const wxString& thirdButton, const wxString& fourthButton)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      lists_(std::move(lists)) {
  const wxSize listSize = FromDIP(wxSize(200, 260));
  unused_ = new wxListBox(this, IDC_CHOOSER_UNUSED, wxDefaultPosition, listSize);
  used_ = new wxListBox(this, IDC_CHOOSER_USED, wxDefaultPosition, listSize);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  const std::pair<int, wxString> labels[] = {{IDC_CHOOSER_ADD, "Add >"},
                                             {IDC_CHOOSER_REMOVE, "< Remove"},
                                             {IDC_CHOOSER_MOVE_UP, thirdButton},
                                             {IDC_CHOOSER_MOVE_DOWN, fourthButton}};
  for (const auto& [id, label] : labels)
    buttons->Add(new wxButton(this, id, label), wxSizerFlags().Expand().Border(wxBOTTOM));

  auto column = [this](const wxString& label, wxListBox* list) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().Border(wxBOTTOM, 4));
    sizer->Add(list, wxSizerFlags(1).Expand());
    return sizer;
  };
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(column(unusedLabel, unused_), wxSizerFlags(1).Expand().Border());
  row->Add(buttons, wxSizerFlags().Centre().Border());
  row->Add(column(usedLabel, used_), wxSizerFlags(1).Expand().Border());

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(row, wxSizerFlags(1).Expand());
  top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
  SetSizerAndFit(top);

  // Both bindings cover ranges of ids and so rely on the order of ChooserControl. The first spans
  // 1263 to 1268, list ids included, but list boxes send no button events; the second spans just
  // 1265 and 1266.
  Bind(wxEVT_BUTTON, &ChooserDialog::OnButton, this, IDC_CHOOSER_MOVE_UP, IDC_CHOOSER_REMOVE);
  Bind(wxEVT_LISTBOX_DCLICK, &ChooserDialog::OnDoubleClick, this, IDC_CHOOSER_UNUSED,
       IDC_CHOOSER_USED);
  ShowLists();
}

void ChooserDialog::ShowLists() {
  Fill(unused_, lists_.Unused(), lists_.unusedSelection, lists_.unusedScrollTarget);
  Fill(used_, lists_.Used(), lists_.usedSelection, lists_.usedScrollTarget);
}

// The selections are read before the rule because the user may have changed them since the last
// refill. The scroll targets are reset to -1, so a box scrolls only when this rule sets a target,
// not because of one left by an earlier rule.
template <class Rule>
void ChooserDialog::Run(Rule&& rule) {
  lists_.unusedSelection = SelectionOf(unused_);
  lists_.usedSelection = SelectionOf(used_);
  lists_.unusedScrollTarget = -1;
  lists_.usedScrollTarget = -1;
  rule();
  ShowLists();
}

void ChooserDialog::OnButton(wxCommandEvent& event) {
  switch (event.GetId()) {
    case IDC_CHOOSER_ADD: Run([this] { lists_.Add(); }); break;
    case IDC_CHOOSER_REMOVE: Run([this] { lists_.Remove(); }); break;
    case IDC_CHOOSER_MOVE_UP: Run([this] { OnThirdButton(); }); break;
    case IDC_CHOOSER_MOVE_DOWN: Run([this] { OnFourthButton(); }); break;
    default: event.Skip(); break;
  }
}

void ChooserDialog::OnDoubleClick(wxCommandEvent& event) {
  // A double click moves the entry to the other list, as its button does.
  if (event.GetId() == IDC_CHOOSER_UNUSED)
    Run([this] { lists_.Add(); });
  else
    Run([this] { lists_.Remove(); });
}

// ---- the columns of a grid ---------------------------------------------------------------------

CColumnsDlg::CColumnsDlg(wxWindow* parent, ColumnsDialogData& data)
    : ChooserDialog(parent, "Columns", ColumnsChooserLists(data),
                    "Hidden columns:", "Shown columns:", "Move Up", "Move Down"),
      data_(data) {}

void CColumnsDlg::OnThirdButton() { Lists().MoveUp(); }
void CColumnsDlg::OnFourthButton() { Lists().MoveDown(); }

// Runs when the dialog is accepted; Cancel does not come here, which leaves data_ as the caller
// passed it.
bool CColumnsDlg::TransferDataFromWindow() {
  StoreColumnsChoice(Lists(), data_);
  return true;
}

// ---- the fields of a template ------------------------------------------------------------------

CActiveColumnsDlg::CActiveColumnsDlg(wxWindow* parent, ActiveColumnsDialogData& data)
    : ChooserDialog(parent, "Template Fields", ActiveColumnsChooserLists(data),
                    "Fields not applied:", "Fields applied:", "Add All >>", "<< Remove All"),
      data_(data) {}

void CActiveColumnsDlg::OnThirdButton() { Lists().AddAll(); }
void CActiveColumnsDlg::OnFourthButton() { Lists().RemoveAll(); }

// Returning false is what keeps the dialog open, with the lists as the user left them, so the
// choice can be corrected and accepted again.
bool CActiveColumnsDlg::TransferDataFromWindow() {
  if (AcceptActiveColumns(Lists(), data_)) return true;
  AfxMessageBox(IDS_DEPENDENT_FIELD_WITHOUT_BASE, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

}  // namespace galv::ui
