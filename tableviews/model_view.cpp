#include "tableviews/model_view.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/simulation_strings.h"
#include "document/model_info_area.h"
#include "document/model_option_area.h"
#include "platform/dao/schema_strings.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "document/view_settings_area.h"
#include "modeldb/error_set.h"
#include "modeldb/page_settings.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/model_view_strings.h"
#include "gridkit/view_commands.h"

namespace galv {

namespace ids = model_view_ids;
namespace cmd = grid_commands;

namespace {

// The fields the user types into, with their names in the form: the focus coming to one stores
// the form.
struct TypedField {
  unsigned id;
  unsigned name;
};
constexpr TypedField kTypedFields[] = {
    {ids::kTitle, IDS_FORM_FIELD_TITLE},
    {ids::kAirDensity, IDS_FORM_FIELD_AIR_DENSITY},
    {ids::kFanEfficiency, IDS_FORM_FIELD_FAN_EFFICIENCY},
    {ids::kCostOfPower, IDS_FORM_FIELD_COST_OF_POWER},
    {ids::kComments, IDS_FORM_FIELD_COMMENTS},
    {ids::kReferenceJunction, IDS_FORM_FIELD_REFERENCE_JUNCTION}};

bool StoresOnFocus(unsigned id) {
  return std::any_of(std::begin(kTypedFields), std::end(kTypedFields),
                     [id](const TypedField& field) { return field.id == id; });
}

// Runs a document operation; a database failure is shown (the batches it left roll back while
// it unwinds). False after a failure.
template <class Operation>
bool Guarded(Operation&& operation) {
  try {
    operation();
    return true;
  } catch (const CDaoException& e) {
    // Once for the user's action: the batch's own failure to begin may have said so already.
    ReportDatabaseFault(e);
    return false;
  }
}

// Runs a store of what was typed; a database failure is shown once what was typed shows again
// (keep: the rollback's redraw showed the model's values, and the message box must not show
// them behind it). False after a failure.
template <class Operation, class Keep>
bool GuardedKeepingTyped(Operation&& operation, Keep&& keep) {
  try {
    operation();
    return true;
  } catch (const CDaoException& e) {
    keep();
    ReportDatabaseFault(e);
    return false;
  }
}

// Whether the fields the user edits hold the same values.
bool SameTyped(const ModelInfoFields& a, const ModelInfoFields& b) {
  return a.title == b.title && a.comments == b.comments && a.avgAirDensity == b.avgAirDensity &&
         a.avgFanEfficiency == b.avgFanEfficiency && a.costOfPower == b.costOfPower &&
         a.referenceJunction == b.referenceJunction;
}

// The fields the user edits, from one set of fields into another.
void CopyTyped(const ModelInfoFields& from, ModelInfoFields& to) {
  to.title = from.title;
  to.comments = from.comments;
  to.avgAirDensity = from.avgAirDensity;
  to.avgFanEfficiency = from.avgFanEfficiency;
  to.costOfPower = from.costOfPower;
  to.referenceJunction = from.referenceJunction;
}

// Whether a field the user edits holds the same value in two sets of fields.
bool SameField(unsigned id, const ModelInfoFields& a, const ModelInfoFields& b) {
  switch (id) {
    case ids::kTitle: return a.title == b.title;
    case ids::kAirDensity: return a.avgAirDensity == b.avgAirDensity;
    case ids::kFanEfficiency: return a.avgFanEfficiency == b.avgFanEfficiency;
    case ids::kCostOfPower: return a.costOfPower == b.costOfPower;
    case ids::kComments: return a.comments == b.comments;
    case ids::kReferenceJunction: return a.referenceJunction == b.referenceJunction;
    default: return true;
  }
}

// One field the user edits, from one set of fields into another.
void CopyField(unsigned id, const ModelInfoFields& from, ModelInfoFields& to) {
  switch (id) {
    case ids::kTitle: to.title = from.title; return;
    case ids::kAirDensity: to.avgAirDensity = from.avgAirDensity; return;
    case ids::kFanEfficiency: to.avgFanEfficiency = from.avgFanEfficiency; return;
    case ids::kCostOfPower: to.costOfPower = from.costOfPower; return;
    case ids::kComments: to.comments = from.comments; return;
    case ids::kReferenceJunction: to.referenceJunction = from.referenceJunction; return;
    default: return;
  }
}

// A typed text as a message quotes it: its first line, cut short at a word within 40
// characters.
std::string Quoted(const std::string& text) {
  constexpr std::size_t kLongest = 40;
  std::string line = text.substr(0, text.find_first_of("\r\n"));
  if (line.size() > kLongest) {
    const std::size_t space = line.rfind(' ', kLongest);
    line.resize(space != std::string::npos && space > 0 ? space : kLongest);
  }
  return line.size() < text.size() ? line + "..." : line;
}

}  // namespace

CModelView::CModelView(CGalvwinDoc& doc) : doc_(doc), model_(doc) {
  // What the form shows before its first update.
  const std::string notAvailable = LoadResString(IDS_NOT_AVAILABLE);
  m_.executeDate = m_.executeTime = m_.iterations = m_.status = m_.errorCount = notAvailable;
  m_.branchCount = m_.fanCount = m_.junctionCount = m_.fixedQCount = "0";
  m_.title.clear();
  m_.comments.clear();
  m_.avgAirDensity = 0.075;
  m_.avgFanEfficiency = 65.0;
  m_.costOfPower = 0.0;
  m_.referenceJunction = 1;
  m_.units = 0;
  doc_.AddView(this);
}

CModelView::~CModelView() {
  if (GetDocument() != nullptr) GetDocument()->RemoveView(this);
}

void CModelView::OnInitialUpdate() {
  // An imported model has no file of its own yet: it is saved under a new name, and takes the
  // untitled name (whatever number the shell had given it).
  if (doc_.TakeImportedMark()) {
    doc_.ClearPathName();
    doc_.SetTitle(LoadResString(IDS_UNTITLED));
  }
  Refill();
}

std::string CModelView::GetCaption() const {
  return doc_.GetTitle() + LoadResString(IDS_MODEL_VIEW_CAPTION);
}

// ---- the fields ----------------------------------------------------------------------------------

void CModelView::DoDataExchange() {
  if (!Saving()) {
    SetText(ids::kExecuteDate, m_.executeDate);
    SetText(ids::kResultsStatus, m_.status);
    SetText(ids::kBranchCount, m_.branchCount);
    SetText(ids::kErrorCount, m_.errorCount);
    SetText(ids::kFanCount, m_.fanCount);
    SetText(ids::kFixedQCount, m_.fixedQCount);
    SetText(ids::kIterations, m_.iterations);
    SetText(ids::kJunctionCount, m_.junctionCount);
    SetText(ids::kExecuteTime, m_.executeTime);
  }
  ExchangeSelection(ids::kUnits, m_.units);
  ExchangeDouble(ids::kAirDensity, m_.avgAirDensity);
  CheckRange(ids::kAirDensity, m_.avgAirDensity, 0.01, 2.0);
  ExchangeDouble(ids::kFanEfficiency, m_.avgFanEfficiency);
  CheckRange(ids::kFanEfficiency, m_.avgFanEfficiency, 1.0, 100.0);
  ExchangeText(ids::kComments, m_.comments);
  ExchangeText(ids::kTitle, m_.title, kTitleLength);
  ExchangeDouble(ids::kCostOfPower, m_.costOfPower);
  CheckRange(ids::kCostOfPower, m_.costOfPower, 0.0, 10.0);
  int reference = m_.referenceJunction;
  ExchangeInt(ids::kReferenceJunction, reference);
  CheckIntRange(ids::kReferenceJunction, reference, 1, 10000);
  if (Saving() && !Failed()) m_.referenceJunction = reference;
}

void CModelView::Refill() {
  // The caption names the document's file (a save may have given it another) whatever the
  // model answers; a model that answers no read leaves the fields as they are.
  SetCaption(GetCaption());
  if (!databaseClosed_) {
    // What the model could not store stays in its field over the model's values (a save, another
    // view's change or a rollback shows the model again meanwhile).
    const bool keep = unwritten_ || unstored_;
    const ModelInfoFields typed = m_;
    const TypedTexts typing = Typing();
    if (doc_.ModelInfo().GetModelSummary(m_) != 0) {
      read_ = m_;
      if (unstored_)
        for (const TypedField& field : kTypedFields)
          if (!SameField(field.id, typedOver_, read_)) storedSince_.insert(field.id);
      Exchange(false);
      SetText(ids::kDensityUnit,
              LoadResString(m_.units == 1 ? IDS_DENSITY_UNIT_METRIC : IDS_DENSITY_UNIT_IMPERIAL));
      RememberStoredTexts();
      if (keep) {
        CopyTyped(typed, m_);
        for (const auto& [id, text] : typing) SetText(id, text);
      }
    }
  }
  if (onShow_) onShow_();
}

void CModelView::RememberStoredTexts() {
  for (const TypedField& field : kTypedFields) storedTexts_[field.id] = Text(field.id);
}

CModelView::TypedTexts CModelView::Typing() const {
  TypedTexts typing;
  for (const TypedField& field : kTypedFields) {
    const auto stored = storedTexts_.find(field.id);
    const std::string& text = Text(field.id);
    if (text != (stored != storedTexts_.end() ? stored->second : std::string()))
      typing.emplace(field.id, text);
  }
  return typing;
}

bool CModelView::IsTypingValue() const { return !Typing().empty(); }

std::string CModelView::NotStoredWords(const ModelInfoFields& typed) const {
  // A unit system chosen that the model was not converted to, then the fields whose values the
  // store would have changed, by their names, with what the user typed.
  const ModelInfoFields& stored = read_;
  std::string words;
  if (typed.units != stored.units)
    words = FormatString1(
        LoadResString(IDS_FORM_UNITS_NOT_CONVERTED),
        LoadResString(typed.units == 1 ? IDS_FORM_UNITS_METRIC : IDS_FORM_UNITS_IMPERIAL));
  std::vector<std::pair<std::string, std::string>> values;
  const auto add = [&](unsigned id, bool changed) {
    if (!changed) return;
    for (const TypedField& field : kTypedFields)
      if (field.id == id) values.emplace_back(LoadResString(field.name), Quoted(Text(id)));
  };
  add(ids::kTitle, typed.title != stored.title);
  add(ids::kAirDensity, typed.avgAirDensity != stored.avgAirDensity);
  add(ids::kFanEfficiency, typed.avgFanEfficiency != stored.avgFanEfficiency);
  add(ids::kCostOfPower, typed.costOfPower != stored.costOfPower);
  add(ids::kReferenceJunction, typed.referenceJunction != stored.referenceJunction);
  add(ids::kComments, typed.comments != stored.comments);
  if (values.empty()) return words;
  std::string list;
  for (const auto& [name, value] : values)
    list += (list.empty() ? "" : ", ") + name + " (\"" + value + "\")";
  const std::string typedWords =
      values.size() == 1 ? FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), values[0].second,
                                         values[0].first)
                         : FormatString1(LoadResString(IDS_FORM_VALUES_NOT_STORED), list);
  return words.empty() ? typedWords : words + " " + typedWords;
}

void CModelView::OnDatabaseReopened() {
  databaseClosed_ = false;
  Refill();
}

bool CModelView::TakeControls() {
  if (Exchange(true)) return true;
  refused_ = RefusedControl();
  refusedFocused_ = false;
  return false;
}

bool CModelView::StoreFields(const TypedTexts& typing) {
  // Told in words that name what was not stored, once for the user's action; a command the
  // store was on the way to still tells its own failure.
  TypedValueStore report(NotStoredWords(m_));
  const ModelInfoFields typed = m_;
  const bool done = GuardedKeepingTyped(
      [&] {
        CUpdateBatch batch(doc_, nullptr, this, IDS_UNDO_MODEL_INFO);
        doc_.ModelInfo().ChangeModelInfo(m_);
        // A store that cannot be written is not taken for stored.
        batch.Commit();
      },
      [&] { KeepTyped(typed, typing); });
  // A fault the store met on its way and reported without ending it (a table that could not be
  // read) is a store not done as well.
  return done && !report.FaultMet();
}

bool CModelView::KeepOnlyWantedTyping(const TypedTexts& typing) {
  bool takenBack = false;
  for (const TypedField& field : kTypedFields) {
    // A field typed into whose model value is still the one it showed when it was typed.
    if (typing.count(field.id) == 0 ||
        (SameField(field.id, typedOver_, read_) && storedSince_.count(field.id) == 0))
      continue;
    const std::string now = storedTexts_[field.id];
    const int answer = Host().MessageBox(
        FormatString3(LoadResString(IDS_TYPED_VALUE_STORED_SINCE), Quoted(Text(field.id)),
                      LoadResString(field.name), Quoted(now)),
        MB_YESNO | MB_ICONQUESTION, IDS_TYPED_VALUE_STORED_SINCE);
    storedSince_.erase(field.id);
    if (answer == IDYES) {
      CopyField(field.id, read_, typedOver_);
      continue;
    }
    // Taken back: the field shows what the model holds.
    CopyField(field.id, read_, m_);
    SetText(field.id, now);
    takenBack = true;
  }
  if (takenBack && onShow_) onShow_();
  return takenBack;
}

bool CModelView::StoreForm() {
  if (busy_) return true;
  busy_ = true;
  refused_ = 0;
  // A store is the user's action (the focus moved, a command chosen): its fault is told once.
  FaultReportAction action;
  TypedTexts typing = Typing();
  bool stored = TakeControls();
  // What waits in the form goes over a value stored in its field since only when the user says
  // so.
  if (stored && unstored_ && KeepOnlyWantedTyping(typing)) {
    typing = Typing();
    stored = TakeControls();
  }
  if (stored && SameTyped(m_, read_) && m_.units == read_.units) {
    // Nothing new to store: the model is not asked (nor told to do what it cannot).
    unwritten_ = unstored_ = false;
  } else if (stored) {
    // The typing goes to the model: an update meanwhile shows the model's values.
    const ModelInfoFields typed = m_;
    unwritten_ = false;
    stored = StoreFields(typing);
    if (stored)
      unstored_ = false;
    else
      KeepTyped(typed, typing);
  }
  busy_ = false;
  return stored;
}

void CModelView::KeepTyped(const ModelInfoFields& typed, const TypedTexts& typing) {
  // The fields show what was typed, as it was typed, to be stored by the next store; the units
  // stay the model's. The model lacks work of the user's: it counts as modified, so that Close
  // and Exit ask before it goes. What the fields showed of the model before is kept from the
  // first store that could not be written.
  if (!unstored_) {
    typedOver_ = read_;
    storedSince_.clear();
  }
  CopyTyped(typed, m_);
  m_.units = read_.units;
  for (const auto& [id, text] : typing) SetText(id, text);
  unwritten_ = unstored_ = true;
  doc_.SetModifiedFlag(true);
  if (onShow_) onShow_();
}

// ---- what the user does --------------------------------------------------------------------------

void CModelView::OnSetFocus(unsigned id) {
  // After a store the database could not write, the focus moves by itself (the message box, the
  // way back to the field): nothing is stored until the user has typed again.
  if (!StoresOnFocus(id) || unwritten_) return;
  // After a refusal it moves by itself too, until it is back on the value refused; from there the
  // user going to another field leaves the value, which is checked (and refused) again.
  if (refused_ != 0) {
    if (id == refused_) refusedFocused_ = true;
    if (id == refused_ || !refusedFocused_) return;
  }
  StoreForm();
}

void CModelView::OnTextChanged(unsigned) {
  refused_ = 0;
  unwritten_ = false;
}

void CModelView::OnKillFocus(unsigned id) {
  if (id == ids::kComments && refused_ == 0 && !unwritten_) StoreForm();
}

void CModelView::OnClicked(unsigned id) {
  if (id != ids::kEditComments) return;
  // The button is Model > Comments.
  if (runCommand_)
    runCommand_(ID_COMMENTS);
  else
    OnEditComments();
}

void CModelView::OnSelectionChanged(unsigned id) {
  if (id == ids::kUnits) OnUnitsChanged();
}

void CModelView::OnUnitsChanged() {
  if (busy_) return;
  FaultReportAction action;
  const int previous = m_.units;
  busy_ = true;
  refused_ = 0;
  const TypedTexts typing = Typing();
  if (!TakeControls()) {
    m_.units = previous;
    Exchange(false);
    busy_ = false;
    return;
  }
  const ModelInfoFields typed = m_;
  unwritten_ = false;
  // The document converts the whole model when the stored unit system changes, once, in the
  // same undo action as the other fields; the same units again convert nothing.
  FaultReportStore report(NotStoredWords(m_));
  const auto keep = [&] {
    // The list shows the units stored again, the fields what was typed.
    SetSelection(ids::kUnits, read_.units);
    KeepTyped(typed, typing);
  };
  if (GuardedKeepingTyped(
          [&] {
            CUpdateBatch batch(doc_);
            doc_.ModelInfo().ChangeModelInfo(m_);
            batch.Commit();
          },
          keep)) {
    // After the batch, whose update shows the fields again: the converted density rounded as
    // the unit system shows it.
    SetText(ids::kAirDensity, FormatFixed(m_.avgAirDensity, m_.units == 1 ? 2 : 3));
    RememberStoredTexts();
    unstored_ = false;
    if (onShow_) onShow_();
  } else {
    keep();
  }
  busy_ = false;
}

// ---- commands ------------------------------------------------------------------------------------

void CModelView::OnEditComments() {
  // The form is stored first, in a change of its own, as the frame stores it before every
  // command (the form's own button does not pass the frame); a refused value stops the command.
  // The store and the comments are one action of the user's: a fault is told once.
  FaultReportAction action;
  if (!StoreBeforeCommand()) return;
  Guarded([&] { doc_.ModelOptions().OnComments(); });
}

void CModelView::OnExecuteSimulation() {
  const TypedTexts typing = Typing();
  std::optional<ModelInfoFields> typed;
  // The run's batch is the form's: a fault met beginning or ending it is the run's, told in the
  // run's words.
  FaultReportStore notRun(LoadResString(IDS_RUN_NOT_DONE));
  Guarded([&] {
    CUpdateBatch batch(doc_);
    if (!StoreBeforeCommand()) return;
    typed = m_;
    doc_.OnExecuteSimulation();
  });
  // A run that could not be written rolled back a store of the form made in its batch, and its
  // update showed the model's values: what was typed shows again.
  if (typed && !SameTyped(m_, *typed)) KeepTyped(*typed, typing);
}

bool CModelView::StoreBeforeCommand() {
  // A store the model could not write lets the command go on with the model as stored; the
  // typing stays in the form.
  return StoreForm() || !RefusedValue();
}

void CModelView::OnReverseNegativeBranches() {
  Guarded([&] { ReverseNegativeBranches(doc_); });
}

void CModelView::OnPageSetup() { doc_.ViewSettings().DoPageSetup(kViewName, false, true); }

// The form's frame has stored what was typed before Undo or Redo came, as before every command.
void CModelView::OnEditUndo() { doc_.UndoLast(); }

void CModelView::OnEditRedo() { doc_.RedoLast(); }

bool CModelView::OnCommand(unsigned id) {
  switch (id) {
    case ID_EXECUTE_SIMULATION: OnExecuteSimulation(); return true;
    case ID_COMMENTS:
    case ids::kEditComments: OnEditComments(); return true;
    case ID_REVERSE_NEGATIVE_BRANCHES: OnReverseNegativeBranches(); return true;
    case cmd::kPageSetup: OnPageSetup(); return true;
    case cmd::kEditUndo: OnEditUndo(); return true;
    case cmd::kEditRedo: OnEditRedo(); return true;
    default: return false;
  }
}

bool CModelView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case cmd::kPageSetup: state.enabled = true; return true;
    case cmd::kEditUndo:
    case cmd::kEditRedo:
    case cmd::kIndicatorModified:
    case ID_REVERSE_NEGATIVE_BRANCHES:
      return UpdateSharedViewCommand(id, doc_.GetUndoRedo(), doc_.IsModifiedSinceSimulation() != 0,
                                     state);
    // Unit conversion, the simulation, the comments and the transit time keep the state the
    // document gives them.
    default: return false;
  }
}

// ---- printing ------------------------------------------------------------------------------------

bool CModelView::ApplyPrintSettings() {
  PageSettings settings;
  if (doc_.ViewSettings().GetPageSetup(kViewName, settings) < 0) return false;
  m_dLeftMargin = settings.leftMargin;
  m_dRightMargin = settings.rightMargin;
  m_dTopMargin = settings.topMargin;
  m_dBottomMargin = settings.bottomMargin;
  m_nLandscape = settings.orientation != 0 ? 1 : 0;
  m_nPrintFontSize = settings.fontSize;
  return true;
}

ModelReportData CModelView::GetReportData() {
  ModelReportData data;
  data.info = m_;
  data.commentLines = SplitCommentLines(Text(ids::kComments));
  // Read whole or not at all: a database fault raises its error to the printout.
  if (!databaseClosed_)
    if (CErrorSet* errors = doc_.Tables().GetErrorSet()) errors->GetAllErrors(data.errors);
  return data;
}

}  // namespace galv
