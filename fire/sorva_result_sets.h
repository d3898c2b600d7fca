#pragma once
// Recordsets of the fire results ([SorvaBasicData], [SorvaTempConcData], [SorvaFumeFrontData],
// [SorvaHeatSourcesData], [SorvaCommonData]; the phase table has a file of its own). Values are
// in the kernel's imperial units; a loader converts to metric only when asked with units 1.
// Only the operations the model document uses so far are here.
//
// Tests: tests/fire/sorva_result_sets_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "fire/fire_result_containers.h"
#include "modeldb/model_recordset.h"

namespace galv {

// What every fire result recordset shares.
class CSorvaResultSet : public CModelRecordset {
 public:
  // Deletes every row of the table, whatever filter a load left set (the filter is cleared).
  // 1, or 0 when the set cannot be requeried afterwards.
  int DeleteAll();

 protected:
  using CModelRecordset::CModelRecordset;
};

class CSorvaBscDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaBscDataSet(CDaoDatabase* pDatabase);
  // One record per row into the map (a record already under the key is replaced); 0 when the
  // table is empty, else 1.
  int LoadBasicData(SorvaCommonMap& map);

  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  short m_nType = 0;
  double m_dResistance = 0.0;
  double m_dAirflow = 0.0;
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
};

class CSorvaTncDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaTncDataSet(CDaoDatabase* pDatabase);
  // An empty element 0, then one record per row (its From and To in the record's first two
  // identifier fields); 0 when the table is empty (array untouched), else 1.
  int LoadAll(SorvaPhaseArray& array);

  std::int32_t m_nTncID = 0;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::int32_t m_nTimeIndex = 0;
  std::int32_t m_nElapsedTime = 0;
  std::string m_strTimeUnits;
  double m_dAirflow = 0.0;
  double m_dDeltaQ = 0.0;
  double m_dAvgTemp = 0.0;
  double m_dTempAtEnd = 0.0;
  double m_dFumes = 0.0;
  double m_dMethane = 0.0;
  double m_dHeadloss = 0.0;
};

class CSorvaFfdDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaFfdDataSet(CDaoDatabase* pDatabase);
  // One record per row; with units 1 the position in metres and the temperature in °C. 1.
  int LoadFumeFronts(std::vector<CFumeFrontData>& out, int units);

  std::int32_t m_nFfdID = 0;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTimeIndex = 0;
  std::int32_t m_nElapsedTime = 0;
  double m_dPosition = 0.0;
  double m_dTemp = 0.0;
  double m_dFume = 0.0;
  double m_dMethane = 0.0;
};

class CSorvaHsdDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaHsdDataSet(CDaoDatabase* pDatabase);
  // One record per row; with units 1 the temperature in °C. 1.
  int LoadHeatSources(std::vector<CHeatData>& out, int units);

  std::int32_t m_nHsdID = 0;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nTimeIndex = 0;
  std::int32_t m_nElapsedTime = 0;
  double m_dAirFlow = 0.0;
  double m_dTemp = 0.0;
  double m_dFume = 0.0;
  double m_dO2Left = 0.0;
  double m_dHeatInput = 0.0;
};

class CSorvaCommonDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaCommonDataSet(CDaoDatabase* pDatabase);
  // Adds a row holding the record's values.
  void AddFromData(const CSorvantaData& data);

  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::uint8_t m_byType = 0;
  double m_dResistance = 0.0;
  double m_dAirflow = 0.0;
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
  double m_dCH4Prod = 0.0;
  double m_dConductivity = 0.0;
  double m_dDiffusivity = 0.0;
  double m_dElevDiff = 0.0;
  double m_dRockTemp = 0.0;
  double m_dHeadloss = 0.0;
};

}  // namespace galv
