#pragma once
// The unit conversion of the model document. Every value a model stores is in its unit system
// ([Units]: 1 metric, 0 imperial). Switching the system converts every stored input value in
// place, table by table, by each table's own factors, roundings and limits; the simulation
// results are left for the next run (the results become out of date). The whole conversion is
// one change batch and one transaction: a database failure on the way leaves the model as it
// was. Reached as doc.UnitConversion() (model_document.h).
//
// Defined in areas/unit_conversion_area.cpp.
// Tests: tests/document/unit_conversion_test.cpp; bench/unit_conversion_bench.cpp.

namespace galv {

class CGalvwinDoc;

class UnitConversionArea {
 public:
  explicit UnitConversionArea(CGalvwinDoc& doc) : doc_(doc) {}
  UnitConversionArea(const UnitConversionArea&) = delete;
  UnitConversionArea& operator=(const UnitConversionArea&) = delete;

  // Command 33001 "Unit Conversion": asks message 869; Yes converts (ConvertUnits(false)).
  void OnUnitConversion();
  // Converts the model: with unitsAlreadySet false into the other system, whose [Units] is
  // switched first (the air density is converted with the other values, not reset); with true
  // into the system the caller has already stored in [Units]. Every table in order: model
  // information, branches, templates, the K-factor and R-per-L libraries, fixed quantities,
  // contaminants, fans, (with the fire feature) the fire parameters, the fire contaminant sources
  // and the colour ranges, the fan curves' densities and their point tables, junctions, groups
  // (the grids' choice lists follow), labels. Records CHANGE_UNITS; no undo step of its own. The
  // steps on both stacks were recorded in the other system: they are dropped (an action still
  // being recorded, as the model-information edit's that switched [Units], stays). Message 870
  // with the number of values that had to be limited (when any), then 879, once written.
  // Answers 1; 0 after a failure (reported, nothing changed). Called inside a batch of another
  // operation (the model-information edit that stored the new [Units], the undo of that edit),
  // it joins that operation's batch, and a database failure passes to the caller as the engine's
  // exception, for its batch to roll back.
  int ConvertUnits(bool unitsAlreadySet);

 private:
  // Switches [Units] (unless the caller has) and converts every table; database failures pass.
  void SwitchAndConvert(bool unitsAlreadySet, int* clamped);
  // The tables' conversions in their order; each limit correction counts in *clamped.
  void ConvertEveryTable(int direction, int* clamped);
  void ConvertFanCurvePoints(int direction, int* clamped);
  void RefreshChoiceListsAfterRollback();

  CGalvwinDoc& doc_;
};

}  // namespace galv
