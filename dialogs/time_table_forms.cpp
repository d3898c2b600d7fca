/*
 * Edits the fire run's event table through a list form, which adds, changes and deletes records,
 * and a form for the values of one event. The list form keeps a text and a record id for each
 * entry at the same position in two vectors, and goes from the selected index through the id to
 * the record. It hands the editor a copy of the event and writes that copy back after IDOK. In the
 * editor the kind decides which controls show, and leaving the branch id or the row number looks
 * up the other.
 */
#include "dialogs/time_table_forms.h"

#include "dialogs/fire_dialog_strings.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fire/sorva_time_table_data_set.h"
#include "gridkit/grid_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace ttid = time_table_ids;

namespace {

// Null without a document; the callers then show an empty list or do nothing.
CSorvaTimeTableDataSet* Events(const SRTimeTableDialogData& data) {
  return data.document ? data.document->Tables().GetSorvaTimeTableDataSet() : nullptr;
}

// Whether the model has the branch (as a record with both its junctions).
bool BranchConnected(CGalvwinDoc* doc, std::int32_t branchId) {
  // No document, no branch table or an id of 0 or below all count as not connected, without a
  // look-up.
  CBranchInputDataSet* branches = doc ? doc->Tables().GetBranchInputDataSet() : nullptr;
  return branches != nullptr && branchId > 0 && branches->IsConnected(branchId);
}

}  // namespace

// ---- the list -------------------------------------------------------------------------------------

std::string CSRTimeTableForm::EntryText(std::int32_t eventTime, std::int32_t eventType) {
  // The names of kinds 0 to 6 must be consecutive string resources in the order of SorvaEventKind;
  // another kind shows as its number. The time is padded, not cut: 45 gives "045" and 1200 gives
  // "1200", each followed by a tab.
  const std::string name =
      eventType >= 0 && eventType <= kEventJunction
          ? LoadResString(IDS_SORVA_EVENT_TYPE + static_cast<unsigned>(eventType))
          : FormatInt(eventType);
  return StringPrintf("%03d\t", static_cast<int>(eventTime)) + name;
}

void CSRTimeTableForm::Initialise() {
  CDialogForm::Initialise();
  // Both vectors are emptied and filled together, since an index in the list has to mean the same
  // event in each.
  entries_.clear();
  ids_.clear();
  std::vector<CSRTimeTable> events;
  if (CSorvaTimeTableDataSet* set = Events(m_)) set->LoadTimeTable(events);
  for (const CSRTimeTable& event : events) {
    entries_.push_back(EntryText(event.m_nEventTime, event.m_nEventType));
    ids_.push_back(event.m_nRecordID);
  }
  ShowEntries(entries_.empty() ? -1 : 0);
  // Only an empty table opens with Edit and Delete off; once on, they stay on, and with no entry
  // selected they do nothing.
  Enable(ttid::kEdit, !entries_.empty());
  Enable(ttid::kDelete, !entries_.empty());
}

void CSRTimeTableForm::ShowEntries(int selection) {
  // The items go in before the selection, which is an index into them. The Edit and Delete buttons
  // are not touched here.
  SetItems(ttid::kList, entries_);
  SetSelection(ttid::kList, selection);
}

void CSRTimeTableForm::OnClicked(unsigned control) {
  // These numbers overlap the editor's (kEdit and kEventType are both 1397), so they have a
  // meaning only within their own dialog.
  switch (control) {
    case ttid::kAdd: OnAdd(); break;
    case ttid::kEdit: OnEdit(); break;
    case ttid::kDelete: OnDelete(); break;
    default: break;
  }
}

void CSRTimeTableForm::OnSelectionChanged(unsigned control) {
  if (control != ttid::kList) return;
  Enable(ttid::kEdit, true);
  Enable(ttid::kDelete, true);
}

void CSRTimeTableForm::OnDoubleClicked(unsigned control) {
  if (control == ttid::kList) OnEdit();
}

void CSRTimeTableForm::OnAdd() {
  CSorvaTimeTableDataSet* set = Events(m_);
  if (set == nullptr) return;
  // The new event is in the table from here on; its editor's OK gives it its values and a list
  // entry, while Cancel leaves it as it was made.
  const std::int32_t recordId = set->AddNew(-1);
  // An id of -1 means that no record was made, so the document is not marked as changed.
  if (recordId == -1) return;
  // Set before the editor opens, because the table has already changed even if the editor is
  // cancelled.
  m_.document->SetModifiedFlag();
  SREventDialogData editor;
  editor.document = m_.document;
  if (!set->GetRecord(recordId, editor.event)) return;
  if (DoModalDialog(IDD_SR_EDIT_TIME_TABLE, editor) != IDOK) return;
  set->UpdateRecord(recordId, editor.event);
  entries_.push_back(EntryText(editor.event.eventTime, editor.event.eventType));
  ids_.push_back(recordId);
  // The selection is read before the list is refilled and then put back. The new entry goes at the
  // end, so the earlier indexes still fit.
  const int selection = Selection(ttid::kList);
  SetItems(ttid::kList, entries_);
  SetSelection(ttid::kList, selection);
}

void CSRTimeTableForm::OnEdit() {
  CSorvaTimeTableDataSet* set = Events(m_);
  const int selection = Selection(ttid::kList);
  // Covers the case of no selection (-1) as well as an index beyond the ids. Once a set is there,
  // m_.document is known to be non-null.
  if (set == nullptr || selection < 0 || selection >= static_cast<int>(ids_.size())) return;
  const std::int32_t recordId = ids_[static_cast<std::size_t>(selection)];
  SREventDialogData editor;
  editor.document = m_.document;
  // The editor gets the record as the table holds it now, in a copy, so leaving it without IDOK
  // changes nothing.
  if (recordId < 1 || !set->GetRecord(recordId, editor.event)) return;
  // An event whose branch is gone still opens, with a warning tone.
  CBranchInputDataSet* branches = m_.document->Tables().GetBranchInputDataSet();
  if (branches != nullptr && !branches->FindBranch(editor.event.branchID) && bell_) bell_();
  if (DoModalDialog(IDD_SR_EDIT_TIME_TABLE, editor) != IDOK) return;
  if (set->UpdateRecord(recordId, editor.event)) m_.document->SetModifiedFlag();
  // The edited entry moves to the end of both vectors: with ids 11, 12, 13, editing the first
  // leaves 12, 13, 11. No entry is selected afterwards.
  entries_.erase(entries_.begin() + selection);
  ids_.erase(ids_.begin() + selection);
  entries_.push_back(EntryText(editor.event.eventTime, editor.event.eventType));
  ids_.push_back(recordId);
  ShowEntries(-1);
}

void CSRTimeTableForm::OnDelete() {
  CSorvaTimeTableDataSet* set = Events(m_);
  const int selection = Selection(ttid::kList);
  if (set == nullptr || selection < 0 || selection >= static_cast<int>(ids_.size())) return;
  const std::size_t at = static_cast<std::size_t>(selection);
  // The record goes first, while ids_ still holds its id; only a deletion that succeeded marks the
  // document as changed.
  if (ids_[at] > 0 && set->DeleteRecord(ids_[at])) m_.document->SetModifiedFlag();
  entries_.erase(entries_.begin() + selection);
  ids_.erase(ids_.begin() + selection);
  ShowEntries(-1);
}

// ---- one event ------------------------------------------------------------------------------------

int CSREditTimeTableForm::Units() const { return m_.document ? m_.document->GetUnits() : 0; }

void CSREditTimeTableForm::Initialise() {
  CDialogForm::Initialise();
  // The branch kinds have a layout of their own; the time, interval and junction events open
  // with every control as the template has it.
  if (HasLayout(m_.event.eventType)) ShowLayout(m_.event.eventType);
}

bool CSREditTimeTableForm::HasLayout(int kind) {
  // Kinds 0 to 3. The lower bound also keeps out a negative selection, when no kind is chosen.
  return kind >= kEventResistance && kind <= kEventBranch;
}

void CSREditTimeTableForm::DoDataExchange() {
  // Every field is exchanged whatever the kind of event, so the controls hidden by the current
  // layout take part too.
  SREditTimeTableData& e = m_.event;
  ExchangeSelection(ttid::kEventType, e.eventType);
  ExchangeInt(ttid::kEventTime, e.eventTime);
  // A new event that was cancelled stands at time 0, so it needs a time of at least 1 before its
  // editor accepts OK.
  CheckIntRange(ttid::kEventTime, e.eventTime, 1, 9999);
  ExchangeInt(ttid::kBranchId, e.branchID);
  // The control for the row number is tied to airwayID; OnRowLeft and OnBranchIdLeft rely on that.
  ExchangeInt(ttid::kRow, e.airwayID);
  ExchangeInt(ttid::kJunction, e.junction);
  ExchangeDouble(ttid::kResistance, e.resistance);
  CheckRange(ttid::kResistance, e.resistance, 0.0, 100000.0);
  // The five flows use controls 1409 to 1413 and the five pressures 1414 to 1418, so the control
  // numbers must stay consecutive.
  for (unsigned i = 0; i < 5; ++i) {
    ExchangeDouble(ttid::kQF1 + i, e.qf[i]);
    CheckRange(ttid::kQF1 + i, e.qf[i], 0.0, 10000.0);
  }
  for (unsigned i = 0; i < 5; ++i) {
    ExchangeDouble(ttid::kPF1 + i, e.pf[i]);
    CheckRange(ttid::kPF1 + i, e.pf[i], 0.0, 100.0);
  }
  // The order is that of the controls from kFlowRate on: o2Concentration, at index 3, belongs to
  // 1422. The labels in ShowLayout follow the same order, so a change here needs one there.
  double* sources[] = {&e.flowRate,        &e.concentration,         &e.heatTransfer,
                       &e.o2Concentration, &e.contaminantProduction, &e.heatProduction,
                       &e.referenceQ};
  unsigned control = ttid::kFlowRate;
  for (double* value : sources) ExchangeDouble(control++, *value);
  ExchangeInt(ttid::kTimeIncrement, e.timeIncrement);
  ExchangeInt(ttid::kTimeInterval, e.timeInterval);
  ExchangeInt(ttid::kLeadTime, e.leadTime);
}

void CSREditTimeTableForm::ShowLayout(int kind) {
  // 1. Everything hidden first (the row's label stays), the labels of the time increment, the
  //    output interval and the junction with their fields.
  for (unsigned label : {ttid::kTitle, ttid::kValueLabel, ttid::kSecondLabel, ttid::kBranchLabel,
                         ttid::kUnitLabel, ttid::kSecondUnitLabel, ttid::kTimeIncrementLabel,
                         ttid::kTimeIntervalLabel, ttid::kJunctionLabel})
    Show(label, false);
  for (unsigned label = ttid::kLabel1; label <= ttid::kLabel1 + 9; ++label) Show(label, false);
  Show(ttid::kBranchId, false);
  Show(ttid::kRow, false);
  // Runs from 1406 to 1429 and so takes in the flow, pressure, source and lead time fields. The
  // branch id (1405) and the row (1495) lie outside it and are hidden on their own; the event time
  // (1404) and the kind buttons stay in view.
  for (unsigned field = ttid::kTimeIncrement; field <= ttid::kResistance; ++field)
    Show(field, false);
  // 2. The kind's own texts and controls, each kind on a branch.
  const bool metric = Units() == 1;
  const auto showAll = [this](std::initializer_list<unsigned> controls) {
    for (unsigned control : controls) Show(control, true);
  };
  SetText(ttid::kBranchLabel, "Branch ID:");
  showAll({ttid::kBranchLabel, ttid::kRowLabel, ttid::kBranchId, ttid::kRow});
  switch (kind) {
    case kEventResistance:
      SetText(ttid::kValueLabel, "Resistance:");
      // Units() is 1 for metric; without a document it is 0, which gives the imperial texts.
      SetText(ttid::kUnitLabel, metric ? "(Ns^2/m^8)" : "(PU)");
      showAll({ttid::kValueLabel, ttid::kResistance, ttid::kUnitLabel});
      break;
    case kEventFan:
      SetText(ttid::kTitle, "Fan Characteristics");
      SetText(ttid::kValueLabel, "Airflow:");
      SetText(ttid::kUnitLabel, metric ? "(m^3/s)" : "(kcfm)");
      SetText(ttid::kSecondLabel, "Pressure:");
      SetText(ttid::kSecondUnitLabel, metric ? "(kPa)" : "(in.w.g.)");
      showAll({ttid::kTitle, ttid::kValueLabel, ttid::kUnitLabel, ttid::kSecondLabel,
               ttid::kSecondUnitLabel});
      // One pass per point of the curve: for i = 2, labels 1434 and 1439 read QF3 and PF3 and go
      // with fields 1411 and 1416.
      for (unsigned i = 0; i < 5; ++i) {
        SetText(ttid::kLabel1 + i, "QF" + std::to_string(i + 1));
        SetText(ttid::kLabel1 + 5 + i, "PF" + std::to_string(i + 1));
        showAll({ttid::kLabel1 + i, ttid::kLabel1 + 5 + i, ttid::kQF1 + i, ttid::kPF1 + i});
      }
      break;
    case kEventContamination: {
      SetText(ttid::kTitle, "Contamination ");
      const char* labels[] = {"Flow Rate", "Fume Conc", "Heat", "O2 Conc",
                              "Contam",    "Heat Prod", "Ref Q"};
      for (unsigned i = 0; i < 7; ++i) {
        SetText(ttid::kLabel1 + i, labels[i]);
        showAll({ttid::kLabel1 + i, ttid::kFlowRate + i});
      }
      // The last of the ten labels, 1441. The seven above end at 1438, so 1439 and 1440 stay
      // hidden for this kind.
      SetText(ttid::kLabel1 + 9, "Lead Time");
      showAll({ttid::kTitle, ttid::kLabel1 + 9, ttid::kLeadTime, ttid::kUnitLabel});
      break;
    }
    // A branch event comes here: it needs no more than the branch id and row shown above.
    default: break;
  }
}

// Only the buttons of the branch kinds change the layout: choosing a time, interval or junction
// event leaves the controls as they are.
void CSREditTimeTableForm::OnSelectionChanged(unsigned control) {
  if (control == ttid::kEventType && HasLayout(Selection(ttid::kEventType)))
    ShowLayout(Selection(ttid::kEventType));
}

void CSREditTimeTableForm::OnClicked(unsigned control) {
  // The upper bound is excluded: 1397 + 7 is 1404, which is already the event time.
  if (control < ttid::kEventType || control >= ttid::kEventType + ttid::kEventTypeCount) return;
  // The buttons are numbered in the order of SorvaEventKind: 1399 gives 2, contamination.
  const int kind = static_cast<int>(control - ttid::kEventType);
  if (HasLayout(kind)) ShowLayout(kind);
}

void CSREditTimeTableForm::OnKillFocus(unsigned control) {
  if (control == ttid::kBranchId) OnBranchIdLeft();
  if (control == ttid::kRow) OnRowLeft();
}

void CSREditTimeTableForm::SayBranchNotFound(std::int32_t number) {
  Host().MessageBox(FormatString1(LoadResString(IDS_SORVA_BRANCH_NOT_FOUND), FormatInt(number)),
                    MB_OK, IDS_SORVA_BRANCH_NOT_FOUND);
}

// Both read every control first (a refused entry is said by the exchange, and nothing is looked
// up); the branch found shows in the controls, all of them written again.
void CSREditTimeTableForm::OnBranchIdLeft() {
  // An id of 0 or below counts as not given and brings no message.
  if (!Exchange(true) || m_.event.branchID <= 0 || m_.document == nullptr) return;
  CBranchInputDataSet* branches = m_.document->Tables().GetBranchInputDataSet();
  std::int32_t row = 0;
  if (branches == nullptr || !branches->GetRow(m_.event.branchID, row)) {
    SayBranchNotFound(m_.event.branchID);
    return;
  }
  // Set only once the branch is found, so a failed look-up leaves the row number as it was read
  // from its control.
  m_.event.airwayID = row;
  Exchange(false);
}

void CSREditTimeTableForm::OnRowLeft() {
  if (!Exchange(true) || m_.event.airwayID <= 0 || m_.document == nullptr) return;
  CBranchInputDataSet* branches = m_.document->Tables().GetBranchInputDataSet();
  // Without a branch table the result is 0, which the next test treats like a row that has no
  // branch.
  const std::int32_t branch = branches ? branches->FindBranchByRow(m_.event.airwayID) : 0;
  if (branch <= 0) {
    SayBranchNotFound(m_.event.airwayID);
    return;
  }
  m_.event.branchID = branch;
  Exchange(false);
}

bool CSREditTimeTableForm::OnOK() {
  if (!Exchange(true)) return false;
  const SREditTimeTableData& e = m_.event;
  // Among the kinds on a branch, only a resistance event is refused for a branch that is not
  // connected.
  if (e.eventType == kEventResistance && !BranchConnected(m_.document, e.branchID)) {
    SayBranchNotFound(e.branchID);
    RequestFocus(ttid::kBranchId, true);
    return false;
  }
  if (e.eventType == kEventJunction) {
    CJunctionDataSet* junctions =
        m_.document ? m_.document->Tables().GetJunctionDataSet() : nullptr;
    // A missing document or junction table is answered like an unknown junction: the message is
    // shown, the focus goes to the field and OK is refused.
    if (junctions == nullptr || !junctions->JunctionExists(e.junction)) {
      Host().MessageBox(
          FormatString1(LoadResString(IDS_SORVA_JUNCTION_NOT_FOUND), FormatInt(e.junction)), MB_OK,
          IDS_SORVA_JUNCTION_NOT_FOUND);
      RequestFocus(ttid::kJunction, true);
      return false;
    }
  }
  // Kinds 1 to 5 have had no look-up above; they are accepted with a tone when a bell is set.
  if (e.eventType >= kEventFan && e.eventType <= kEventTimeInterval && bell_) bell_();
  return true;
}

}  // namespace galv
