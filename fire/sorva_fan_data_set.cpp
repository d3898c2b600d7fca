/*
 * Looks up a fan's row by the end junctions of its airway and gives its values in the model's
 * units. GetPressure and FormatFanValues both start from FindByFromTo, which leaves the row in the
 * bound members they then read.
 */
#include "fire/sorva_fan_data_set.h"

#include "fire/kernel_units.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr double kPressureToKPa = kernel_units::kKPaPerInchWater;
constexpr double kAirflowToM3s = kernel_units::kCubicMetresPerSecondPerKcfm;

}  // namespace

CSorvaFanDataSet::CSorvaFanDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaFanData") {
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Airflow", m_dAirflow);
  Column("Pressure", m_dPressure);
}

bool CSorvaFanDataSet::FindByFromTo(std::int32_t from, std::int32_t to) {
  // Spares a search when the same fan is asked for again; direction counts, so 5 to 7 does not
  // match 7 to 5.
  if (IsOnLiveRecord() && m_nFrom == from && m_nTo == to) return true;
  if (IsEmptySet()) return false;
  return FindFirst(StringPrintf("[From] = %d AND [To] = %d", from, to));
}

bool CSorvaFanDataSet::GetPressure(std::int32_t from, std::int32_t to, double& pressure,
                                   int units) {
  if (!FindByFromTo(from, to)) return false;
  // Just the converted value is rounded; an imperial pressure goes out as stored.
  pressure = units == 1 ? RoundToPlaces(m_dPressure * kPressureToKPa, 3) : m_dPressure;
  return true;
}

bool CSorvaFanDataSet::FormatFanValues(std::int32_t from, std::int32_t to, int units,
                                       std::string& pressure, std::string& airflow) {
  if (!FindByFromTo(from, to)) return false;
  const bool metric = units == 1;
  pressure = FormatFixed(metric ? m_dPressure * kPressureToKPa : m_dPressure, 3);
  airflow = FormatFixed(metric ? m_dAirflow * kAirflowToM3s : m_dAirflow, 2);
  return true;
}

}  // namespace galv
