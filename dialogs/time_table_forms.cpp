#include "dialogs/time_table_forms.h"

#include <optional>

#include "dialogs/fire_dialog_strings.h"
#include "document/galvwin_doc.h"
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

namespace id = time_table_ids;

namespace {

CSorvaTimeTableDataSet* Events(const SRTimeTableDialogData& data) {
  return data.document ? data.document->GetSorvaTimeTableDataSet() : nullptr;
}

// Whether the model has the branch (as a record with both its junctions).
bool BranchConnected(CGalvwinDoc* doc, std::int32_t branchId) {
  CBranchInputDataSet* branches = doc ? doc->GetBranchInputDataSet() : nullptr;
  return branches != nullptr && branchId > 0 && branches->IsConnected(branchId);
}

}  // namespace

// ---- the list -------------------------------------------------------------------------------------

std::string CSRTimeTableForm::EntryText(std::int32_t eventTime, std::int32_t eventType) {
  const std::string name =
      eventType >= 0 && eventType <= kEventJunction
          ? LoadResString(IDS_SORVA_EVENT_TYPE + static_cast<unsigned>(eventType))
          : FormatInt(eventType);
  return StringPrintf("%03d   ", static_cast<int>(eventTime)) + name;
}

void CSRTimeTableForm::Initialise() {
  CDialogForm::Initialise();
  entries_.clear();
  ids_.clear();
  std::vector<CSRTimeTable> events;
  if (CSorvaTimeTableDataSet* set = Events(m_)) set->LoadTimeTable(events);
  for (const CSRTimeTable& event : events) {
    entries_.push_back(EntryText(event.m_nEventTime, event.m_nEventType));
    ids_.push_back(event.m_nRecordID);
  }
  ShowEntries(entries_.empty() ? -1 : 0);
}

void CSRTimeTableForm::ShowEntries(int selection) {
  SetItems(id::kList, entries_);
  SetSelection(id::kList, selection);
  Enable(id::kEdit, selection >= 0);
  Enable(id::kDelete, selection >= 0);
}

void CSRTimeTableForm::OnClicked(unsigned control) {
  switch (control) {
    case id::kAdd: OnAdd(); break;
    case id::kEdit: OnEdit(); break;
    case id::kDelete: OnDelete(); break;
    default: break;
  }
}

void CSRTimeTableForm::OnSelectionChanged(unsigned control) {
  if (control != id::kList) return;
  const bool chosen = Selection(id::kList) >= 0;
  Enable(id::kEdit, chosen);
  Enable(id::kDelete, chosen);
}

void CSRTimeTableForm::OnDoubleClicked(unsigned control) {
  if (control == id::kList) OnEdit();
}

void CSRTimeTableForm::OnAdd() {
  CSorvaTimeTableDataSet* set = Events(m_);
  if (set == nullptr) return;
  // The new event exists only once its editor's OK takes it.
  SREventDialogData editor;
  editor.document = m_.document;
  if (DoModalDialog(IDD_SR_EDIT_TIME_TABLE, editor) != IDOK) return;
  const std::int32_t recordId = set->AddNew(editor.event.branchID);
  if (recordId < 1) return;
  set->UpdateRecord(recordId, editor.event);
  m_.document->SetModifiedFlag();
  entries_.push_back(EntryText(editor.event.eventTime, editor.event.eventType));
  ids_.push_back(recordId);
  const int selection = Selection(id::kList);
  SetItems(id::kList, entries_);
  SetSelection(id::kList, selection);
}

void CSRTimeTableForm::OnEdit() {
  CSorvaTimeTableDataSet* set = Events(m_);
  const int selection = Selection(id::kList);
  if (set == nullptr || selection < 0 || selection >= static_cast<int>(ids_.size())) return;
  const std::int32_t recordId = ids_[static_cast<std::size_t>(selection)];
  SREventDialogData editor;
  editor.document = m_.document;
  if (recordId < 1 || !set->GetRecord(recordId, editor.event)) return;
  // An event whose branch is gone still opens, with a warning tone.
  CBranchInputDataSet* branches = m_.document->GetBranchInputDataSet();
  if (branches != nullptr && !branches->FindBranch(editor.event.branchID) && bell_) bell_();
  if (DoModalDialog(IDD_SR_EDIT_TIME_TABLE, editor) != IDOK) return;
  if (set->UpdateRecord(recordId, editor.event)) m_.document->SetModifiedFlag();
  entries_.erase(entries_.begin() + selection);
  ids_.erase(ids_.begin() + selection);
  entries_.push_back(EntryText(editor.event.eventTime, editor.event.eventType));
  ids_.push_back(recordId);
  ShowEntries(-1);
}

void CSRTimeTableForm::OnDelete() {
  CSorvaTimeTableDataSet* set = Events(m_);
  const int selection = Selection(id::kList);
  if (set == nullptr || selection < 0 || selection >= static_cast<int>(ids_.size())) return;
  const std::size_t at = static_cast<std::size_t>(selection);
  // The table keeps no undo of its events: the user confirms first.
  if (Host().MessageBox(FormatString1(LoadResString(IDS_SORVA_DELETE_EVENT), entries_[at]),
                        MB_YESNO | MB_ICONQUESTION, IDS_SORVA_DELETE_EVENT) != IDYES)
    return;
  if (ids_[at] > 0 && set->DeleteRecord(ids_[at])) m_.document->SetModifiedFlag();
  entries_.erase(entries_.begin() + selection);
  ids_.erase(ids_.begin() + selection);
  ShowEntries(-1);
}

// ---- one event ------------------------------------------------------------------------------------

int CSREditTimeTableForm::Units() const {
  return m_.document ? m_.document->GetUnits() : 0;
}

void CSREditTimeTableForm::Initialise() {
  CDialogForm::Initialise();
  ShowLayout(m_.event.eventType);
}

void CSREditTimeTableForm::DoDataExchange() {
  SREditTimeTableData& e = m_.event;
  ExchangeSelection(id::kEventType, e.eventType);
  ExchangeInt(id::kEventTime, e.eventTime);
  CheckIntRange(id::kEventTime, e.eventTime, 1, 9999);
  ExchangeInt(id::kBranchId, e.branchID);
  ExchangeInt(id::kRow, e.airwayID);
  ExchangeInt(id::kJunction, e.junction);
  ExchangeDouble(id::kResistance, e.resistance);
  CheckRange(id::kResistance, e.resistance, 0.0, 100000.0);
  for (unsigned i = 0; i < 5; ++i) {
    ExchangeDouble(id::kQF1 + i, e.qf[i]);
    CheckRange(id::kQF1 + i, e.qf[i], 0.0, 10000.0);
  }
  for (unsigned i = 0; i < 5; ++i) {
    ExchangeDouble(id::kPF1 + i, e.pf[i]);
    CheckRange(id::kPF1 + i, e.pf[i], 0.0, 100.0);
  }
  double* sources[] = {&e.flowRate,        &e.concentration,         &e.heatTransfer,
                       &e.o2Concentration, &e.contaminantProduction, &e.heatProduction,
                       &e.referenceQ};
  unsigned control = id::kFlowRate;
  for (double* value : sources) ExchangeDouble(control++, *value);
  ExchangeInt(id::kTimeIncrement, e.timeIncrement);
  ExchangeInt(id::kTimeInterval, e.timeInterval);
  ExchangeInt(id::kLeadTime, e.leadTime);
}

void CSREditTimeTableForm::ShowLayout(int kind) {
  // Everything hidden first (the second identifier's label stays), then the kind's own.
  for (unsigned label : {id::kTitle, id::kValueLabel, id::kSecondLabel, id::kBranchLabel,
                         id::kUnitLabel, id::kSecondUnitLabel, id::kTimeIncrementLabel,
                         id::kTimeIntervalLabel, id::kJunctionLabel})
    Show(label, false);
  for (unsigned label = id::kLabel1; label <= id::kLabel1 + 9; ++label) Show(label, false);
  Show(id::kBranchId, false);
  Show(id::kRow, false);
  for (unsigned field = id::kTimeIncrement; field <= id::kResistance; ++field) Show(field, false);
  const bool metric = Units() == 1;
  const auto showAll = [this](std::initializer_list<unsigned> controls) {
    for (unsigned control : controls) Show(control, true);
  };
  const bool branchEvent = kind >= kEventResistance && kind <= kEventBranch;
  Show(id::kRowLabel, branchEvent);
  if (branchEvent) {
    SetText(id::kBranchLabel, "Branch ID:");
    showAll({id::kBranchLabel, id::kBranchId, id::kRow});
  }
  switch (kind) {
    case kEventResistance:
      SetText(id::kValueLabel, "Resistance:");
      SetText(id::kUnitLabel, metric ? "(Ns^2/m^8)" : "(PU)");
      showAll({id::kValueLabel, id::kResistance, id::kUnitLabel});
      break;
    case kEventFan:
      SetText(id::kTitle, "Fan Characteristics");
      SetText(id::kValueLabel, "Airflow:");
      SetText(id::kUnitLabel, metric ? "(m^3/s)" : "(kcfm)");
      SetText(id::kSecondLabel, "Pressure:");
      SetText(id::kSecondUnitLabel, metric ? "(kPa)" : "(in.w.g.)");
      showAll({id::kTitle, id::kValueLabel, id::kUnitLabel, id::kSecondLabel,
               id::kSecondUnitLabel});
      for (unsigned i = 0; i < 5; ++i) {
        SetText(id::kLabel1 + i, "QF" + std::to_string(i + 1));
        SetText(id::kLabel1 + 5 + i, "PF" + std::to_string(i + 1));
        showAll({id::kLabel1 + i, id::kLabel1 + 5 + i, id::kQF1 + i, id::kPF1 + i});
      }
      break;
    case kEventContamination: {
      SetText(id::kTitle, "Contamination ");
      const char* labels[] = {"Flow Rate", "Fume Conc", "Heat",  "O2 Conc",
                              "Contam",    "Heat Prod", "Ref Q"};
      for (unsigned i = 0; i < 7; ++i) {
        SetText(id::kLabel1 + i, labels[i]);
        showAll({id::kLabel1 + i, id::kFlowRate + i});
      }
      SetText(id::kLabel1 + 9, "Lead Time");
      showAll({id::kTitle, id::kLabel1 + 9, id::kLeadTime, id::kUnitLabel});
      break;
    }
    case kEventTimeIncrement: showAll({id::kTimeIncrementLabel, id::kTimeIncrement}); break;
    case kEventTimeInterval: showAll({id::kTimeIntervalLabel, id::kTimeInterval}); break;
    case kEventJunction: showAll({id::kJunctionLabel, id::kJunction}); break;
    default: break;
  }
}

void CSREditTimeTableForm::OnSelectionChanged(unsigned control) {
  if (control == id::kEventType) ShowLayout(Selection(id::kEventType));
}

void CSREditTimeTableForm::OnClicked(unsigned control) {
  if (control >= id::kEventType && control < id::kEventType + id::kEventTypeCount)
    ShowLayout(static_cast<int>(control - id::kEventType));
}

void CSREditTimeTableForm::OnKillFocus(unsigned control) {
  if (control == id::kBranchId) OnBranchIdLeft();
  if (control == id::kRow) OnRowLeft();
}

void CSREditTimeTableForm::SayBranchNotFound(std::int32_t number) {
  Host().MessageBox(FormatString1(LoadResString(IDS_SORVA_BRANCH_NOT_FOUND), FormatInt(number)),
                    MB_OK | MB_ICONEXCLAMATION, IDS_SORVA_BRANCH_NOT_FOUND);
}

void CSREditTimeTableForm::OnBranchIdLeft() {
  const std::optional<int> typed = ParseWholeNumber(Text(id::kBranchId));
  if (!typed || *typed <= 0 || m_.document == nullptr) return;
  CBranchInputDataSet* branches = m_.document->GetBranchInputDataSet();
  std::int32_t row = 0;
  if (branches == nullptr || !branches->GetRow(*typed, row)) {
    SayBranchNotFound(*typed);
    return;
  }
  m_.event.branchID = *typed;
  m_.event.airwayID = row;
  SetText(id::kRow, FormatInt(row));
}

void CSREditTimeTableForm::OnRowLeft() {
  const std::optional<int> typed = ParseWholeNumber(Text(id::kRow));
  if (!typed || *typed <= 0 || m_.document == nullptr) return;
  CBranchInputDataSet* branches = m_.document->GetBranchInputDataSet();
  const std::int32_t branch = branches ? branches->FindBranchByRow(*typed) : 0;
  if (branch <= 0) {
    SayBranchNotFound(*typed);
    return;
  }
  m_.event.airwayID = *typed;
  m_.event.branchID = branch;
  SetText(id::kBranchId, FormatInt(branch));
}

bool CSREditTimeTableForm::OnOK() {
  if (!Exchange(true)) return false;
  const SREditTimeTableData& e = m_.event;
  if (e.eventType == kEventResistance && !BranchConnected(m_.document, e.branchID)) {
    SayBranchNotFound(e.branchID);
    RequestFocus(id::kBranchId, true);
    return false;
  }
  if (e.eventType == kEventJunction) {
    CJunctionDataSet* junctions = m_.document ? m_.document->GetJunctionDataSet() : nullptr;
    if (junctions == nullptr || !junctions->JunctionExists(e.junction)) {
      Host().MessageBox(
          FormatString1(LoadResString(IDS_SORVA_JUNCTION_NOT_FOUND), FormatInt(e.junction)),
          MB_OK | MB_ICONEXCLAMATION, IDS_SORVA_JUNCTION_NOT_FOUND);
      RequestFocus(id::kJunction, true);
      return false;
    }
  }
  if (e.eventType >= kEventFan && e.eventType <= kEventTimeInterval && bell_) bell_();
  return true;
}

}  // namespace galv
