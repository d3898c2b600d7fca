/*
 * Supplies the random edits of fire sources: adding one, changing or moving one, and deleting one.
 * The first two put scoped answers in place for the dialogs and then call the document's fire
 * area, which runs the callbacks when a dialog opens. The source's values are drawn inside the
 * callback, so how many random numbers an edit uses depends on whether its dialog opens.
 */
#include "tests/document/undo_property_fire_ops.h"

#include <string>

#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "fire/fire_dialog_data.h"
#include "platform/text/number_text.h"
#include "tests/document/scoped_answers.h"
#include "tests/support/sql_query.h"

namespace galv::test {

namespace {

// The brackets are needed because the table name contains a space.
const char* const kFireSources = "SELECT RecordID FROM [Sorvanta Contaminants] ORDER BY RecordID";

// The dialog's values, each with many digits so that an undo that rounds shows.
void RandomSourceValues(PropertyRun& run, SRContaminantsDialogData& d) {
  d.description = "fire " + FormatInt(run.Pick(0, 999));
  // Starts at 1, so the flow rate is never zero: it runs from about 0.001 to 5.015.
  d.flowRate = run.Pick(1, 5000) / 997.0;
  // Covers 0 to 1 with both ends included, as 997 / 997 is exactly 1.
  d.concentration = run.Pick(0, 997) / 997.0;
  d.heatTransfer = run.Pick(0, 9000) / 997.0;
  d.o2Concentration = run.Pick(0, 21) / 7.0;
  d.contaminantProduction = run.Pick(0, 3000) / 997.0;
  d.heatProduction = run.Pick(0, 90000) / 997.0;
  d.referenceQ = run.Pick(0, 900) / 7.0;
  d.leadTime = run.Pick(0, 120);
}

// The ends of a branch of the model, as the user types them.
bool BranchEnds(PropertyRun& run, std::int32_t branch, std::int32_t& from, std::int32_t& to) {
  const std::string where = " FROM BranchData WHERE BranchID = " + FormatInt(branch);
  const std::vector<std::string> froms =
      QueryColumn(*run.doc.GetDatabase(), "SELECT [From]" + where);
  const std::vector<std::string> tos = QueryColumn(*run.doc.GetDatabase(), "SELECT [To]" + where);
  // A branch that is not in the table gives no rows. The function then fails and leaves from and
  // to untouched.
  if (froms.size() != 1 || tos.size() != 1) return false;
  from = Atol(froms[0]);
  to = Atol(tos[0]);
  return true;
}

bool AddFireSource(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kBranchKeys);
  const bool byJunctions = run.Pick(0, 1) == 1;
  std::int32_t from = 0, to = 0;
  // The test for 0 comes first, so no query is made for a missing branch. The ends are read even
  // when the branch is passed by its key.
  if (branch == 0 || !BranchEnds(run, branch, from, to)) return false;
  run.Note("fire source on " + FormatInt(branch) + (byJunctions ? " by its junctions" : ""));
  // Both answers are set up before the call and last until the function returns. This one supplies
  // the junctions when no branch key is passed.
  DialogAnswer<AddFanDialogData> pick(IDD_ADD_FAN, [&](AddFanDialogData& d) {
    d.from = from;
    d.to = to;
    return static_cast<int>(IDOK);
  });
  DialogAnswer<SRContaminantsDialog> answer(IDD_SR_CONTAMINANTS, [&](SRContaminantsDialog& d) {
    RandomSourceValues(run, d.fields);
    return static_cast<int>(IDOK);
  });
  // With -1 the call names no branch, so the place of the source comes from the junctions typed
  // into the dialog.
  return run.doc.Fire().AddSRContaminant(byJunctions ? -1 : branch) > 0;
}

// New values, and now and then the source moved to another branch by its junctions.
bool EditFireSource(PropertyRun& run) {
  const std::int32_t source = run.PickKey(kFireSources);
  const std::int32_t other = run.Pick(0, 2) == 0 ? run.PickKey(kBranchKeys) : 0;
  std::int32_t from = 0, to = 0;
  // The ends of the new branch are read before any dialog opens; if that fails, the edit stops
  // without a note.
  if (other != 0 && !BranchEnds(run, other, from, to)) return false;
  run.Note("fire source " + FormatInt(source) + " edited" +
           (other != 0 ? " and moved to " + FormatInt(other) : ""));
  DialogAnswer<SRContaminantsDialog> answer(IDD_SR_CONTAMINANTS, [&](SRContaminantsDialog& d) {
    RandomSourceValues(run, d.fields);
    // Without a new branch, from and to are 0 here and must not overwrite the source's own
    // junctions.
    if (other != 0) {
      d.fields.from = from;
      d.fields.to = to;
    }
    return static_cast<int>(IDOK);
  });
  // A missing source is tested only here, after the note, and the && keeps key 0 from reaching the
  // document.
  return source != 0 && run.doc.Fire().EditSRContaminants(source);
}

bool DeleteFireSource(PropertyRun& run) {
  const std::int32_t source = run.PickKey(kFireSources);
  run.Note("fire source " + FormatInt(source) + " deleted");
  return source != 0 && run.doc.Fire().DeleteSRContaminant(source);
}

}  // namespace

const std::vector<PropertyOperation>& FirePropertyOperations() {
  static const std::vector<PropertyOperation> operations = {
      // Adding and editing a source keep no undo action.
      {"fire source added", &AddFireSource, false, {"Sorvanta Contaminants"}},
      {"fire source edited", &EditFireSource, false, {"Sorvanta Contaminants"}},
      {"fire source deleted", &DeleteFireSource},
  };
  return operations;
}

}  // namespace galv::test
