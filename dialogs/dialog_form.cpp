/*
 * Keeps the state of a dialog's controls in a map by control id and moves values between those
 * states and the dialog's members. Changes by the form go through Touch, which raises a shared
 * revision counter, and a window asks ChangedSince for what is newer than it has shown; user input
 * is stored without a revision and then handed to a virtual handler. Exchange sets the direction
 * and clears the failure flag before DoDataExchange runs the helpers, and the first refusal turns
 * the remaining helpers into no-ops.
 */
#include "dialogs/dialog_form.h"

#include <charconv>
#include <cmath>

#include "dialogs/dialog_strings.h"
#include "platform/text/format_string.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// State returns a reference, so the answer for an id without an entry needs an object that
// outlives the call.
const ControlState kUntouched;

std::string_view Trimmed(const std::string& text) {
  std::string_view view(text);
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!view.empty() && blank(view.front())) view.remove_prefix(1);
  while (!view.empty() && blank(view.back())) view.remove_suffix(1);
  // std::from_chars accepts a minus but no leading plus, so one plus is dropped: "  +12 " becomes
  // "12".
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  return view;
}

// The number of characters of a UTF-8 text.
int CharacterCount(const std::string& text) {
  int count = 0;
  // Continuation bytes of UTF-8 have the form 10xxxxxx and are skipped, so the two bytes C3 A9 of
  // one accented letter count as 1.
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

std::optional<int> ParseWholeNumber(const std::string& text) {
  const std::string_view view = Trimmed(text);
  int value = 0;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // The parse must use up the whole view: "12a" stops at the a and "12.5" at the point, and both
  // give no value. A number too large for int comes back as an error.
  if (view.empty() || error != std::errc() || end != view.data() + view.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimalNumber(const std::string& text) {
  const std::string_view view = Trimmed(text);
  double value = 0.0;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // std::from_chars also reads "inf" and "nan", which the finite test turns away.
  if (view.empty() || error != std::errc() || end != view.data() + view.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string ExchangeNumberText(double value) { return FormatG(value, 15); }

// ---- control states ----------------------------------------------------------------------------

const ControlState& CDialogForm::State(unsigned id) const {
  auto found = controls_.find(id);
  return found == controls_.end() ? kUntouched : found->second.state;
}

std::vector<unsigned> CDialogForm::ChangedSince(unsigned since) const {
  std::vector<unsigned> changed;
  for (const auto& [id, entry] : controls_)
    if (entry.revision > since) changed.push_back(id);
  return changed;
}

// Creates the entry on first use and gives it a new revision even when the value then written
// equals the old one; a caller that wants to avoid this compares first, as SetText does.
ControlState& CDialogForm::Touch(unsigned id, ControlState::Property property) {
  Entry& entry = controls_[id];
  entry.revision = ++revision_;
  entry.state.given |= property;
  return entry.state;
}

void CDialogForm::SetText(unsigned id, const std::string& text) {
  if (id == userControl_) return;
  const ControlState& state = State(id);
  // The Has test matters for an empty text: it equals the default, yet the first call must still
  // mark the text as given and raise a revision.
  if (state.text != text || !state.Has(ControlState::kText))
    Touch(id, ControlState::kText).text = text;
}

void CDialogForm::SetItems(unsigned id, const std::vector<std::string>& items) {
  ControlState& state = Touch(id, ControlState::kItems);
  state.items = items;
  // A selection past the new end is dropped: index 4 with three new entries becomes -1.
  if (state.selection >= static_cast<int>(items.size())) state.selection = -1;
}

void CDialogForm::SetSelection(unsigned id, int selection) {
  Touch(id, ControlState::kSelection).selection = selection;
}
void CDialogForm::SetCheck(unsigned id, bool checked) {
  Touch(id, ControlState::kChecked).checked = checked;
}
void CDialogForm::Show(unsigned id, bool shown) { Touch(id, ControlState::kShown).shown = shown; }
void CDialogForm::Enable(unsigned id, bool enabled) {
  Touch(id, ControlState::kEnabled).enabled = enabled;
}
void CDialogForm::SetReadOnly(unsigned id, bool readOnly) {
  Touch(id, ControlState::kReadOnly).readOnly = readOnly;
}
void CDialogForm::SetMaxLength(unsigned id, int maxLength) {
  Touch(id, ControlState::kMaxLength).maxLength = maxLength;
}

std::optional<CDialogForm::FocusRequest> CDialogForm::TakeFocusRequest() {
  std::optional<FocusRequest> focus = focus_;
  focus_.reset();
  return focus;
}

bool CDialogForm::TakeRepaint() {
  const bool repaint = repaint_;
  repaint_ = false;
  return repaint;
}

std::optional<int> CDialogForm::TakeEndResult() {
  std::optional<int> result = endResult_;
  endResult_.reset();
  return result;
}

// ---- what the user did -------------------------------------------------------------------------

void CDialogForm::UserText(unsigned id, const std::string& text) {
  // The window shows the text already: the state follows it without a revision.
  controls_[id].state.text = text;
  controls_[id].state.given |= ControlState::kText;
  // The previous id is put back afterwards, so a handler that leads to another UserText call
  // leaves the outer edit still protected from SetText.
  const unsigned outer = userControl_;
  userControl_ = id;
  OnTextChanged(id);
  userControl_ = outer;
}

void CDialogForm::UserCheck(unsigned id, bool checked) {
  controls_[id].state.checked = checked;
  controls_[id].state.given |= ControlState::kChecked;
  OnClicked(id);
}

void CDialogForm::UserSelect(unsigned id, int selection) {
  controls_[id].state.selection = selection;
  controls_[id].state.given |= ControlState::kSelection;
  OnSelectionChanged(id);
}

void CDialogForm::UserClick(unsigned id) { OnClicked(id); }

// ---- data exchange -----------------------------------------------------------------------------

bool CDialogForm::Exchange(bool save) {
  // Reset on each run, so a refusal from an earlier OK does not block this one.
  saving_ = save;
  failed_ = false;
  refused_ = 0;
  DoDataExchange();
  saving_ = false;
  return !failed_;
}

void CDialogForm::Refuse(unsigned id, const std::string& message) {
  RefuseWith(id, message, MB_OK | MB_ICONEXCLAMATION);
}

void CDialogForm::RefusePlain(unsigned id, const std::string& message) {
  RefuseWith(id, message, MB_OK);
}

void CDialogForm::RefuseWith(unsigned id, const std::string& message, unsigned boxType) {
  // Only the first refusal of a run counts, so the user gets one message and the focus goes to the
  // first bad entry. The focus is just recorded below; the window fetches it with
  // TakeFocusRequest.
  if (failed_) return;
  failed_ = true;
  refused_ = id;
  AfxMessageBox(message, boxType);
  RequestFocus(id, true);
}

void CDialogForm::ExchangeInt(unsigned id, int& member) {
  if (failed_) return;
  if (!saving_) {
    SetText(id, FormatInt(member));
    return;
  }
  std::optional<int> value = ParseWholeNumber(Text(id));
  if (!value) {
    Refuse(id, LoadResString(IDS_DDX_NOT_A_WHOLE_NUMBER));
    return;
  }
  // Reached only after a successful parse, so a refused text leaves the member as it was.
  member = *value;
}

void CDialogForm::ExchangeDouble(unsigned id, double& member) {
  if (failed_) return;
  if (!saving_) {
    SetText(id, ExchangeNumberText(member));
    return;
  }
  std::optional<double> value = ParseDecimalNumber(Text(id));
  if (!value) {
    Refuse(id, LoadResString(IDS_DDX_NOT_A_NUMBER));
    return;
  }
  member = *value;
}

void CDialogForm::ExchangeDouble(unsigned id, double& member, const char* format) {
  if (failed_) return;
  if (!saving_) {
    std::string text = StringPrintf(format, member);
    // A width in the format pads on the left: "%8.2f" turns 12.3456 into "   12.35", kept as
    // "12.35". The trimmed text is remembered because saving compares it with the control's text.
    const std::size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
    shownNumbers_[id] = text;
    SetText(id, text);
    return;
  }
  const auto shown = shownNumbers_.find(id);
  // With 12.3456 shown as "12.35", an untouched edit returns here and the member stays 12.3456; a
  // typed "12.4" goes on to be parsed.
  if (shown != shownNumbers_.end() && shown->second == Text(id)) return;
  ExchangeDouble(id, member);
}

void CDialogForm::ExchangeText(unsigned id, std::string& member, int maxLength) {
  if (failed_) return;
  if (!saving_) {
    if (maxLength > 0 && State(id).maxLength != maxLength) SetMaxLength(id, maxLength);
    SetText(id, member);
    return;
  }
  const std::string text = Text(id);
  // The check reports through failed_, which has to be read before the member is overwritten.
  CheckTextLength(id, text, maxLength);
  if (!failed_) member = text;
}

void CDialogForm::CheckTextLength(unsigned id, const std::string& text, int maxLength) {
  if (failed_ || !saving_ || maxLength <= 0 || CharacterCount(text) <= maxLength) return;
  Refuse(id, FormatString1(LoadResString(IDS_DDX_TEXT_TOO_LONG), FormatInt(maxLength)));
}

void CDialogForm::ExchangeCheck(unsigned id, int& member) {
  if (failed_) return;
  if (saving_)
    member = Checked(id) ? 1 : 0;
  else
    SetCheck(id, member != 0);
}

void CDialogForm::ExchangeSelection(unsigned id, int& member) {
  if (failed_) return;
  if (saving_)
    member = Selection(id);
  else
    SetSelection(id, member);
}

// Both bounds are allowed values: with 1 to 10, 10 passes and 11 is refused.
void CDialogForm::CheckIntRange(unsigned id, int value, int minimum, int maximum) {
  if (failed_ || !saving_ || (value >= minimum && value <= maximum)) return;
  Refuse(id, FormatString2(LoadResString(IDS_DDX_WHOLE_NUMBER_RANGE), FormatInt(minimum),
                           FormatInt(maximum)));
}

void CDialogForm::CheckRange(unsigned id, double value, double minimum, double maximum) {
  if (failed_ || !saving_ || (value >= minimum && value <= maximum)) return;
  Refuse(id, FormatString2(LoadResString(IDS_DDX_NUMBER_RANGE), ExchangeNumberText(minimum),
                           ExchangeNumberText(maximum)));
}

}  // namespace galv
