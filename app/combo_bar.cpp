/*
 * Builds a tool bar from a resource with a drop-down list after its buttons. If the resource does
 * not load, no list exists: Fill and SetSel do nothing and GetSel returns -1.
 */
#include "app/combo_bar.h"

#include <wx/choice.h>

#include "app/app_strings.h"
#include "windowkit/resource_ui.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {
constexpr int kComboWidth = 200;
}

CComboBar::CComboBar(wxWindow* parent, unsigned resourceId, unsigned comboId)
    : wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND),
      comboId_(comboId) {
  if (!LoadResToolbarInto(*this, resourceId)) return;
  combo_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(kComboWidth, -1));
  font_ =
      wxFont(wxFontInfo(9).Bold().FaceName(wxString::FromUTF8(LoadResString(IDS_COMBO_FONT_FACE))));
  if (font_.IsOk()) combo_->SetFont(font_);
  AddControl(combo_);
  // Lays out the bar's tools, so it comes after the list is added.
  Realize();
  complete_ = true;
}

void CComboBar::Fill(const std::vector<std::string>& texts, int index) {
  if (!combo_) return;
  combo_->Clear();
  for (const std::string& text : texts) combo_->Append(wxString::FromUTF8(text));
  SetSel(index);
}

int CComboBar::GetSel() const { return combo_ ? combo_->GetSelection() : -1; }

void CComboBar::SetSel(int index) {
  // An index out of range clears the selection: with 3 texts, 3 or -1 selects nothing.
  if (combo_)
    combo_->SetSelection(index >= 0 && index < int(combo_->GetCount()) ? index : wxNOT_FOUND);
}

}  // namespace galv
