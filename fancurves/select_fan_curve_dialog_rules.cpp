/*
 * Turns a fan-curve file's headers into dialog lines, then copies a selected line back into the
 * edits. Filling reads the document once; selecting works from the stored lines alone, so filling
 * has to come first and the units must not change in between.
 */
#include "fancurves/select_fan_curve_dialog_rules.h"

#include "fantables/fan_curve_set.h"
#include "fantables/fan_laws.h"
#include "fancurves/fanfile_doc.h"
#include "platform/text/number_text.h"

namespace galv {

// The old lines go first: a file without a curve set or ids leaves the list empty and the edits
// untouched.
void FillSelectFanCurveDialog(CFanfileDoc& file, SelectFanCurveDialogData& dialog) {
  dialog.lines.clear();
  std::vector<std::int32_t> ids;
  CFanCurveSet* curves = file.GetFanCurveSet();
  if (curves == nullptr || !file.GetCurveIDs(ids)) return;
  // The densities in the dialog's units, as its captions name them: a file of the other unit
  // system has them converted as the curve's would be once taken.
  const int fileUnits = file.GetUnits();
  const auto shown = [&](double density) {
    return fileUnits == dialog.units ? density : ConvertAirDensity(density, fileUnits);
  };
  for (std::int32_t id : ids) {
    SelectFanCurveDialogData::Line line;
    double originalDensity = 0.0, actualDensity = 0.0;
    // A skipped curve leaves no gap, so a line's index can differ from its place in ids; curveId
    // identifies the curve.
    if (id < 1 ||
        !curves->GetCurveHeader(id, line.name, line.setting, line.comments, originalDensity,
                                line.originalFrequency, actualDensity, line.actualFrequency))
      continue;
    originalDensity = shown(originalDensity);
    actualDensity = shown(actualDensity);
    line.curveId = id;
    line.originalDensityText = FormatFixed(originalDensity, 4);
    // Presets come from the first curve listed, at full precision.
    if (dialog.lines.empty()) {
      dialog.originalDensity = originalDensity;
      dialog.actualDensity = actualDensity;
      dialog.originalFrequency = line.originalFrequency;
      dialog.actualFrequency = line.actualFrequency;
    }
    dialog.lines.push_back(std::move(line));
  }
}

void ShowFanCurveLine(SelectFanCurveDialogData& dialog, int index) {
  if (index < 0 || index >= static_cast<int>(dialog.lines.size())) return;
  const SelectFanCurveDialogData::Line& line = dialog.lines[index];
  dialog.shownIndex = index;
  const double fallback =
      dialog.units == 1 ? CFanCurveSet::kMetricDensity : CFanCurveSet::kImperialDensity;
  // Lines keep no actual density, and the original only as text: 0.07496 comes back as 0.075.
  dialog.originalDensity = dialog.actualDensity =
      line.originalDensityText.empty() ? fallback : Atof(line.originalDensityText);
  dialog.originalFrequency = line.originalFrequency;
  dialog.actualFrequency = line.actualFrequency;
}

}  // namespace galv
