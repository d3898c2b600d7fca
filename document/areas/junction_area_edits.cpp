// The model document: creating, attaching, detaching, moving, editing and deleting junctions,
// each in a change batch and, where undoable, an undo action of its own (joining the caller's).
#include <algorithm>
#include <memory>
#include <optional>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/junction_area.h"
#include "document/model_dialog_data.h"
#include "document/model_document.h"
#include "document/model_limits.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/schematic_planes.h"
#include "document/settings_names.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/field_text.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/confirmed_entries.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

std::unique_ptr<CKTRElement> JunctionElement(int kind, int number) {
  return std::make_unique<CKTRElement>(kind, number, 0);
}

// The number a logged change gave the junction; `number` when it kept its own.
std::int32_t NumberAfter(const FieldValueLists& element, std::int32_t number) {
  for (size_t i = 0; i < element.names.size() && i < element.newValues.size(); ++i)
    if (element.names[i] == "Junction Number") number = Atol(element.newValues[i]);
  return number;
}

}  // namespace

int JunctionArea::CreateJunction() {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return -1;
  if (junctions->GetRecordCount() + 1 > MAX_JUNCTIONS) {
    Host().MessageBox(
        FormatString1(LoadResString(IDS_TOO_MANY_JUNCTIONS), FormatInt(MAX_JUNCTIONS)), MB_OK,
        IDS_TOO_MANY_JUNCTIONS);
    return -1;
  }
  // The numbering settings a model lacks are written with their defaults inside the batch: a
  // junction that cannot be written leaves no setting behind either.
  CUpdateBatch batch(doc_);
  std::int32_t number = -1;
  {
    CUndoRecording undo(doc_, IDS_UNDO_ADD_JUNCTION);
    int useLeast = 1;
    doc_.GetMiscInt(settings::kUseLeastJunctionNumber, useLeast, true);
    std::int32_t start = 1;
    if (useLeast == 0) doc_.GetMiscLong(settings::kNextJunctionNumber, start, true);
    std::unique_ptr<CKTRElement> element = JunctionElement(CHANGE_JUNCTION_ADDED, -1);
    number = junctions->AddJunctionLogged(start, *element, doc_.GetUnits());
    if (number == -1) return -1;
    doc_.RecordChange(CHANGE_JUNCTION_ADDED, number, -1);
    if (useLeast == 0)
      doc_.SetMiscLong(settings::kNextJunctionNumber, std::min(number + 1, MAX_JUNCTION_NUMBER),
                       true);
    element->m_nID1 = number;
    doc_.AddUndoElement(std::move(element));
  }
  // The number answers a junction written: one that cannot be raises the database's error.
  batch.Commit();
  return number;
}

int JunctionArea::AttachBranchToJunction(int number, bool noCount) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return 0;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_ADD_JUNCTION, number, 0);
  std::unique_ptr<CKTRElement> element = JunctionElement(CHANGE_JUNCTION_ADDED, number);
  const int result = junctions->AttachBranchLogged(number, noCount, *element);
  // An end that is not counted at an existing junction changes nothing.
  if (result == 2 || (result == 1 && !noCount)) {
    element->m_nKind = result == 2 ? CHANGE_JUNCTION_ADDED : CHANGE_JUNCTION_ATTACHED;
    doc_.RecordChange(element->m_nKind, number, -1);
    doc_.AddUndoElement(std::move(element));
  }
  return result;
}

int JunctionArea::DetachBranchFromJunction(int number) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return 0;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_JUNCTION, number, 0);
  std::unique_ptr<CKTRElement> element = JunctionElement(CHANGE_JUNCTION_DETACHED, number);
  const int result = junctions->DetachBranchLogged(number, *element);
  if (result == 1 || result == 2) {
    // A junction deleted with its last branch keeps every column in the element.
    element->m_nKind = result == 2 ? CHANGE_JUNCTION_DELETED : CHANGE_JUNCTION_DETACHED;
    doc_.RecordChange(element->m_nKind, number, -1);
    doc_.AddUndoElement(std::move(element));
  }
  return result;
}

int JunctionArea::DeleteJunction(int number, bool force) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return 0;
  if (!force && junctions->GetBranchesAttached(number) >= 1) {
    AfxMessageBox(IDS_JUNCTION_HAS_BRANCHES, MB_OK);
    return 0;
  }
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_JUNCTION, number, 0);
  std::unique_ptr<CKTRElement> element = JunctionElement(CHANGE_JUNCTION_DELETED, number);
  if (!junctions->DeleteJunctionLogged(number, *element)) return 0;
  doc_.RecordChange(CHANGE_JUNCTION_DELETED, number, -1);
  doc_.AddUndoElement(std::move(element));
  return 1;
}

bool JunctionArea::MoveJunction(int number, const JunctionPoint& point, int plane, int mode) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr || !junctions->JunctionExists(number)) return false;
  const auto [first, second] = PlaneAxes(plane);
  const double a = point.x, b = point.y;
  if (mode == 0) {
    // While dragging: the position only, nothing recorded.
    const bool firstStored = junctions->SetCoordinate(number, first, a) > 0;
    const bool secondStored = junctions->SetCoordinate(number, second, b) > 0;
    return firstStored || secondStored;
  }
  if (mode != 1 && mode != 3) return false;
  // Mode 1 joins the undo action the caller opened (without one, nothing is kept for undo) and
  // tells the views through a batch of its own; mode 3 is an undo action of its own and records
  // no change (the caller's batch tells the views).
  std::optional<CUpdateBatch> batch;
  std::optional<CUndoRecording> undo;
  if (mode == 1) batch.emplace(doc_);
  if (mode == 3) undo.emplace(doc_, IDS_UNDO_EDIT_JUNCTION, number, 0);
  std::unique_ptr<CKTRElement> element = JunctionElement(CHANGE_JUNCTION_DATA, number);
  const bool firstStored = junctions->SetCoordinateLogged(number, first, a, *element) > 0;
  const bool secondStored = junctions->SetCoordinateLogged(number, second, b, *element) > 0;
  if (!firstStored && !secondStored) return false;
  if (mode == 1) doc_.RecordChange(CHANGE_JUNCTION_DATA, number, -1);
  doc_.AddUndoElement(std::move(element));
  return true;
}

bool JunctionArea::SetJunctionCellText(std::string_view column, int number, std::string_view text) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return false;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_JUNCTION, number, 0);
  std::unique_ptr<CKTRElement> element = JunctionElement(CHANGE_JUNCTION_DATA, number);
  const int result = junctions->SetCellText(column, number, text, element.get());
  if (result < 1) return false;
  FinishJunctionChange(number, std::move(element), result);
  return true;
}

void JunctionArea::FinishJunctionChange(int number, std::unique_ptr<CKTRElement> element,
                                        int result) {
  const std::int32_t current = NumberAfter(*element, number);
  doc_.RecordChange(CHANGE_JUNCTION_DATA, current, -1);
  doc_.AddUndoElement(std::move(element));
  // In the same action: the ends at the old number follow it, and the auto-length branches at
  // a moved junction take their new lengths.
  if (current != number) RenumberJunction(number, current);
  if (result == 2) doc_.Branches().RecalcAutoLengths(current);
}

bool JunctionArea::StoreJunctionDialog(int number, const JunctionDialogFields& dialog) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return false;
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_JUNCTION, number, 0);
  std::unique_ptr<CKTRElement> element = JunctionElement(CHANGE_JUNCTION_DATA, number);
  const int result = junctions->UpdateFromDialog(number, dialog, *element);
  if (result <= 0) return false;
  FinishJunctionChange(number, std::move(element), result);
  return true;
}

bool JunctionArea::EditJunction(int number) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return false;
  JunctionDialogFields dialog;
  dialog.units = doc_.GetUnits();
  if (!junctions->FillDialog(number, dialog, false)) return false;
  if (CGroupDataSet* groups = doc_.Tables().GetGroupDataSet())
    groups->GetDefaultZTexts(dialog.groupDefaultZTexts);
  const std::int32_t shown = dialog.junctionNumber;
  return StoreJunctionDialogConfirmed(shown, shown, dialog);
}

bool JunctionArea::EditJunctionAtPoint(int number, int x, int y) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return false;
  JunctionDialogFields dialog;
  dialog.units = doc_.GetUnits();
  if (!junctions->FillDialog(number, dialog, true)) return false;
  if (CGroupDataSet* groups = doc_.Tables().GetGroupDataSet())
    groups->GetDefaultZTexts(dialog.groupDefaultZTexts);
  dialog.x = x;
  dialog.y = y;
  dialog.presetFromPoint = true;
  // The user may name another existing junction to place at the point.
  return StoreJunctionDialogConfirmed(number, -1, dialog);
}

bool JunctionArea::StoreJunctionDialogConfirmed(std::int32_t shown, std::int32_t number,
                                                JunctionDialogFields& dialog) {
  // Values the model cannot write are not lost: the dialog shows them again, to be confirmed
  // once it can be written (each confirmation a change batch of its own, written before the
  // dialog is left), or cancelled.
  return StoreConfirmedEntries(
      IDD_JUNCTION_DATA, dialog,
      FormatString1(LoadResString(IDS_JUNCTION_NOT_CHANGED), FormatInt(shown)), [&] {
        CUpdateBatch batch(doc_);
        if (!StoreJunctionDialog(number != -1 ? number : dialog.junctionNumber, dialog))
          return false;
        batch.Commit();
        return true;
      });
}

void JunctionArea::OnJunctionCreation() {
  // Missing settings are stored with their defaults.
  std::int32_t next = 1;
  doc_.GetMiscLong(settings::kNextJunctionNumber, next, true);
  int useLeast = 1;
  doc_.GetMiscInt(settings::kUseLeastJunctionNumber, useLeast, true);
  JunctionCreationFields dialog;
  dialog.useLeastNumber = useLeast;
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  const std::int32_t free = junctions ? junctions->NextFreeNumber(next) : -1;
  dialog.junctionNumber = free > 0 ? free : next;
  if (DoModalDialog(IDD_JUNCTION_CREATION, dialog) != IDOK) return;
  if (dialog.junctionNumber != next)
    doc_.SetMiscLong(settings::kNextJunctionNumber, dialog.junctionNumber, true);
  if (dialog.useLeastNumber != useLeast)
    doc_.SetMiscInt(settings::kUseLeastJunctionNumber, dialog.useLeastNumber, true);
}

int JunctionArea::SetJunctionInAtmosphereLogged(int number, bool value) {
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  int current = 0;
  if (junctions == nullptr || !junctions->GetInAtmosphere(number, current)) return 0;
  if ((current != 0) == value) return 1;
  junctions->SetInAtmosphere(number, value);
  std::unique_ptr<CKTRElement> element = JunctionElement(CHANGE_JUNCTION_DATA, number);
  element->Append("In Atmosphere", LogText(std::int64_t{current != 0}),
                  LogText(std::int64_t{value}));
  doc_.RecordChange(CHANGE_JUNCTION_DATA, number, -1);
  doc_.AddUndoElement(std::move(element));
  return 1;
}

}  // namespace galv
