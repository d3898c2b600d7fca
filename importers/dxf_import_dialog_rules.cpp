/*
 * Supplies the two dialogs' item lists and number texts from resources, literals and formatting,
 * and checks the chosen layer against the list's bounds.
 */
#include "importers/dxf_import_dialog_rules.h"

#include "modeldb/branch_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

std::vector<std::string> DxfBranchTypeTexts() {
  // The order matters: an item's position is the branchType value, 0 to 3.
  return {LoadResString(IDS_TYPE_RESISTANCE), LoadResString(IDS_TYPE_PRESSURE_QUANTITY),
          LoadResString(IDS_TYPE_KFACTOR), LoadResString(IDS_TYPE_R_PER_L)};
}

std::vector<std::string> DxfUnitTexts() { return {"Imperial", "SI"}; }

std::optional<std::string> CheckLoadDxfEntries(const LoadDxfDialogData& data) {
  // With three layers, positions 0 to 2 pass; an empty list refuses every position.
  if (data.layer < 0 || static_cast<std::size_t>(data.layer) >= data.layers.size())
    return std::string("You must pick a layer name.");
  return std::nullopt;
}

std::string DxfFactorText(const DxfLoadInformationData& data) { return FormatInt(data.factor); }

std::string DxfSlideText(const DxfLoadInformationData& data, int axis) {
  // axis must be 0 to 2; it is not checked here.
  return FormatFixed(data.slides[axis], 6);
}

}  // namespace galv
