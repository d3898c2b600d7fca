#include "tests/document/undo_property_model_ops.h"

#include <string>

#include "document/dialog_commands.h"
#include "modeldb/contaminant_dialog_data.h"
#include "modeldb/contaminants_data_set.h"
#include "platform/text/number_text.h"
#include "tests/document/scoped_answers.h"

namespace galv::test {

namespace {

const char* const kSources = "SELECT BranchID FROM Contaminants ORDER BY BranchID";

void Note(PropertyRun& run, const std::string& what) { run.log.push_back(what); }

// Numbers with many digits, so that an undo that rounds shows.
double Digits(PropertyRun& run, int high) { return run.Pick(1, high * 997) / 997.0; }

bool SwitchUnits(PropertyRun& run) {
  Note(run, "document: unit conversion");
  ClosedMessages closed;  // the limited values and the end of the conversion
  return run.doc.ConvertUnits(false) == 1;
}

bool EditContaminantCell(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kSources);
  const bool rate = run.Pick(0, 1) == 1;
  const std::string text = FormatRoundTrip(Digits(run, rate ? 5 : 60));
  const char* column = rate ? "Emission Rate" : "Emission Concentration";
  Note(run, "document: contaminant " + FormatInt(branch) + " " + column + " := " + text);
  return branch != 0 && run.doc.SetContaminantCellText(column, branch, text);
}

bool EditContaminantDialog(PropertyRun& run) {
  const std::int32_t branch = run.PickKey(kSources);
  const double rate = Digits(run, 5);
  const double concentration = Digits(run, 60);
  Note(run, "document: contaminant dialog of " + FormatInt(branch));
  DialogAnswer<ContaminantDialogData> answer(IDD_CONTAMINANT, [&](ContaminantDialogData& d) {
    d.emissionRate = rate;
    d.emissionConcentration = concentration;
    return static_cast<int>(IDOK);
  });
  return branch != 0 && run.doc.EditContaminant(branch);
}

bool EditComments(PropertyRun& run) {
  const std::string text = "comment " + FormatInt(run.Pick(0, 999));
  Note(run, "document: comments := " + text);
  DialogAnswer<CommentsDialogData> answer(IDD_EDIT_COMMENTS, [&](CommentsDialogData& d) {
    d.text = text;
    return static_cast<int>(IDOK);
  });
  return run.doc.OnComments();
}

}  // namespace

const std::vector<PropertyOperation>& ModelPropertyOperations() {
  static const std::vector<PropertyOperation> operations = {
      {"document: unit conversion", &SwitchUnits},
      {"document: contaminant cell", &EditContaminantCell},
      {"document: contaminant dialog", &EditContaminantDialog},
      {"document: comments", &EditComments},
  };
  return operations;
}

void PrepareModelPropertyModel(CGalvwinDoc& doc) {
  doc.GetContaminantThreshold();
  doc.GetDatabase()->Execute(
      "INSERT INTO Contaminants (BranchID, [From], [To], Quantity, [Emission Rate], "
      "[Emission Concentration], Row) SELECT BranchID, [From], [To], 10.0 + BranchID / 7.0, "
      "0.25, 2.4390243902439, Row FROM BranchData");
  doc.GetContaminantsDataSet()->Rescan();
}

}  // namespace galv::test
