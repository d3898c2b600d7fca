// The model document: the texts of branch values that the schematic writes beside the branches.
#include <cmath>
#include <optional>

#include "document/contaminant_area.h"
#include "document/main_frame_services.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/result_format_area.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Where a value type is read and how it is shown.
enum class ValueSource { kBranchResults, kCalculatedResistance, kGasFlow, kGasConcentration };

// Ties a value type to the place it is read from and the way it is written.
struct ValueFormat {
  int type;
  ValueSource source;
  // For kBranchResults this name also selects the value itself, so it has to match both the grid
  // column and the results field.
  const char* column;  // the grid column whose decimals the text takes
  bool absolute;       // the sign is dropped
};

// A new type needs a row here, and a new source also a case in FormatBranchResult. The branch
// number has no row, as it is handled before the lookup.
constexpr ValueFormat kFormats[] = {
    {ResultFormatArea::RESULT_TEXT_QUANTITY, ValueSource::kBranchResults, "Quantity", true},
    {ResultFormatArea::RESULT_TEXT_PRESSURE_DROP, ValueSource::kBranchResults, "Pressure Drop",
     true},
    {ResultFormatArea::RESULT_TEXT_AIR_POWER_LOSS, ValueSource::kBranchResults, "Air Power Loss",
     true},
    {ResultFormatArea::RESULT_TEXT_OPERATING_COST, ValueSource::kBranchResults, "Operating Cost",
     true},
    {ResultFormatArea::RESULT_TEXT_RESISTANCE, ValueSource::kCalculatedResistance, "Resistance",
     false},
    {ResultFormatArea::RESULT_TEXT_GAS_FLOW, ValueSource::kGasFlow, "Gas Flow Result", true},
    {ResultFormatArea::RESULT_TEXT_GAS_CONCENTRATION, ValueSource::kGasConcentration,
     "Gas Concentration", false},
};

const ValueFormat* FindFormat(int type) {
  for (const ValueFormat& format : kFormats)
    if (format.type == type) return &format;
  return nullptr;
}

}  // namespace

// Gives 1 when the request is answered and 0 for an unknown type or a value that cannot be read.
// Since 1 can also come back with text untouched, for a trace of gas, the caller should pass a
// string that already holds what is to show then.
int ResultFormatArea::FormatBranchResult(int type, int branch, std::string* text) {
  // Needs no table and no decimals. The zero precision in the format writes branch 12 as 12 but
  // number 0 as nothing.
  if (type == RESULT_TEXT_NUMBER) {
    *text = StringPrintf("%.d", branch);
    return 1;
  }
  const ValueFormat* format = FindFormat(type);
  if (format == nullptr) return 0;

  // Stays empty until a read succeeds, which keeps a missing value apart from a true 0.0.
  std::optional<double> value;
  double read = 0.0;
  switch (format->source) {
    case ValueSource::kBranchResults:
      if (CBranchResultsSet* results = doc_.Tables().GetBranchResultsSet())
        if (results->GetValueByName(branch, format->column, read)) value = read;
      break;
    case ValueSource::kCalculatedResistance:
      if (CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet())
        if (branches->GetCalculatedResistance(branch, read)) value = read;
      break;
    case ValueSource::kGasFlow:
    case ValueSource::kGasConcentration:
      // Both gas values come from the same table, so they share one case and differ only in the
      // read.
      if (CContaminantsDataSet* contaminants = doc_.Tables().GetContaminantsDataSet()) {
        const bool found = format->source == ValueSource::kGasFlow
                               ? contaminants->GetGasFlowResult(branch, read)
                               : contaminants->GetGasConcentration(branch, read);
        if (found) value = read;
      }
      break;
  }
  // Reached with no value when the table is missing or its read failed; text is left as it was.
  if (!value) return 0;

  const bool contaminant =
      format->source == ValueSource::kGasFlow || format->source == ValueSource::kGasConcentration;
  // Traces of gas too small to matter are left off the drawing.
  if (contaminant && std::fabs(*value) < doc_.Contaminants().GetContaminantThreshold()) return 1;

  // The decimals follow the grid column in the model's units. With one decimal, a quantity of
  // -12.5 is written as 12.5, while a resistance would keep its sign.
  const int decimals = MainFrame().GetColumnPrecision(format->column, doc_.GetUnits());
  *text = FormatFixed(format->absolute ? std::fabs(*value) : *value, decimals);
  return 1;
}

}  // namespace galv
