#pragma once
// A tool bar with a drop-down list after its buttons: the group lists of the schematic's and the
// three-dimensional view's level bars (CLevelBar) and of the two branch tables' filter bars
// (CFilterBar). The buttons come from the bar's tool-bar resource; the list follows its last
// separator, 200 pixels wide, in the bold font named by string 118.
#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/font.h>

class wxChoice;

namespace galv {

class CComboBar : public wxAuiToolBar {
 public:
  // The bar's tool-bar resource and the list's control id. The list's selection changes reach
  // the active view as wxEVT_CHOICE with WxId(comboId); the list window itself has an id of its
  // own, so that no command's update event reaches it.
  CComboBar(wxWindow* parent, unsigned resourceId, unsigned comboId);
  unsigned GetComboId() const { return comboId_; }

  // False when the tool-bar resource or the list could not be made.
  bool IsComplete() const { return complete_; }
  wxChoice* GetCombo() const { return combo_; }

  // Empties the list, adds the texts in order and selects index (-1: nothing).
  void Fill(const std::vector<std::string>& texts, int index);
  // The selected index (-1 none).
  int GetSel() const;
  void SetSel(int index);

 private:
  unsigned comboId_;
  wxChoice* combo_ = nullptr;
  wxFont font_;
  bool complete_ = false;
};

using CLevelBar = CComboBar;
using CFilterBar = CComboBar;

}  // namespace galv
