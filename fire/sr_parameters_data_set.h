#pragma once
// The fire run's parameters ([Sorva CC Parameters]): one record holding control cards 1 and 2,
// the average rock and airway values and the fire comments, in the model's unit system. The
// record is added when the table is created and receives the defaults of the model's unit
// system at once (the document's CreateSorvaTables). Every operation works on the current record,
// the table's first.
//
// Tests: tests/fire/sr_parameters_data_set_test.cpp.
#include <cstdint>
#include <string>

#include "fire/fire_dialog_data.h"
#include "modeldb/model_recordset.h"

namespace galv {

class CSRParametersDataSet : public CModelRecordset {
 public:
  explicit CSRParametersDataSet(CDaoDatabase* pDatabase);

  // The record into a dialog's fields; 1.
  int ToControlCard1(SRControlCard1Data& card) const;
  int ToControlCard2(SRControlCard2Data& card) const;
  int ToAvgValuesDlg(SRAvgValuesData& values) const;
  // A dialog's fields into the record, each column compared exactly with the stored value:
  // stored (1) when any differs, else nothing written (0).
  int FromControlCard1(const SRControlCard1Data& card);
  int FromControlCard2(const SRControlCard2Data& card);
  int FromAvgValuesDlg(const SRAvgValuesData& values);

  bool GetUseAvgValues() const { return m_bUseAvgValues; }
  std::string GetComments() const { return m_strComments; }
  // Stores the comments when they differ (1); 0 and nothing written when equal.
  int SetComments(const std::string& comments);

  // The defaults of a unit system (1 metric, any other imperial) into the record; 1. The
  // selections, the starting junction, the allowable error, the average-values switch and the
  // comments are left as they are.
  int SetDefaults(int units);

  // Direction 1 converts the record from imperial to metric, 0 back; -1 for any other direction
  // (nothing changes), 0 when the table has no record, else 1. Temperatures between °F and °C,
  // the temperature accuracy as the difference it is, the density, the average airway's
  // dimensions (rounded as they are shown) and the rock's properties.
  using CModelRecordset::ConvertUnits;

  // ==== The record (exchange order) ============================================================
  std::int32_t m_nRecordID = 0;
  std::int32_t m_nItersInTempPart = 0;
  std::int32_t m_nItersInDynPart = 0;
  std::int32_t m_nTimeIncr = 0;
  std::int32_t m_nTimeSpan = 0;
  std::int32_t m_nTimeInt = 0;
  std::int32_t m_nCalcSel = 0;
  std::int32_t m_nOutputSel = 0;
  double m_dRefTemp = 0.0;
  double m_dRefDensity = 0.0;
  double m_dAllowableError = 0.0;
  std::int32_t m_nJuncStartID = 0;
  std::int32_t m_nFanPlot = 0;
  double m_dStartTemp = 0.0;
  double m_dTimeSpanToQuasi = 0.0;
  double m_dFumeAccuracy = 0.0;
  double m_dMethaneAccuracy = 0.0;
  double m_dTempAccuracy = 0.0;
  double m_dPressureDropCriteria = 0.0;
  double m_dMethaneCriteria = 0.0;
  double m_dFumeCriteria = 0.0;
  double m_dHighTempCriteria = 0.0;
  double m_dThermalDiffRock = 0.0;
  double m_dThermalCondRock = 0.0;
  double m_dFrictionFactor = 0.0;
  double m_dLengthAirway = 0.0;
  double m_dAreaAirway = 0.0;
  double m_dPerimeter = 0.0;
  bool m_bUseAvgValues = false;
  std::string m_strComments;
};

}  // namespace galv
