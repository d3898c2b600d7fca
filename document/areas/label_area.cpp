// The model document: the schematic's labels and their fonts.
#include <cmath>
#include <memory>

#include "document/document_strings.h"
#include "document/label_area.h"
#include "document/label_dialog_data.h"
#include "document/label_group_strings.h"
#include "document/model_document.h"
#include "document/undo/label_undo_copy.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/group_data_set.h"
#include "modeldb/label_set.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// The angle of the dialog (degrees) as a font's orientation (tenths of a degree): 0.5 added and
// the rest cut toward zero.
std::int32_t OrientationOf(double angle) { return static_cast<std::int32_t>(angle * 10.0 + 0.5); }

// The group the dialog's selection (from 1; 0 none) names.
std::int32_t ChosenGroup(const std::vector<std::int32_t>& ids, int selection) {
  // The dialog gives a position counted from 1, while ids counts from 0: selection 2 picks ids[1].
  // No selection, or one beyond the end of the list, gives group 0.
  return selection > 0 && static_cast<size_t>(selection) <= ids.size() ? ids[selection - 1] : 0;
}

}  // namespace

// Gives the new label's number, or -1 when a table is missing or the dialog is not confirmed. A
// row that cannot be added gives back the table's own value below 1.
std::int32_t LabelArea::AddLabel(int x, int y, int view) {
  CLabelSet* labels = doc_.Tables().GetLabelSet();
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  if (labels == nullptr || groups == nullptr) return -1;
  // 1. and 2. The dialog.
  LabelDialogData dialog;
  dialog.newLabel = true;
  dialog.text = LoadResString(IDS_NEW_LABEL_TEXT);
  std::vector<std::int32_t> ids;
  // The dialog reports only a position in its list, so ids has to stay as filled here until
  // ChosenGroup turns that position back into a group number.
  groups->GetGroupLists(ids, dialog.groupNumbers, dialog.groupNames, -1, dialog.initialIndex);
  if (DoModalDialog(IDD_LABEL_DATA, dialog) != IDOK) return -1;
  // 3. and 4. The label in the default label font, turned by the dialog's angle.
  CLabel label;
  labels->AddDefaultLabelAndGetFont(label.font, label.color);
  // Only the angle comes from the dialog, the rest of the font from the default: 45 degrees
  // becomes 450.5 and is cut to 450.
  label.font.orientation = OrientationOf(dialog.angle);
  label.SetStartPoint(x, y);
  label.text = dialog.text;
  label.view = view;
  label.group = ChosenGroup(ids, dialog.groupSelection);
  // 5. to 7. The row, its change record and its undo action.
  CUpdateBatch batch(doc_);
  // Opened only after the dialog is confirmed, so a cancelled one leaves no undo action behind.
  // Being declared after the batch, the recording is closed before it.
  CUndoRecording undo(doc_, IDS_UNDO_ADD_LABEL);
  const std::int32_t id = labels->AddLabel(label);
  // Nothing may be recorded for a row that was not added, so this return comes before the change
  // record and the undo element.
  if (id < 1) return id;
  doc_.RecordChange(CHANGE_LABEL_ADDED, id, -1);
  auto element = std::make_unique<CKTRElement>(CHANGE_LABEL_ADDED, id, -1);
  // A new label has no earlier state, so the element carries only the copy after the change.
  element->m_pAfter = KeepLabel(label);
  // The number is known only once the row exists, so it is put into the action that is already
  // open. EditLabel knows its label beforehand and passes it to the recording.
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID1 = id;
  doc_.AddUndoElement(std::move(element));
  return id;
}

// Gives 1 when the label is stored, 0 when the dialog is not confirmed or the row cannot be read
// again or written, and -1 when a table or the label is missing at the start.
int LabelArea::EditLabel(std::int32_t labelId) {
  CLabelSet* labels = doc_.Tables().GetLabelSet();
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  if (labels == nullptr || groups == nullptr) return -1;
  CLabel label;
  if (!labels->GetLabel(labelId, label)) return -1;
  LabelDialogData dialog;
  std::vector<std::int32_t> ids;
  groups->GetGroupLists(ids, dialog.groupNumbers, dialog.groupNames, label.group,
                        dialog.initialIndex);
  dialog.text = label.text;
  dialog.font = label.font;
  // Tenths of a degree back to degrees, the reverse of OrientationOf: 450 shows as 45.0 and is
  // stored as 450 again.
  dialog.angle = label.font.orientation / 10.0;
  if (DoModalDialog(IDD_LABEL_DATA, dialog) != IDOK) return 0;
  // The angle has the last word on the orientation, whatever the dialog's font holds. Fields not
  // assigned below, such as the place and the view, keep what was read from the row.
  dialog.font.orientation = OrientationOf(dialog.angle);
  label.text = dialog.text;
  label.font = dialog.font;
  label.group = ChosenGroup(ids, dialog.groupSelection);

  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_EDIT_LABEL, labelId, 0);
  CLabel before;
  // The row is read again because label already holds the edits. The read must come before the
  // update, or undo would get the new state as the old one.
  if (!labels->GetLabel(labelId, before) || !labels->UpdateLabel(labelId, label)) return 0;
  // Every field is written: OK without a change is an edit too.
  doc_.RecordChange(CHANGE_LABEL_DATA, labelId, -1);
  auto element = std::make_unique<CKTRElement>(CHANGE_LABEL_DATA, labelId, -1);
  element->m_pBefore = KeepLabel(before);
  element->m_pAfter = KeepLabel(label);
  doc_.AddUndoElement(std::move(element));
  return 1;
}

int LabelArea::DeleteLabel(std::int32_t labelId) {
  CLabelSet* labels = doc_.Tables().GetLabelSet();
  if (labels == nullptr) return 0;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_LABEL);
  CLabel copy;
  // The copy is taken first: after the deletion there is no row left from which undo could get the
  // label back.
  if (!labels->GetLabel(labelId, copy) || !labels->DeleteLabel(labelId)) return 0;
  doc_.RecordChange(CHANGE_LABEL_DELETED, labelId, -1);
  auto element = std::make_unique<CKTRElement>(CHANGE_LABEL_DELETED, labelId, -1);
  element->m_pBefore = KeepLabel(copy);
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID1 = labelId;
  doc_.AddUndoElement(std::move(element));
  return 1;
}

// Moves the label's start point and gives back the table's result, above 0 when it was stored. No
// undo element is added here.
int LabelArea::MoveLabel(std::int32_t labelId, int x, int y, int mode) {
  CLabelSet* labels = doc_.Tables().GetLabelSet();
  if (labels == nullptr) return 0;
  CUpdateBatch batch(doc_);
  const int moved = labels->SetLabelStart(labelId, x, y);
  // Every stored move is the model's, also those made while dragging.
  if (moved > 0) doc_.SetModifiedFlag(true);
  // Only mode 2 records a change for the move; in other modes a stored move just marks the model
  // as modified.
  if (mode == 2 && moved > 0) doc_.RecordChange(CHANGE_LABEL_DATA, labelId, -1);
  return moved;
}

int LabelArea::GetLabelStart(std::int32_t labelId, int& x, int& y) {
  CLabelSet* labels = doc_.Tables().GetLabelSet();
  return labels ? labels->GetLabelStart(labelId, x, y) : 0;
}

// A labelId below 1 stands for the default label font, both when reading and when storing. Gives 0
// without a label table, for an unknown label or when the dialog is not confirmed.
int LabelArea::ChooseLabelFont(std::int32_t labelId, int pixelsPerInch) {
  CLabelSet* labels = doc_.Tables().GetLabelSet();
  if (labels == nullptr) return 0;
  // 1. The font: the default label font, or the label's.
  FontDialogData dialog;
  if (labelId < 1) {
    labels->AddDefaultLabelAndGetFont(dialog.font, dialog.color);
  } else {
    // Checked first so that no dialog opens for a label that does not exist.
    if (!labels->FindLabel(labelId)) return 0;
    labels->GetFontByID(labelId, dialog.font, dialog.color);
  }
  // 2. and 3. The dialog works in the screen's units.
  const std::int32_t orientation = dialog.font.orientation;
  const std::int32_t points = dialog.font.height;
  // Points to pixels, rounded by adding 0.5: 12 points at 96 pixels per inch give 16, and 10
  // points give 13.83, cut to 13. Dividing by 72.0 keeps the fraction until then.
  dialog.font.height = static_cast<std::int32_t>(points * pixelsPerInch / 72.0 + 0.5);
  dialog.pointSizeTenths = points * 10;
  if (DoModalDialog(IDD_CHOOSE_FONT, dialog) != IDOK) return 0;
  // 4. Stored in points.
  dialog.font.orientation = orientation;
  // Taken from the point size and not from the pixel height, which was rounded. The whole-number
  // division drops tenths: 120 gives 12, 105 gives 10.
  dialog.font.height = dialog.pointSizeTenths / 10;
  const int stored = labelId < 1 ? labels->AddDefaultLabelWithFont(dialog.font, dialog.color)
                                 : labels->SetFontByID(labelId, dialog.font, dialog.color);
  if (stored > 0) doc_.SetModifiedFlag(true);
  return stored;
}

}  // namespace galv
