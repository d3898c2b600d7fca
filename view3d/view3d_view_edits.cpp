// The three-dimensional view: the commands on the picked branch, deleting and applying a
// template to the selection, and the settings' dialogs (letter heights, junction range, colour
// ranges, junction colours, background colour).
#include <algorithm>

#include "document/branch_area.h"
#include "document/contaminant_area.h"
#include "document/fan_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/main_frame_services.h"
#include "document/template_area.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/branch_selection_ops.h"
#include "schematic/display_commands.h"
#include "schematic/schematic_dialog_data.h"
#include "view3d/view3d_view.h"
#include "schematic/view_records.h"

namespace galv {

// ---- the selection --------------------------------------------------------------------------------

std::vector<std::int32_t> CVisualView::CollectSelectedBranches() const {
  std::vector<std::int32_t> ids;
  // An entry can hold false, since picking with shift stores false and does not erase, so
  // membership alone does not mean selected. The picked branch is taken whatever its entry says.
  for (const auto& [id, selected] : selected_)
    if (selected || id == state_.pickedBranch) ids.push_back(id);
  // The picked branch may have no entry in selected_ at all; -1 means nothing is picked. It goes
  // in at its sorted place: 5 picked with 2 and 9 selected gives 2, 5, 9. The lower_bound search
  // needs ids in ascending order, so this relies on selected_ being walked in id order.
  if (state_.pickedBranch != -1 &&
      std::find(ids.begin(), ids.end(), state_.pickedBranch) == ids.end())
    ids.insert(std::lower_bound(ids.begin(), ids.end(), state_.pickedBranch), state_.pickedBranch);
  return ids;
}

// The galv:: is needed: inside the class the plain name finds this method, which takes no
// arguments, and not the free function.
bool CVisualView::ConfirmBranchList() {
  return galv::ConfirmBranchList(doc_, branches_, CollectSelectedBranches());
}

// Returns what DeleteBranches reported, so false for an empty selection or a refused confirmation.
// The pick is dropped in those cases too; a caller that still needs it must keep the id
// beforehand.
bool CVisualView::DeleteSelectedBranches(bool redraw) {
  // 1-2. The selected branches and the picked one, deleted after the user saw them listed.
  const std::vector<std::int32_t> ids = CollectSelectedBranches();
  bool deleted = false;
  if (!ids.empty() && ConfirmBranchList()) {
    // No sender: this view applies the deletion from the document's batch like any other.
    CUpdateBatch batch(doc_);
    deleted = doc_.Branches().DeleteBranches(ids);
  }
  // 3.
  state_.pickedBranch = -1;
  // Comes to deleted || redraw: when nothing was deleted, the second test is just redraw.
  if (deleted || redraw != deleted) Invalidate();
  return deleted;
}

void CVisualView::ApplyTemplateToSelection() {
  if (ApplyChosenTemplate(doc_, branches_, CollectSelectedBranches(), kTemplateNoticeSetting))
    Invalidate();
}

// ---- the picked branch ------------------------------------------------------------------------

void CVisualView::OnEditBranch() {
  const int branch = state_.pickedBranch;
  std::int32_t from = 0, to = 0;
  // The ends are read before the edit, because afterwards the table would give the new ones and
  // the junctions the branch has left could not be found.
  if (CBranchInputDataSet* table = doc_.Tables().GetBranchInputDataSet())
    table->GetFromTo(branch, from, to);
  bool changed = false;
  {
    // Sent by this view: it takes the change itself.
    CUpdateBatch batch(doc_, this);
    changed = doc_.Branches().EditBranchData(branch);
  }
  // A former end with no branch left loses its record. A branch moved from 3-7 to 3-9, with
  // nothing else at 7, drops junction 7, while 3 stays because the branch still ends there.
  if (changed)
    if (CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet())
      for (std::int32_t end : {from, to})
        if (junctions->GetBranchesAttached(end) < 1) junctions_.erase(end);
  // Comes before the test on changed, so an edit that changed nothing also reads the record again
  // and drops the pick.
  view_records::ReloadBranch(doc_, branches_, branch);
  state_.pickedBranch = -1;
  if (!changed) return;
  ReloadJunctions();
  ReloadGroupStatus();
  // Both flags are cleared because new branch data can alter its colour as well as its place in
  // the scene.
  state_.pass.coloursValid = state_.pass.scenePrepared = false;
  Invalidate();
}

void CVisualView::OnTemplateFromBranch() {
  if (doc_.Templates().NewTemplate(state_.pickedBranch) != 0) Invalidate();
}

void CVisualView::OnEditFanOrFixedQ() {
  bool changed = false;
  {
    // With this view as the sender, ApplyUpdate passes over the batch, so the record must be read
    // again below.
    CUpdateBatch batch(doc_, this);
    changed = doc_.Fans().EditFanOrFixedQ(state_.pickedBranch);
  }
  // The pick is kept on either path, unlike in OnEditBranch, which is why the reload below can
  // still use it.
  if (!changed) return;
  view_records::ReloadBranch(doc_, branches_, state_.pickedBranch);
  state_.pass.coloursValid = state_.pass.scenePrepared = false;
  Invalidate();
}

void CVisualView::OnBranchContaminant() {
  bool changed = false;
  {
    CUpdateBatch batch(doc_, this);
    changed = doc_.Contaminants().EditContaminant(state_.pickedBranch);
  }
  // Only a repaint follows: no record is read again and the prepared colours and scene stay as
  // they are.
  if (changed) Invalidate();
}

// ---- settings and their dialogs ---------------------------------------------------------------

void CVisualView::OnShowJunctionNodes() {
  // Any value other than 0 counts as on, so a stored 2 turns to 0 and the next call gives 1.
  settings_.showJNodes = settings_.showJNodes != 0 ? 0 : 1;
  doc_.SetMiscInt(visual_settings::kShowJNodes, settings_.showJNodes, true);
  Invalidate();
}

void CVisualView::OnLetterHeights() {
  // The dialog works on a copy, so leaving it without OK changes neither the settings nor the
  // document.
  LetterSizeDialogData heights{settings_.letterHeightScreen, settings_.letterHeightPrint,
                               settings_.letterHeightDxf};
  if (DoModalDialog(IDD_LETTER_SIZE, heights) != IDOK) return;
  if (heights.print != settings_.letterHeightPrint) {
    settings_.letterHeightPrint = static_cast<std::uint8_t>(heights.print);
    doc_.SetMiscInt(visual_settings::kLetterHeightPrint, heights.print, true);
  }
  const bool screenChanged = heights.screen != settings_.letterHeightScreen;
  if (screenChanged) {
    settings_.letterHeightScreen = static_cast<std::uint8_t>(heights.screen);
    doc_.SetMiscInt(visual_settings::kLetterHeightScreen, heights.screen, true);
  }
  if (heights.dxf != settings_.letterHeightDxf) {
    settings_.letterHeightDxf = static_cast<std::uint8_t>(heights.dxf);
    doc_.SetMiscInt(visual_settings::kLetterHeightDxf, heights.dxf, true);
  }
  // The print and DXF heights are stored by now but do not show in this view; only a new screen
  // height goes on to the fonts and the repaint.
  if (!screenChanged) return;
  // The fonts come before the repaint, so the next frame is drawn with the new size.
  if (window_ != nullptr) window_->RebuildFonts(settings_.letterHeightScreen);
  Invalidate();
}

void CVisualView::OnJunctionRange() {
  JunctionRangeDialogData range{settings_.ignoreJRange, settings_.jRangeMax, settings_.jRangeMin};
  if (DoModalDialog(IDD_JUNCTION_RANGE, range) != IDOK) return;
  // Each value is compared by itself, so OK with nothing altered writes nothing to the document
  // and asks for no repaint.
  bool changed = false;
  if (range.maximum != settings_.jRangeMax) {
    settings_.jRangeMax = range.maximum;
    doc_.SetMiscLong(visual_settings::kJRangeMax, settings_.jRangeMax, true);
    changed = true;
  }
  if (range.minimum != settings_.jRangeMin) {
    settings_.jRangeMin = range.minimum;
    doc_.SetMiscLong(visual_settings::kJRangeMin, settings_.jRangeMin, true);
    changed = true;
  }
  if (range.ignoreRange != settings_.ignoreJRange) {
    settings_.ignoreJRange = range.ignoreRange;
    doc_.SetMiscInt(visual_settings::kIgnoreJRange, settings_.ignoreJRange, true);
    changed = true;
  }
  if (changed) Invalidate();
}

void CVisualView::EditColorRanges(const ColorRangeCommand& command) {
  // The branches take the new ranges' colours in the next frame.
  if (galv::EditColorRanges(doc_, command)) {
    state_.pass.coloursValid = false;
    Invalidate();
  }
  // Cleared whether or not the ranges were changed.
  state_.steady = false;
}

void CVisualView::OnJunctionColors() {
  static constexpr const char* kItems[] = {"JunctionColorCode", "RelPressureColorCode",
                                           "JunctionCriticalColorCode"};
  JunctionColorsDialogData dialog;
  dialog.names = ColorTableNames();
  // Runs parallel to kItems: the same i names the stored item and the dialog field, so both lists
  // must keep the same order.
  int* chosen[] = {&dialog.junction, &dialog.relativePressure, &dialog.critical};
  for (int i = 0; i < 3; ++i) {
    std::string stored;
    // An item that cannot be read leaves the dialog's own default in place.
    if (doc_.GetMiscString(kItems[i], stored, nullptr)) *chosen[i] = Atoi(stored);
  }
  if (DoModalDialog(IDD_JUNCTION_COLORS, dialog) != IDOK) return;
  for (int i = 0; i < 3; ++i) {
    // The dialog gives a position in names, not a colour index, so it is turned into a name first
    // and the main frame looks up the index. The range check covers a position such as -1.
    const int position = *chosen[i];
    const std::string name = position >= 0 && position < static_cast<int>(dialog.names.size())
                                 ? dialog.names[position]
                                 : std::string();
    // Only the low byte is stored, so an index of -1 would be written as 255.
    const int index = MainFrame().GetColorIndex(name) & 0xFF;
    doc_.SetMiscString(kItems[i], StringPrintf("%d", index), true);
  }
  Invalidate();
}

void CVisualView::OnBackgroundColor() {
  Colorref colour = 0;
  if (window_ == nullptr || !window_->ChooseColor(colour)) return;
  settings_.bgColorRef = colour;
  Invalidate();
  // The new colour is already in settings_, so this draws it at once, before the document is
  // written.
  window_->RenderNow();
  doc_.SetMiscInt(visual_settings::kBGColorRef, static_cast<int>(colour), true);
}

}  // namespace galv
