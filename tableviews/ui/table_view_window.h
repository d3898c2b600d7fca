#pragma once
// The window of a table view of the model in its child frame: the grid window over the view
// object that keeps the table's rules (tableviews/model), and the shell's side of a view. It
// owns the view object, which it registers as its document view; menu commands and tool-bar
// buttons reach the view's command handlers (each id of a command the view knows, as the
// window system numbers it), the filter bar's group list its group choice, and activation its
// bars and lists. A command of its frame (Save, Close, Print, another view ...) finds the value
// being typed into a cell stored; Undo takes it back.
//
// Cases: tests/ui/branch_views_test.cpp.
#include <memory>
#include <string>

#include "windowkit/shell_view.h"
#include "gridkit/ui/grid_window.h"
#include "gridkit/grid_view.h"

namespace galv::ui {

namespace detail {
// Made before the grid window, which needs the view, and gone after it.
struct TableViewHolder {
  explicit TableViewHolder(std::unique_ptr<CKTRGridView> view) : tableView(std::move(view)) {}
  std::unique_ptr<CKTRGridView> tableView;
};
}  // namespace detail

class CTableViewWindow : private detail::TableViewHolder, public CKTRGridWindow, public CShellView {
 public:
  CTableViewWindow(CChildFrame& frame, unsigned viewKind, std::unique_ptr<CKTRGridView> view);

  CKTRGridView& GetTableView() const { return *tableView; }

  wxWindow* GetViewWindow() override { return this; }
  CViewBase& GetDocumentView() override { return *tableView; }
  void OnInitialUpdate() override { tableView->OnInitialUpdate(); }
  void OnActivateView(bool active) override;
  void SetCaption(const std::string& caption) override;
  // The value being typed into a cell is checked and stored; a value refused keeps its cell with
  // the editor open, and the table's frame comes forward.
  bool StoreBeforeCommand() override;
  std::function<void()> KeepSettings() override { return tableView->KeepSettings(); }

 private:
  // The resource id of a command as the window system numbers it, when the view (or the grid
  // window) knows it; 0 otherwise.
  unsigned CommandOf(int windowId);
  void OnMenu(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);
  void OnChoice(wxCommandEvent& event);
};

}  // namespace galv::ui
