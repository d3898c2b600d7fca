/*
 * Moves values between a dialog's controls and the program's variables, and replaces, shows or
 * passes the focus among controls. Controls are found by numeric id through WxId, and a missing
 * one is tolerated: its text reads as empty and setting it does nothing. The Read methods fetch
 * through GetText and leave through Refuse on bad input, writing their result only after the
 * checks have passed.
 */
#include "windowkit/layout_dialog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "windowkit/radio_box_keys.h"
#include "windowkit/resource_ui.h"
#include "platform/text/format_string.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"
#include "platform/resources/value_check_strings.h"

namespace galv {

CLayoutDialog::CLayoutDialog(wxWindow* parent, unsigned layoutId) {
  loaded_ = LoadDialogLayout(*this, parent, layoutId);
  if (loaded_) ChooseOnArrowKeysInside(*this);
}

void SetLabelText(wxStaticText& label, const wxString& text) {
  label.SetLabel(text);
  const int width = label.GetMinSize().GetWidth();
  if (width > 0) label.Wrap(width);
}

void CLayoutDialog::SetText(unsigned id, const std::string& text) {
  wxWindow* control = FindWindow(WxId(id));
  // ChangeValue, unlike SetValue, sends no text event, so filling a field does not look like
  // typing to its handlers.
  if (auto* edit = dynamic_cast<wxTextCtrl*>(control))
    edit->ChangeValue(wxString::FromUTF8(text));
  else if (auto* label = dynamic_cast<wxStaticText*>(control))
    SetLabelText(*label, wxString::FromUTF8(text));
  else if (control)
    control->SetLabel(wxString::FromUTF8(text));
}

std::string CLayoutDialog::GetText(unsigned id) const {
  wxWindow* control = FindWindow(WxId(id));
  if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return edit->GetValue().utf8_string();
  return control ? control->GetLabel().utf8_string() : std::string();
}

// The constant false lets a Read method return this call directly; selecting the whole entry lets
// the next typing replace it.
bool CLayoutDialog::Refuse(unsigned id, const std::string& message) {
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  if (auto* edit = Control<wxTextCtrl>(id)) {
    edit->SetFocus();
    edit->SelectAll();
  }
  return false;
}

bool CLayoutDialog::ReadInt(unsigned id, std::int32_t minimum, std::int32_t maximum,
                            std::int32_t& value) {
  wxString text = wxString::FromUTF8(GetText(id));
  const std::string trimmed = text.Trim().Trim(false).utf8_string();
  if (!IsIntegerString(trimmed, true) || trimmed == "-")
    return Refuse(id, LoadResString(IDS_VALUE_NOT_AN_INTEGER));
  // strtoll reports overflow through errno but never clears it. The limits are compared in the
  // wider type before the cast: with 1 to 10, 12 is refused, and 3000000000 cannot wrap into the
  // range.
  errno = 0;
  const long long number = std::strtoll(trimmed.c_str(), nullptr, 10);
  if (errno == ERANGE || number < minimum || number > maximum)
    return Refuse(id, FormatString2(LoadResString(IDS_INTEGER_OUT_OF_RANGE), FormatInt(minimum),
                                    FormatInt(maximum)));
  value = static_cast<std::int32_t>(number);
  return true;
}

bool CLayoutDialog::ReadDouble(unsigned id, double& value) {
  wxString text = wxString::FromUTF8(GetText(id));
  const std::string trimmed = text.Trim().Trim(false).utf8_string();
  // A lone sign or point has no digits to convert.
  if (!IsNumberString(trimmed, true) || trimmed == "-" || trimmed == ".")
    return Refuse(id, LoadResString(IDS_VALUE_NOT_A_NUMBER));
  value = Atof(trimmed);
  return true;
}

bool CLayoutDialog::ReadText(unsigned id, std::size_t maxLength, std::string& value) {
  const std::string text = GetText(id);
  // Counts characters, not UTF-8 bytes: "é" takes two bytes but counts once. Blanks around the
  // text count too and are kept.
  if (wxString::FromUTF8(text).length() > maxLength)
    return Refuse(id, FormatString1(LoadResString(IDS_TEXT_TOO_LONG), FormatInt(maxLength)));
  value = text;
  return true;
}

bool CLayoutDialog::ReplaceControl(unsigned id, wxWindow* window) {
  wxWindow* old = FindWindow(WxId(id));
  if (!old || !window) return false;
  window->SetId(WxId(id));
  // The old control still has to give its size, its place in the tab order and its sizer slot, so
  // it is destroyed last. The tab order step needs both windows to have the same parent.
  window->SetMinSize(old->GetMinSize());
  window->MoveAfterInTabOrder(old);
  if (wxSizer* sizer = old->GetContainingSizer()) sizer->Replace(old, window);
  old->Destroy();
  return true;
}

void CLayoutDialog::ShowControl(unsigned id, bool show) {
  if (wxWindow* control = FindWindow(WxId(id))) {
    control->Show(show);
    control->Enable(show);
  }
}

namespace {

// The windows of a top-level window in tab order, depth first; skip stands for its own windows.
void TabOrder(wxWindow& parent, const wxWindow& skip, std::vector<wxWindow*>& order) {
  for (wxWindow* child : parent.GetChildren()) {
    if (child->IsTopLevel()) continue;
    // Added even when it is skip, so that the caller can find its place; only the windows inside
    // it are left out.
    order.push_back(child);
    if (child != &skip) TabOrder(*child, skip, order);
  }
}

}  // namespace

void MoveFocusPast(wxWindow& window, bool forward) {
  wxWindow* top = wxGetTopLevelParent(&window);
  if (top == nullptr) return;
  std::vector<wxWindow*> order;
  TabOrder(*top, window, order);
  const auto self = std::find(order.begin(), order.end(), &window);
  // Also taken when window is the top-level window itself, which its own order does not hold.
  if (self == order.end()) return;
  const std::size_t count = order.size();
  const std::size_t at = static_cast<std::size_t>(self - order.begin());
  // Wraps around but stops short of window itself, so the focus stays put when nothing else takes
  // it. With 5 windows and at = 1, forward tries 2, 3, 4, 0 and backward 0, 4, 3, 2; adding count
  // keeps the unsigned index from going below zero.
  for (std::size_t step = 1; step < count; ++step) {
    wxWindow* next = order[(forward ? at + step : at + count - step) % count];
    // The windows inside the one left are passed over; so are containers that hold it.
    if (next->IsDescendant(&window) || window.IsDescendant(next)) continue;
    if (next->IsShownOnScreen() && next->IsEnabled() && next->AcceptsFocusFromKeyboard()) {
      next->SetFocus();
      return;
    }
  }
}

}  // namespace galv
