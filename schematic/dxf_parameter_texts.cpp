/*
 * Keeps the export dialog's choices in one static vector, built on the first call and returned by
 * reference after that.
 */
#include "schematic/dxf_parameter_texts.h"

namespace galv {

const std::vector<std::string>& DxfParameterTexts() {
  static const std::vector<std::string> texts = {
      "None",          "Quantity",         "Pressure Drop",
      "Branch Power",  "Operating Cost",   "Resistance",
      "Branch Number", "Contaminant Flow", "Contaminant Concentration"};
  return texts;
}

}  // namespace galv
