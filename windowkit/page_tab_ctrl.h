#pragma once
// A tab control that turns one dialog into pages without child dialogs: the dialog's own
// controls are registered with a page, and the control shows the controls of the selected page
// and hides all others. The tabs are those of a notebook whose pages stay empty; place it as a
// strip of tabs above (or around) the controls it switches. Tests: tests/ui/page_tab_ctrl_test.cpp.
#include <map>
#include <vector>

#include <wx/notebook.h>

namespace galv {

class CSTabCtrl : public wxNotebook {
 public:
  CSTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);

  // Adds a tab at index with that text; answers its index.
  int InsertItem(int index, const wxString& text);
  int GetItemCount() const { return static_cast<int>(GetPageCount()); }

  // Registers control with page (hiding it); false, the control untouched, when page is not
  // below the number of tabs. Register after the tabs exist, then select the first page: until
  // a page is selected every registered control stays hidden.
  virtual bool AddControlToTab(wxWindow* control, int page);
  // Selects a tab and shows its page; answers the tab selected before (-1 none).
  virtual int SetCurSel(int tab);
  int GetCurSel() const { return GetSelection(); }
  // The page whose controls are shown (-1 none).
  int GetCurrentPage() const { return currentPage_; }

  // Enables or disables the tabs and the controls of every page with them.
  bool Enable(bool enable = true) override;

 private:
  void SwitchPages();
  void OnPageChanged(wxBookCtrlEvent& event);

  int currentPage_ = -1;
  std::map<int, std::vector<wxWindow*>> pages_;
};

}  // namespace galv
