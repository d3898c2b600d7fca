#pragma once
// The result values on the drawings of the model document: the texts the schematic and the DXF
// export write beside a branch for a value of the last run (or of the branch itself). Reached as
// doc.ResultFormat() (model_document.h).
//
// Defined in areas/result_format_area.cpp.
// Tests: tests/document/result_format_test.cpp.
#include <string>

namespace galv {

class ModelDocument;

class ResultFormatArea {
 public:
  explicit ResultFormatArea(ModelDocument& doc) : doc_(doc) {}
  ResultFormatArea(const ResultFormatArea&) = delete;
  ResultFormatArea& operator=(const ResultFormatArea&) = delete;

  // What FormatBranchResult shows of a branch.
  enum BranchResultText : int {
    RESULT_TEXT_QUANTITY = 0,           // |[Quantity]| of BranchResults
    RESULT_TEXT_PRESSURE_DROP = 2,      // |[Pressure Drop]| of BranchResults
    RESULT_TEXT_AIR_POWER_LOSS = 3,     // |[Air Power Loss]| of BranchResults
    RESULT_TEXT_OPERATING_COST = 4,     // |[Operating Cost]| of BranchResults
    RESULT_TEXT_RESISTANCE = 5,         // [Calculated Resistance] of BranchData, signed
    RESULT_TEXT_NUMBER = 6,             // the branch argument itself
    RESULT_TEXT_GAS_FLOW = 8,           // |[Gas Flow Result]| of Contaminants
    RESULT_TEXT_GAS_CONCENTRATION = 9,  // [Gas Concentration] of Contaminants, signed
  };
  // The text the schematic writes beside a branch for a value of that type: "%.*f" with the
  // decimals the grid column of the same name has in the model's unit system. Contaminant
  // values below the "Contaminate Data Threshold" setting (0.005, added when missing) show no
  // text. Nonzero when the value was read (text is then set, unless below the threshold); 0 and
  // text unchanged when the branch has no such value, or for another type. Type 6 writes the
  // number's decimal digits (an empty text for 0) and answers 1.
  int FormatBranchResult(int type, int branch, std::string* text);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
