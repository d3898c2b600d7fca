#pragma once
// The fans of the last fire run ([SorvaFanData]): one row per fan the kernel reported, by the
// junctions of its airway, with its airflow and pressure in the kernel's imperial units (kcfm,
// in. water gauge). The listing parser fills the table; the model document reads a fan's values
// for the schematic's labels and the fan data dialog.
//
// Tests: tests/fire/sorva_fan_data_set_test.cpp.
#include <cstdint>
#include <string>

#include "fire/sorva_result_sets.h"

namespace galv {

class CSorvaFanDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaFanDataSet(CDaoDatabase* pDatabase);

  // Makes the row of the airway from `from` to `to` current; true at once when it is current.
  bool FindByFromTo(std::int32_t from, std::int32_t to);
  // The fan's pressure, in kPa (3 places) in a metric model (units 1); false when the fire run
  // reported no fan on that airway.
  bool GetPressure(std::int32_t from, std::int32_t to, double& pressure, int units);
  // The fan's pressure (3 places) and airflow (2 places) as texts, in the model's units; false
  // (texts untouched) when there is no row.
  bool FormatFanValues(std::int32_t from, std::int32_t to, int units, std::string& pressure,
                       std::string& airflow);

  // Bound members, in table order.
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  double m_dAirflow = 0.0;
  double m_dPressure = 0.0;
};

}  // namespace galv
