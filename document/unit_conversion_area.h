#pragma once
// The unit conversion of the model document. Every value a model stores is in its unit system
// ([Units]: 1 metric, 0 imperial). Switching the system converts every stored input value in
// place, table by table, by each table's own factors, roundings and limits; the simulation
// results are left for the next run (the results become out of date). The whole conversion is
// one change batch and one transaction: a database failure on the way leaves the model as it
// was. Reached as doc.UnitConversion() (model_document.h); what an undo gives back:
// unit_switch_record.h.
//
// Defined in areas/unit_conversion_area.cpp.
// Tests: tests/document/unit_conversion_test.cpp; bench/unit_conversion_bench.cpp.
#include <memory>

namespace galv {

class CGalvwinDoc;
class CKTRElement;
class CUnitSwitchRecord;

class UnitConversionArea {
 public:
  explicit UnitConversionArea(CGalvwinDoc& doc) : doc_(doc) {}
  UnitConversionArea(const UnitConversionArea&) = delete;
  UnitConversionArea& operator=(const UnitConversionArea&) = delete;

  // Command 33001 "Unit Conversion": asks message 869; Yes converts (ConvertUnits(false)).
  void OnUnitConversion();
  // Converts the model: with unitsAlreadySet false into the other system, which is switched
  // first; with true into the system the caller has already stored in [Units]. Every table in
  // order: model information, branches, templates, the K-factor and R-per-L libraries, fixed
  // quantities, contaminants, fans, (with the fire feature) the fire parameters, the fire
  // contaminant sources and the colour ranges, the fan curves' densities and their point
  // tables, junctions, groups (the grids' choice lists follow), labels.
  // Message 870 with the number of values that had to be limited (when any), then 879; records
  // CHANGE_UNITS and an undo element of kind CHANGE_MODEL_INFO without names (undo action
  // IDS_UNDO_MODEL_INFO), whose undo gives back what the model held and whose redo converts
  // again. Answers 1; 0 after a failure (reported, nothing changed). Called inside a batch of
  // another operation (the model-information edit that stored the new [Units]), it joins that
  // operation's batch and undo action, and a database failure passes to the caller as the
  // engine's exception, for its batch to roll back.
  int ConvertUnits(bool unitsAlreadySet);
  // Undo (undo) or redo of a switch recorded by ConvertUnits, inside the replay's batch and
  // without messages: undo converts back and gives every value the conversion wrote, and that
  // has not changed since, the value it had before; redo converts again and records anew. An
  // element without that record (a switch another operation recorded) converts either way.
  void ReplayUnitSwitch(CKTRElement& element, bool undo);

 private:
  // Converts, keeping in the answer every value the conversion changed.
  std::unique_ptr<CUnitSwitchRecord> ConvertRecorded(bool unitsAlreadySet, int* clamped);
  // Switches [Units] (unless the caller has) and converts every table; database failures pass.
  void SwitchAndConvert(bool unitsAlreadySet, int* clamped);
  // The tables' conversions in their order; each limit correction counts in *clamped.
  void ConvertEveryTable(int direction, int* clamped);
  void ConvertFanCurvePoints(int direction, int* clamped);
  void RefreshChoiceListsAfterRollback();

  // The whole document: it converts the tables in SQL and requeries every recordset.
  CGalvwinDoc& doc_;
};

}  // namespace galv
