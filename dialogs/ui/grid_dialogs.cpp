/*
 * Puts a grid over a model into several dialogs and controls how the dialogs act on it. Each
 * derived dialog builds its model in GridModelHolder, the base listed before CGridDialog, so the
 * model exists before the grid window and outlives it. Buttons and OK go through BindGridButton
 * and BindOK, so an action or a result works on the value last typed. Callers read results from
 * the dialog object, which must therefore still exist after the modal loop ends.
 */
#include "dialogs/ui/grid_dialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "windowkit/color_table.h"
#include "dialogs/dialog_form.h"
#include "dialogs/dialog_strings.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/grid_strings.h"
#include "windowkit/wx_text.h"

namespace galv {

namespace gid = grid_dialog_ids;

// Swaps the lowest and third bytes, keeps the middle one and drops the top one: 0x00123456 becomes
// 0x563412. A second call turns a 24-bit value back.
std::uint32_t GridColour(std::uint32_t color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// ---- the base ----------------------------------------------------------------------------------

CGridDialog::CGridDialog(wxWindow* parent, unsigned layoutId, unsigned placeholderId,
                         CDialogGrid& grid)
    : CLayoutDialog(parent, layoutId), grid_(grid) {
  // Without a layout window_ stays null. Derived constructors must return early too, because
  // StoreChosenEntries uses window_ unchecked.
  if (!IsLoaded()) return;
  window_ = new ui::CKTRGridWindow(this, grid_);
  // The columns of a dialog's grid stay in their order, and so do its rows.
  window_->EnableDragColMove(false);
  window_->EnableDragRowMove(false);
  // The grid lands in the layout's unknown control of this name, so the id passed in must match
  // the c<id> used there.
  wxXmlResource::Get()->AttachUnknownControl(wxString::Format("c%u", placeholderId), window_, this);
  grid_.Setup();
  CentreOnParent();
}

void CGridDialog::BindGridButton(unsigned control, std::function<void()> action) {
  Bind(
      wxEVT_BUTTON,
      [this, action](wxCommandEvent&) {
        if (grid_.CommitCurrentCell()) action();
        if (window_ != nullptr) window_->SetFocus();
      },
      WxId(control));
}

// The list control exists only once a cell's editor is created, so its handler is bound from that
// event, not at construction.
void CGridDialog::StoreChosenEntries() {
  window_->Bind(wxEVT_GRID_EDITOR_CREATED, [this](wxGridEditorCreatedEvent& event) {
    event.Skip();
    event.GetControl()->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& choice) {
      choice.Skip();
      // Put off until the choice event is over, so that the commit does not run inside the
      // editor's own event.
      CallAfter([this] { grid_.CommitCurrentCell(); });
    });
  });
}

void CGridDialog::BindOK(std::function<bool()> accept) {
  Bind(
      wxEVT_BUTTON,
      [this, accept](wxCommandEvent&) {
        // The order matters: accept may read the model, so it runs only after the commit has
        // succeeded.
        if (!grid_.CommitCurrentCell() || !accept()) {
          if (window_ != nullptr) window_->SetFocus();
          return;
        }
        EndModal(wxID_OK);
      },
      wxID_OK);
}

// ---- template selection ------------------------------------------------------------------------

CSelectTemplateDlg::CSelectTemplateDlg(wxWindow* parent, TextGrid& grid, int units, int count)
    : GridModelHolder(grid, units),
      CGridDialog(parent, IDD_SELECT_TEMPLATE, gid::kTemplateGrid, model),
      count_(count) {
  if (!IsLoaded()) return;
  // A click chooses a whole template.
  window_->SetSelectionMode(wxGrid::wxGridSelectRows);
  auto* countEdit = Control<wxTextCtrl>(gid::kCount);
  if (countEdit != nullptr) countEdit->ChangeValue(wxString::Format("%d", count));
  if (count == 0) {
    if (countEdit != nullptr) countEdit->Hide();
    if (auto* label = FindWindow(WxId(gid::kCountLabel))) label->Hide();
  }
  BindOK([this, countEdit] {
    // With an opening count of 0 the field is hidden, so its text is not parsed. Otherwise 12
    // typed over 5 makes count_ 12, while text that does not parse leaves count_ and result_
    // unchanged and the dialog open.
    if (count_ != 0 && countEdit != nullptr) {
      const std::optional<int> typed = ParseWholeNumber(countEdit->GetValue().utf8_string());
      if (!typed) {
        AfxMessageBox(IDS_DDX_NOT_A_WHOLE_NUMBER, MB_OK | MB_ICONEXCLAMATION);
        countEdit->SetFocus();
        return false;
      }
      count_ = *typed;
    }
    result_ = model.ChosenTemplateId();
    return true;
  });
  // Measured after the hiding above, so that a hidden count field takes no room.
  GetSizer()->SetSizeHints(this);
}

// ---- the libraries -----------------------------------------------------------------------------

CSelectKFactorDlg::CSelectKFactorDlg(wxWindow* parent, TextGrid& grid, int units, bool rPerL)
    : GridModelHolder(grid, units, rPerL),
      CGridDialog(parent, IDD_SELECT_KFACTOR, gid::kLibraryGrid, model) {
  if (!IsLoaded()) return;
  if (rPerL) SetTitle(ToWx(LoadResString(IDS_SELECT_RPERL_CAPTION)));
  // Only 1 selects the metric labels; every other value selects the imperial ones.
  const bool metric = units == 1;
  const unsigned unit = rPerL
                            ? (metric ? IDS_UNIT_RPERL_LABEL_METRIC : IDS_UNIT_RPERL_LABEL_IMPERIAL)
                            : (metric ? IDS_UNIT_KFACTOR_LABEL_METRIC : IDS_UNIT_KFACTOR_IMPERIAL);
  if (auto* label = Control<wxStaticText>(gid::kLibraryUnit))
    label->SetLabel(ToWx(LoadResString(unit)));
  BindOK([this] {
    result_ = model.ChosenValue();
    return true;
  });
  GetSizer()->SetSizeHints(this);
}

// ---- branch codes ------------------------------------------------------------------------------

CBranchCodesDlg::CBranchCodesDlg(wxWindow* parent, TextGrid& grid, const CColorTable& colors,
                                 std::uint8_t defaultCode)
    : GridModelHolder(
          grid, colors.GetColorNames(),
          [&colors](const std::string& name) { return GridColour(colors.GetColorRefByName(name)); },
          defaultCode),
      CGridDialog(parent, IDD_BRANCH_CODES, gid::kCodeGrid, model) {
  // The colour lookup handed to the model holds a reference to the caller's table, which must
  // outlive the dialog.
  if (!IsLoaded()) return;
  BindGridButton(gid::kMakeDefaultCode, [this] { model.MakeSelectedDefault(); });
  BindOK([] { return true; });
  // A colour chosen from the list shows in the sample at once.
  StoreChosenEntries();
  GetSizer()->SetSizeHints(this);
}

// ---- groups ------------------------------------------------------------------------------------

CJunctionGroupsDlg::CJunctionGroupsDlg(wxWindow* parent, TextGrid& grid, int units,
                                       std::vector<std::int32_t> usedGroups,
                                       std::int32_t defaultGroup)
    : GridModelHolder(grid, units, std::move(usedGroups), defaultGroup),
      CGridDialog(parent, IDD_JUNCTION_GROUPS, gid::kGroupGrid, model) {
  if (!IsLoaded()) return;
  BindGridButton(gid::kMakeDefaultGroup, [this] { model.MakeSelectedDefault(); });
  BindGridButton(gid::kHideAllGroups, [this] { model.SetAllStatus(false); });
  BindGridButton(gid::kShowAllGroups, [this] { model.SetAllStatus(true); });
  BindGridButton(gid::kSortGroups, [this] { model.SortByNumber(); });
  BindGridButton(gid::kAddGroup, [this] { model.AddGroup(); });
  BindGridButton(gid::kDeleteGroup, [this] { model.DeleteSelectedGroup(); });
  // The group actions change the model at once, but CanClose can still refuse OK and keep the
  // dialog open.
  BindOK([this] { return model.CanClose(); });
  GetSizer()->SetSizeHints(this);
}

}  // namespace galv
