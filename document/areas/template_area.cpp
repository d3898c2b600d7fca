// The model document: the template operations — choosing,
// creating, editing and deleting templates, and writing a template's values into branches.
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

#include "document/airway_dialog_calls.h"
#include "document/branch_area.h"
#include "document/branch_undo_elements.h"
#include "document/document_strings.h"
#include "document/junction_area.h"
#include "platform/text/format_string.h"
#include "document/choice_list_area.h"
#include "document/model_document.h"
#include "document/model_limits.h"
#include "document/model_tables.h"
#include "document/template_area.h"
#include "document/template_choice_dialog_data.h"
#include "document/template_document_strings.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/column_names.h"
#include "modeldb/template_dialog_data.h"
#include "network/template_record.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The name of a template made without one.
constexpr const char* kNewTemplateName = "New Template";
// Shown by SelectTemplate in place of an empty selection grid.
constexpr const char* kNoTemplates = "No templates configured.";

// The entry of a table of {name, ...} named so, or null.
template <class Entry, size_t N>
const Entry* FindByName(const Entry (&table)[N], std::string_view name) {
  // Compares by content and exact case, and returns the first match. The pointer goes into the
  // table itself, so it stays valid only as long as the table does; the tables used here are
  // static.
  for (const Entry& entry : table)
    if (name == entry.name) return &entry;
  return nullptr;
}

// The columns a branch added from a template takes from the template's list; the others keep
// the table's defaults.
constexpr std::string_view kColumnsOfAnAddedBranch[] = {"From",
                                                        "To",
                                                        "Flag",
                                                        "GroupID",
                                                        "Type",
                                                        "Auto Length",
                                                        "Branch Code",
                                                        "Surface State",
                                                        "Symbol",
                                                        "Row",
                                                        "Airway Profile",
                                                        "Auto Area",
                                                        "Resistance",
                                                        "Pressure Drop",
                                                        "Quantity",
                                                        "KFactor",
                                                        "RPerL",
                                                        "Length",
                                                        "Equivelent Length",
                                                        "Area",
                                                        "Perimeter",
                                                        "Parallel Factor",
                                                        "Calculated Resistance",
                                                        "Diameter",
                                                        "Invert Height",
                                                        "Width",
                                                        "Height",
                                                        "Rib Height",
                                                        "Arch Factor",
                                                        "Description",
                                                        "Note 1",
                                                        "Note 2",
                                                        "Note 3",
                                                        "Note 4"};

// The template's list as a new branch takes it, its ends given (each when above 0).
void ListOfAnAddedBranch(std::vector<std::string>& names, std::vector<std::string>& values,
                         int from, int to) {
  // The kept pairs are collected in fresh vectors, in their original order, so that names[i] still
  // belongs to values[i] after columns have been dropped.
  std::vector<std::string> keptNames, keptValues;
  // Stops at the end of the shorter list: a name without a value, or a value without a name, is
  // ignored.
  for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
    // The match is by exact spelling, "Equivelent Length" included. A column that is not found is
    // skipped together with its value, so nothing of it reaches the new branch.
    if (std::find(std::begin(kColumnsOfAnAddedBranch), std::end(kColumnsOfAnAddedBranch),
                  names[i]) == std::end(kColumnsOfAnAddedBranch))
      continue;
    keptNames.push_back(std::move(names[i]));
    keptValues.push_back(std::move(values[i]));
  }
  // Appends a given end after the template's own pairs. With from 12 and to 0 only the pair
  // "From", "12" is added; a zero or negative number adds nothing.
  const auto end = [&](const char* name, int junction) {
    if (junction <= 0) return;
    keptNames.push_back(name);
    keptValues.push_back(FormatInt(junction));
  };
  end("From", from);
  end("To", to);
  // The caller's vectors are replaced. Their old strings may already have been moved out of, so
  // they must not be read again.
  names = std::move(keptNames);
  values = std::move(keptValues);
}

}  // namespace

// ---- reading -----------------------------------------------------------------------------------

long TemplateArea::GetTemplateCount() {
  // An unavailable table counts as 0 templates, which TemplateLimitReached takes as room left. The
  // methods here that add a template therefore test the table pointer before they ask about the
  // limit.
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  return templates ? templates->GetRecordCount() : 0;
}

// Joins the two stored 32-bit halves into one mask, the first as bits 0 to 31 and the second as
// bits 32 to 63. Each half passes through an unsigned type so that its sign does not spread: -1
// and 1 give 0x1FFFFFFFF, whereas a sign-extended -1 would set all the upper bits. On false, *mask
// is left as it was.
bool TemplateArea::GetTemplateApply(std::int32_t templateId, std::uint64_t* mask) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  std::int32_t apply = 0, apply2 = 0;
  if (templates == nullptr || mask == nullptr || !templates->GetApply(templateId, apply) ||
      !templates->GetApply2(templateId, apply2))
    return false;
  *mask =
      static_cast<std::uint32_t>(apply) | (std::uint64_t{static_cast<std::uint32_t>(apply2)} << 32);
  return true;
}

// The reverse of GetTemplateApply. Nothing is recorded for undo here; a real change only marks the
// model as modified.
bool TemplateArea::SetTemplateApply(std::int32_t templateId, const std::uint64_t* mask) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  std::int32_t apply = 0, apply2 = 0;
  // Reading the old halves first serves two ends: an id that cannot be read is refused before
  // anything is written, and the old values show afterwards whether the mask changed.
  if (templates == nullptr || mask == nullptr || !templates->GetApply(templateId, apply) ||
      !templates->GetApply2(templateId, apply2))
    return false;
  // The cast to 32 bits drops the upper half, and the shift below brings it down: 0x100000002 is
  // stored as low 2 and high 1.
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(*mask));
  const auto high = static_cast<std::int32_t>(static_cast<std::uint32_t>(*mask >> 32));
  templates->SetApply(templateId, low);
  templates->SetApply2(templateId, high);
  // The change is the model's: closing must offer to save it.
  if (low != apply || high != apply2) doc_.SetModifiedFlag(true);
  return true;
}

// Lays the template's applied values over a dialog that is already filled. A field whose column is
// not in the template's list keeps what the dialog held, so the caller must fill the dialog first.
bool TemplateArea::GetTemplateFieldValues(CBranchDataDlgData* dialog, std::int32_t templateId) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  std::vector<std::string> names, values;
  if (dialog == nullptr || templates == nullptr || branches == nullptr ||
      !templates->GetAppliedFieldList(templateId, names, values))
    return false;
  using Dlg = CBranchDataDlgData;
  // Each table pairs a column name with a pointer to the dialog member that receives it, grouped
  // by member type. A further plain field needs only a row here; one that needs converting or
  // looking up gets a branch of its own in the loop below.
  static constexpr struct {
    const char* name;
    int Dlg::*member;
  } kWholeNumbers[] = {{column::kType, &Dlg::type},
                       {column::kAutoLength, &Dlg::autoLength},
                       {column::kAirwayProfile, &Dlg::airwayProfile},
                       {column::kAutoArea, &Dlg::autoArea},
                       {column::kAutoRibHeight, &Dlg::autoRibHeight},
                       {column::kExcluded, &Dlg::excluded}};
  // Values for these members are parsed with Atof and stored as parsed, with no unit conversion in
  // this method.
  static constexpr struct {
    const char* name;
    double Dlg::*member;
  } kNumbers[] = {{column::kResistance, &Dlg::resistance},
                  {column::kPressureDrop, &Dlg::pressureDrop},
                  {column::kQuantity, &Dlg::quantity},
                  {column::kKFactor, &Dlg::kFactor},
                  {column::kRPerL, &Dlg::rPerL},
                  {column::kLength, &Dlg::length},
                  {column::kEquivalentLength, &Dlg::equivelentLength},
                  {column::kArea, &Dlg::area},
                  {column::kPerimeter, &Dlg::perimeter},
                  {column::kParallelFactor, &Dlg::parallelFactor},
                  {column::kWidth, &Dlg::width},
                  {column::kHeight, &Dlg::height},
                  {column::kDiameter, &Dlg::diameter},
                  {column::kInvertHeight, &Dlg::invertHeight},
                  {column::kRibHeight, &Dlg::ribHeight},
                  {column::kArchFactor, &Dlg::archFactor},
                  {column::kConductivity, &Dlg::conductivity},
                  {column::kDiffusivity, &Dlg::diffusivity},
                  {column::kAvgRockTemperature, &Dlg::avgRockTemperature},
                  {column::kCH4EmissionRate, &Dlg::ch4EmissionRate},
                  {column::kCH4EmissionPerUnitArea, &Dlg::ch4EmissionPerUnitArea}};
  // Texts are copied unchanged, so an empty value in the template's list clears the dialog's text.
  static constexpr struct {
    const char* name;
    std::string Dlg::*member;
  } kTexts[] = {{column::kDescription, &Dlg::description},
                {column::kNote1, &Dlg::note1},
                {column::kNote2, &Dlg::note2},
                {column::kNote3, &Dlg::note3},
                {column::kNote4, &Dlg::note4}};
  // The tables are tried first, then the columns that need special handling. A name known to
  // neither is passed over without failing the call.
  for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
    const std::string& name = names[i];
    const std::string& value = values[i];
    if (const auto* entry = FindByName(kWholeNumbers, name)) {
      dialog->*entry->member = Atoi(value);
    } else if (const auto* entry = FindByName(kNumbers, name)) {
      dialog->*entry->member = Atof(value);
    } else if (const auto* entry = FindByName(kTexts, name)) {
      dialog->*entry->member = value;
    } else if (name == column::kSymbol) {
      // Only the low 8 bits are kept, so a stored 300 would become 44.
      dialog->symbol = static_cast<std::uint8_t>(Atoi(value));
    } else if (name == column::kBranchCode) {
      // The dialog holds a code as its position in the code list.
      dialog->branchCodePosition =
          branches->GetBranchCodeIndex(static_cast<std::uint8_t>(Atoi(value)));
    } else if (name == column::kGroupID) {
      // The number text and the name depend on the group, so they are fetched again whenever the
      // id changes. When the id is the same, the texts already in the dialog stay.
      const std::int32_t group = Atol(value);
      if (group != dialog->groupID) {
        dialog->groupID = group;
        dialog->groupNumberText = branches->GetGroupNumberText(group);
        dialog->groupName = branches->GetGroupName(group);
      }
    }
  }
  return true;
}

// Returns the chosen template's id, or -1 when the table is unavailable, there is nothing to
// choose, or the dialog is left without a choice. The count is optional: it goes in as the
// dialog's starting value and comes back as the user left it.
std::int32_t TemplateArea::SelectTemplate(int* count) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  if (templates == nullptr) return -1;
  std::vector<std::int32_t> ids;
  templates->GetTemplateIDsByRow(ids);
  SelectTemplateDialogData dialog;
  dialog.units = doc_.GetUnits();
  templates->FillGrid(dialog.grid, ids);
  // Tested on the filled grid, so the user gets a message and not an empty dialog.
  if (dialog.grid.GetRowCount() == 0) {
    Host().MessageBox(kNoTemplates, MB_OK, 0);
    return -1;
  }
  dialog.count = count != nullptr ? *count : 0;
  if (DoModalDialog(IDD_SELECT_TEMPLATE, dialog) != IDOK || dialog.result < 1) return -1;
  // Written back only after OK with a valid choice; on every other way out the caller's count is
  // unchanged.
  if (count != nullptr) *count = dialog.count;
  return dialog.result;
}

// ---- creating ----------------------------------------------------------------------------------

bool TemplateArea::TemplateLimitReached() {
  // The limit is inclusive: with MAX_TEMPLATES - 1 templates one more may be added, with
  // MAX_TEMPLATES none. A full table also brings up the message, so call this only when a template
  // is about to be added on the user's behalf.
  if (GetTemplateCount() < MAX_TEMPLATES) return false;
  Host().MessageBox(FormatString1(LoadResString(IDS_TOO_MANY_TEMPLATES), FormatInt(MAX_TEMPLATES)),
                    MB_OK, IDS_TOO_MANY_TEMPLATES);
  return true;
}

// Call it after the row has been added, with the new id, since it looks the row up. It leaves both
// a change record and an undo step.
void TemplateArea::RecordTemplateAdded(std::int32_t templateId) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  doc_.RecordChange(CHANGE_TEMPLATE_ADDED, templateId, -1);
  CUndoRecording undo(doc_, IDS_UNDO_ADD_TEMPLATE);
  // OwnUndo may give null; the ids are then not set, but the element below is added all the same.
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) {
    // The row is -1 until the template view numbers its rows.
    std::int32_t row = -1;
    if (templates != nullptr) templates->GetRow(templateId, row);
    own->m_nID1 = templateId;
    own->m_nID2 = row;
  }
  // The element carries just the kind of change and the id, no field values; a deletion, by
  // contrast, logs the template's fields into its element.
  doc_.AddUndoElement(std::make_unique<CKTRElement>(CHANGE_TEMPLATE_ADDED, templateId, -1));
}

// Gives two answers. The return value says whether the template was updated, *ok whether the user
// pressed OK. Cancel gives false and false, OK with a refused update gives false and true, OK with
// an update gives true and true. NewTemplate depends on the difference. The ok pointer must not be
// null, and no undo step is recorded for the edit.
bool TemplateArea::RunTemplateDialog(std::int32_t templateId, bool* ok) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  CTemplateDataDlgData dialog;
  dialog.units = doc_.GetUnits();
  *ok = false;
  if (templates == nullptr || !templates->FillDialog(templateId, dialog)) return false;
  // The dialog's library buttons hand over to the document's own libraries.
  CAirwayDialogCalls calls(doc_);
  // The dialog data holds only a pointer to this local object, so it must not be used through the
  // data once this method has returned.
  dialog.document = &calls;
  if (DoModalDialog(IDD_TEMPLATE_DATA, dialog) != IDOK) return false;
  *ok = true;
  // The modified flag is set only after the update is accepted, so a refused one does not mark the
  // model as changed.
  if (!templates->UpdateFromDialog(templateId, dialog)) return false;
  doc_.SetModifiedFlag(true);
  return true;
}

// Returns -1 when nothing could be started, 0 when the template was not added or OK changed
// nothing, 1 when OK stored the dialog's values, and the new template's row when the dialog was
// cancelled. Cancel does not take the template back: it stays in the table under its default name.
int TemplateArea::NewTemplate(std::int32_t branchId) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (templates == nullptr || branches == nullptr || TemplateLimitReached()) return -1;
  CUpdateBatch batch(doc_);
  CTemplate record;
  branches->MakeTemplateRecord(branchId, record);
  record.m_strTemplateName = kNewTemplateName;
  const std::int32_t id = templates->AddTemplate(&record);
  if (id < 1) return 0;
  // Recorded before the dialog opens, so the addition can be undone whether the user confirms or
  // cancels.
  RecordTemplateAdded(id);
  std::int32_t row = -1;
  templates->GetRow(id, row);
  bool ok = false;
  const bool changed = RunTemplateDialog(id, &ok);
  return ok ? (changed ? 1 : 0) : row;
}

// Like NewTemplate, but the values come from a ready record, and a cancelled dialog answers 0, the
// same as a refused update. In both cases the template stays in the table.
int TemplateArea::AddTemplateWithDialog(const CTemplate* record) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  if (templates == nullptr || TemplateLimitReached()) return -1;
  CUpdateBatch batch(doc_);
  const std::int32_t id = templates->AddTemplate(record);
  if (id < 1) return 0;
  RecordTemplateAdded(id);
  bool ok = false;
  return RunTemplateDialog(id, &ok) ? 1 : 0;
}

// With silent set there is no limit check, title dialog, batch, change record or undo step; a
// caller that needs one of these must provide it. Both ways return the new id, or -1 when there is
// none.
std::int32_t TemplateArea::NewTemplateFromBranch(std::int32_t branchId, bool silent) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (templates == nullptr || branches == nullptr) return -1;
  std::string title = kNewTemplateName;
  // Optional so that the batch can start inside the block below, after the dialogs, and still be
  // open when the template is added. A plain local there would end with the block.
  std::optional<CUpdateBatch> batch;
  if (!silent) {
    if (TemplateLimitReached()) return -1;
    TemplateTitleDialogData dialog;
    if (DoModalDialog(IDD_TEMPLATE_TITLE, dialog) != IDOK) return -1;
    // An empty title confirmed with OK keeps the default name.
    if (!dialog.title.empty()) title = dialog.title;
    batch.emplace(doc_);
  }
  CTemplate record;
  // Without a branch the template starts from a default record that has only its title set.
  if (branchId > 0) branches->MakeTemplateRecord(branchId, record);
  record.m_strTemplateName = title;
  const std::int32_t id = templates->AddTemplate(&record);
  if (!silent && id > 0) RecordTemplateAdded(id);
  return id > 0 ? id : -1;
}

// ---- editing and deleting ----------------------------------------------------------------------

bool TemplateArea::EditTemplateData(std::int32_t templateId) {
  // Cancel and a refused update both come back as false; the caller cannot tell them apart.
  CUpdateBatch batch(doc_);
  bool ok = false;
  return RunTemplateDialog(templateId, &ok);
}

// Returns the table's own result, above 0 for a change, or -1 when the table is unavailable.
int TemplateArea::SetTemplateCellText(std::string_view column, std::int32_t templateId,
                                      std::string_view text) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  if (templates == nullptr) return -1;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_CHANGE_BRANCH, templateId, 0);
  // Replayed into the template table, never into a branch (see CHANGE_TEMPLATE_DATA).
  auto element = std::make_unique<CKTRElement>(CHANGE_TEMPLATE_DATA, templateId, -1);
  // The element is handed over as a log to be filled during the write. It joins the undo step only
  // if something changed; otherwise it is dropped on return.
  const int result =
      templates->SetCellTextLogged(column, templateId, text, doc_.GetUnits(), element.get());
  if (result > 0) {
    doc_.AddUndoElement(std::move(element));
    doc_.SetModifiedFlag(true);
  }
  return result;
}

// The silent form removes the row and nothing more: no batch, no undo step and no modified flag.
bool TemplateArea::DeleteTemplate(std::int32_t templateId, bool silent) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  if (templates == nullptr) return false;
  if (silent) return templates->DeleteTemplate(templateId);
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_TEMPLATE, templateId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_TEMPLATE_DELETED, templateId, -1);
  // The fields are logged into the element as part of the deletion, because afterwards the row is
  // no longer there to read them from. On failure the element is discarded.
  if (!templates->DeleteTemplateToFieldList(templateId, element.get())) return false;
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID2 = -1;
  doc_.AddUndoElement(std::move(element));
  doc_.SetModifiedFlag(true);
  return true;
}

// Stops at the first template that cannot be deleted and keeps the deletions made before it. For
// ids 4, 9, 5 with 9 failing, 4 is gone, 5 is not tried and the answer is true. An empty list
// gives false.
bool TemplateArea::DeleteTemplates(const std::vector<std::int32_t>& templateIds) {
  CUpdateBatch batch(doc_);
  bool any = false;
  for (std::int32_t id : templateIds) {
    if (!DeleteTemplate(id, false)) break;
    any = true;
  }
  return any;
}

// ---- applying ----------------------------------------------------------------------------------

std::int32_t TemplateArea::AddBranchFromTemplate(std::int32_t templateId, int from, int to) {
  // Returns the new branch's id, -1 when a table is unavailable or there is no room, and 0 when
  // the template's list cannot be read. An end of 0 means that the caller gives none.
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (templates == nullptr || branches == nullptr || !RoomForBranches(*branches, 1)) return -1;
  CUpdateBatch batch(doc_);
  return AddOneBranchFromTemplate(*templates, *branches, templateId, from, to);
}

// Checks neither the room for another branch nor opens a batch; both callers do that first.
std::int32_t TemplateArea::AddOneBranchFromTemplate(CBranchTemplateDataSet& templates,
                                                    CBranchInputDataSet& branches,
                                                    std::int32_t templateId, int from, int to) {
  std::vector<std::string> names, values;
  if (!templates.GetAppliedFieldList(templateId, names, values)) return 0;
  ListOfAnAddedBranch(names, values, from, to);
  // The branch and the junction counts of its ends are one action, as for a branch added
  // without a template: an undo that took back a junction alone would leave the branch ending
  // where no junction is.
  CUndoRecording undo(doc_, IDS_UNDO_ADD_BRANCH);
  // The new row has the template's values and the table's defaults, its ends and no row number
  // (the branch table numbers it). Its resistance is worked out from those values: the solver
  // would take it as 0 until the next recalculation.
  std::int32_t branchFrom = 0, branchTo = 0;
  // The import reports the ends the branch really got, which may come from the template's list and
  // not from the arguments. The junctions are attached by these reported numbers.
  const std::int32_t branch =
      branches.ImportFromFieldList(names, values, -1, doc_.GetUnits(), &branchFrom, &branchTo);
  // Leaves before any change record or undo element is made, so a failed import records no branch.
  if (branch < 1) return branch;
  doc_.RecordChange(CHANGE_BRANCH_ADDED, branch, -1);
  doc_.AddUndoElement(BranchAddedElement(branches, branch));
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) {
    own->m_nID1 = branch;
    branches.GetRow(branch, own->m_nID2);
  }
  // Runs while the undo recording is still open. A branch with ends 12 and 0 is attached to
  // junction 12 alone.
  if (branchFrom > 0) doc_.Junctions().AttachBranchToJunction(branchFrom, false);
  if (branchTo > 0) doc_.Junctions().AttachBranchToJunction(branchTo, false);
  // A branch of automatic length is as long as its junctions are apart, as after every change of
  // its ends: a length of 0 would give it no resistance.
  doc_.Branches().AutoLengthBranch(branch, -1);
  return branch;
}

// Returns -1 when there is no room for the full count, 1 when at least one branch was added, and 0
// otherwise. New ids are appended to the list; what it already held stays.
int TemplateArea::AddBranchesFromTemplate(std::int32_t templateId, int count,
                                          std::vector<std::int32_t>& added) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (templates == nullptr || branches == nullptr || count < 1) return 0;
  if (!RoomForBranches(*branches, count)) return -1;
  CUpdateBatch batch(doc_);
  int answer = 0;
  // A failed branch does not stop the rest: with a count of 3 and the second failing, two ids are
  // appended and the answer is 1.
  for (int i = 0; i < count; ++i) {
    // The list is read again for each branch; the branches have no ends.
    const std::int32_t branch = AddOneBranchFromTemplate(*templates, *branches, templateId, 0, 0);
    if (branch < 1) continue;
    added.push_back(branch);
    answer = 1;
  }
  return answer;
}

// Writes lists that were read beforehand into one branch, as a step that can be undone. The caller
// supplies the batch and the view update.
bool TemplateArea::ApplyTemplateToBranch(std::int32_t branchId,
                                         const std::vector<std::string>& names,
                                         const std::vector<std::string>& values) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return false;
  CUndoRecording undo(doc_, IDS_UNDO_CHANGE_BRANCH, branchId, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_DATA, branchId, -1);
  // Geometry and resistance follow in the same write, logged with the values (an automatic
  // area among them: there is nothing left to recompute afterwards).
  if (!branches->UpdateFromFieldList(branchId, names, values, doc_.GetUnits(), element.get()))
    return false;
  // Reached only after a successful write, so a refused branch leaves neither a change record nor
  // an undo element.
  doc_.RecordChange(CHANGE_BRANCH_DATA, branchId, -1);
  doc_.AddUndoElement(std::move(element));
  doc_.Branches().AutoLengthBranch(branchId, -1);
  return true;
}

// The template's list is read once and used for all the branches. With single set, just the first
// branch is written, without batch, undo step, change record or view update.
bool TemplateArea::ApplyTemplateToBranches(std::int32_t templateId,
                                           const std::vector<std::int32_t>& branches, bool single) {
  CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet();
  CBranchInputDataSet* branchSet = doc_.Tables().GetBranchInputDataSet();
  std::vector<std::string> names, values;
  if (templates == nullptr || branchSet == nullptr ||
      !templates->GetAppliedFieldList(templateId, names, values))
    return false;
  if (single) {
    if (branches.empty()) return false;
    // The write needs a place to log the values; here the log is thrown away, since no undo step
    // is made from it.
    FieldValueLists unused;
    return branchSet->UpdateFromFieldList(branches.front(), names, values, doc_.GetUnits(),
                                          &unused);
  }
  bool changed = false;
  {
    CUpdateBatch batch(doc_);
    // The call stands to the left of the || on purpose: the other way round, the first success
    // would short-circuit the expression and the remaining branches would not be written.
    for (std::int32_t branch : branches)
      changed = ApplyTemplateToBranch(branch, names, values) || changed;
  }
  // Sent after the inner block has closed the batch, and once for the whole list, not per branch.
  if (changed) doc_.UpdateAllViews(nullptr, HINT_RELOAD_BRANCHES, nullptr);
  return changed;
}

}  // namespace galv
