// The dialogs with a grid: the template selection (layout 950), the library of K factors or
// resistances per length (121), the branch codes (139) and the groups (143). Each grid window
// takes over the placeholder of its layout and shows its grid model (dialogs/model/
// selection_grids.h, code_group_grids.h); the dialog's buttons and OK first commit the cell
// being edited, and a refused value keeps the focus in the grid and the dialog open.
//
// Cases: tests/ui/grid_dialogs_test.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "windowkit/layout_dialog.h"
#include "dialogs/code_group_grids.h"
#include "dialogs/grid_dialog_ids.h"
#include "dialogs/selection_grids.h"
#include "gridkit/ui/grid_window.h"

namespace galv {

class CColorTable;

// A colour value of the colour table (0x00BBGGRR) as the grids take it (0xRRGGBB).
std::uint32_t GridColour(std::uint32_t color);

class CGridDialog : public CLayoutDialog {
 public:
  ui::CKTRGridWindow* Grid() const { return window_; }

 protected:
  // The grid window takes over the placeholder and shows grid.
  CGridDialog(wxWindow* parent, unsigned layoutId, unsigned placeholderId, CDialogGrid& grid);
  // A button of the dialog: the cell being edited is committed first (when that is refused
  // the focus goes back to the grid and nothing else happens), then action runs and the focus
  // returns to the grid.
  void BindGridButton(unsigned id, std::function<void()> action);
  // An entry chosen from a cell's list is stored at once (what depends on it shows it).
  void StoreChosenEntries();
  // OK: the cell committed, then accept decides whether the dialog ends.
  void BindOK(std::function<bool()> accept);

  CDialogGrid& grid_;
  ui::CKTRGridWindow* window_ = nullptr;
};

// The grid model of a dialog, made before the dialog's window shows it.
template <class Model>
struct GridModelHolder {
  template <class... Args>
  explicit GridModelHolder(Args&&... args) : model(std::forward<Args>(args)...) {}
  Model model;
};

class CSelectTemplateDlg : private GridModelHolder<CTemplateDataGrid>, public CGridDialog {
 public:
  // grid: rows 1..n of templates (row, name, description, id); count: shown unless 0.
  CSelectTemplateDlg(wxWindow* parent, TextGrid& grid, int units, int count);
  std::int32_t Result() const { return result_; }
  int Count() const { return count_; }

 private:
  std::int32_t result_ = -1;
  int count_;
};

class CSelectKFactorDlg : private GridModelHolder<CKFactorDataGrid>, public CGridDialog {
 public:
  CSelectKFactorDlg(wxWindow* parent, TextGrid& grid, int units, bool rPerL);
  const std::string& Result() const { return result_; }

 private:
  std::string result_;
};

class CBranchCodesDlg : private GridModelHolder<CBranchCodeGrid>, public CGridDialog {
 public:
  CBranchCodesDlg(wxWindow* parent, TextGrid& grid, const CColorTable& colors,
                  std::uint8_t defaultCode);
  std::uint8_t DefaultCode() const { return model.DefaultCode(); }
};

class CJunctionGroupsDlg : private GridModelHolder<CGroupDataGrid>, public CGridDialog {
 public:
  CJunctionGroupsDlg(wxWindow* parent, TextGrid& grid, int units,
                     std::vector<std::int32_t> usedGroups, std::int32_t defaultGroup);
  std::int32_t DefaultGroup() const { return model.DefaultGroup(); }
  const std::vector<std::int32_t>& DeletedGroups() const { return model.DeletedGroups(); }
};

}  // namespace galv
