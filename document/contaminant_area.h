#pragma once
// The contaminant sources of the model document: the emission of contaminant gas into a branch,
// edited in the contaminants grid or the contaminant dialog as a rate and a concentration that
// follow each other through the branch's quantity; both are undoable (IDS_UNDO_CONTAMINANT,
// CHANGE_CONTAMINANT) and restore the pair. A branch added since the last simulation has no row
// and cannot be edited. Reached as doc.Contaminants() (model_document.h); the table's recordset
// is the tables' (Tables().GetContaminantsDataSet).
//
// Defined in areas/contaminant_area.cpp. Tests: tests/document/contaminant_edit_test.cpp.
#include <cstdint>
#include <string_view>

namespace galv {

class ModelDocument;

class ContaminantArea {
 public:
  explicit ContaminantArea(ModelDocument& doc) : doc_(doc) {}
  ContaminantArea(const ContaminantArea&) = delete;
  ContaminantArea& operator=(const ContaminantArea&) = delete;

  // The setting "Contaminate Data Threshold" (0.005, added when missing): rates and gas values
  // below it count as none.
  double GetContaminantThreshold();
  // The grid's edit of "Emission Rate" or "Emission Concentration" of a branch. False (nothing
  // recorded) for another column or a branch without a row.
  bool SetContaminantCellText(std::string_view column, std::int32_t branchId,
                              std::string_view text);
  // The contaminant dialog of a branch (a branch without a row shows the dialog's defaults);
  // after OK the dialog's threshold is stored in the setting and its rate and concentration in
  // the row. True when the row changed.
  bool EditContaminant(std::int32_t branchId);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
