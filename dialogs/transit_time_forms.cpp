#include "dialogs/transit_time_forms.h"

#include <algorithm>
#include <vector>

#include "network/transit_time.h"
#include "platform/host/dialogs.h"

namespace galv {

namespace tid = transit_ids;

namespace {

// Whether text is a valid junction list; ParseJunctionList shows why not.
bool IsValidSequence(const std::string& text) {
  std::vector<int> junctions;
  return ParseJunctionList(text, junctions);
}

constexpr const char* kCloseCaption = "Close";

}  // namespace

// ---- the transit-time dialog -------------------------------------------------------------------

CTransitTimeForm::CTransitTimeForm(const TransitTimeDialogData& data)
    : CDataForm(data), grid_(data.units) {
  grid_.SetupResultsGrid();
}

void CTransitTimeForm::DoDataExchange() {
  ExchangeCheck(tid::kEntryMode, m_.entryMode);
  ExchangeText(tid::kComment, m_.comment, kTransitCommentLength);
  ExchangeText(tid::kSequence, m_.sequence, kTransitSequenceLength);
}

void CTransitTimeForm::Initialise() {
  Exchange(false);
  // No calculation yet: an empty grid and no total.
  SetText(tid::kTotalTime, "");
}

bool CTransitTimeForm::OnOK() {
  if (!Exchange(true)) return false;
  if (IsValidSequence(m_.sequence)) return true;
  RequestFocus(tid::kSequence, true);
  return false;
}

void CTransitTimeForm::OnClicked(unsigned control) {
  if (control == tid::kCalculate)
    OnCalculate();
  else if (control == tid::kSequenceLists)
    OnSequenceLists();
}

void CTransitTimeForm::OnCalculate() {
  if (!Exchange(true) || m_.model == nullptr) return;
  const TransitTimeResult result = CalculateTransitTimes(*m_.model, m_.sequence);
  switch (result.outcome) {
    case TransitTimeResult::kInvalidList: RequestFocus(tid::kSequence, true); return;
    case TransitTimeResult::kMissingJunctions:
      // The missing numbers were listed; the grid and the total keep what they showed.
      return;
    case TransitTimeResult::kCalculated:
      grid_.SetResults(result.rows);
      SetText(tid::kTotalTime, result.totalText);
      return;
  }
}

void CTransitTimeForm::OnSequenceLists() {
  if (!Exchange(true)) return;
  SequenceListDialogData library{m_.comment, m_.sequence, m_.lists, m_.comments};
  if (DoModalDialog(IDD_SEQUENCE_LISTS, library) != IDOK) return;
  m_.sequence = library.sequence;
  m_.comment = library.comment;
  m_.lists = std::move(library.lists);
  m_.comments = std::move(library.comments);
  // The library has changed for the model once this dialog is confirmed; its Cancel now only
  // closes it, still without storing anything.
  SetText(tid::kCancel, kCloseCaption);
  Exchange(false);
}

// ---- the sequence-list dialog ------------------------------------------------------------------

void CSequenceListForm::DoDataExchange() {
  ExchangeText(tid::kComment, m_.comment, kTransitCommentLength);
  ExchangeText(tid::kSequence, m_.sequence, kTransitSequenceLength);
}

void CSequenceListForm::Initialise() {
  Exchange(false);
  // Both lists describe the same entries.
  m_.comments.resize(m_.lists.size());
  SetItems(tid::kLibrary, m_.lists);
  SetSelection(tid::kLibrary, m_.lists.empty() ? -1 : 0);
}

bool CSequenceListForm::CheckSequence() {
  if (IsValidSequence(m_.sequence)) return true;
  RequestFocus(tid::kSequence, true);
  return false;
}

bool CSequenceListForm::OnOK() { return Exchange(true) && CheckSequence(); }

void CSequenceListForm::OnClicked(unsigned control) {
  if (control == tid::kAdd)
    OnAdd();
  else if (control == tid::kDelete)
    OnDelete();
  else if (control == tid::kTakeOver)
    OnTakeOver();
}

void CSequenceListForm::OnDoubleClicked(unsigned control) {
  if (control == tid::kLibrary) OnTakeOver();
}

void CSequenceListForm::OnAdd() {
  if (!Exchange(true) || !CheckSequence()) return;
  m_.lists.push_back(m_.sequence);
  m_.comments.push_back(m_.comment);
  const int selection = Selection(tid::kLibrary);
  SetItems(tid::kLibrary, m_.lists);
  SetSelection(tid::kLibrary, selection);
}

void CSequenceListForm::OnDelete() {
  const int selection = Selection(tid::kLibrary);
  const int count = static_cast<int>(m_.lists.size());
  if (selection < 0 || selection >= count) return;
  m_.lists.erase(m_.lists.begin() + selection);
  m_.comments.erase(m_.comments.begin() + selection);
  SetItems(tid::kLibrary, m_.lists);
  // The entry now at the same place, or the new last one; none when the list is empty.
  SetSelection(tid::kLibrary, std::min(selection, count - 2));
}

void CSequenceListForm::OnTakeOver() {
  const int selection = Selection(tid::kLibrary);
  if (selection < 0 || selection >= static_cast<int>(m_.lists.size())) return;
  m_.sequence = m_.lists[selection];
  m_.comment = m_.comments[selection];
  SetText(tid::kSequence, m_.sequence);
  SetText(tid::kComment, m_.comment);
}

}  // namespace galv
