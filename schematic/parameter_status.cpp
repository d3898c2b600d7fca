/*
 * Turns a parameter number into display text through a constant table of string ids.
 * ParameterStatusText builds on ParameterNameAndUnit, which finds the table row, picks the unit
 * column and loads the strings. The code here keeps no state between calls.
 */
#include "schematic/parameter_status.h"

#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_strings.h"

namespace galv {

namespace {

// The name and unit (metric, imperial) string ids of a parameter; 0 for none.
struct ParameterText {
  int parameter;
  unsigned name, metricUnit, imperialUnit;
};
// The parameter numbers have gaps, so a row's position is not its number: parameter 11 stands at
// index 10. Where the unit is the same in both systems, as in rows 4 and 9, both columns hold the
// same id.
constexpr ParameterText kParameterTexts[] = {
    {0, IDS_TITLE_QUANTITY, IDS_TITLE_UNIT_QUANTITY_METRIC, IDS_TITLE_UNIT_QUANTITY_IMPERIAL},
    {1, IDS_TITLE_VELOCITY, IDS_TITLE_UNIT_VELOCITY_METRIC, IDS_TITLE_UNIT_VELOCITY_IMPERIAL},
    {2, IDS_TITLE_PRESSURE_DROP, IDS_TITLE_UNIT_PRESSURE_METRIC, IDS_TITLE_UNIT_PRESSURE_IMPERIAL},
    {3, IDS_TITLE_AIR_POWER_LOSS, IDS_TITLE_UNIT_POWER_METRIC, IDS_TITLE_UNIT_POWER_IMPERIAL},
    {4, IDS_TITLE_OPERATING_COST, IDS_TITLE_UNIT_COST, IDS_TITLE_UNIT_COST},
    {5, IDS_TITLE_RESISTANCE, IDS_TITLE_UNIT_RESISTANCE_METRIC, IDS_TITLE_UNIT_RESISTANCE_IMPERIAL},
    {6, IDS_TITLE_BRANCH_NUMBER, 0, 0},
    {7, IDS_TITLE_LINE_PLOT, 0, 0},
    {8, IDS_TITLE_GAS_FLOW, IDS_TITLE_UNIT_QUANTITY_METRIC, IDS_TITLE_UNIT_QUANTITY_IMPERIAL},
    {9, IDS_TITLE_GAS_CONCENTRATION, IDS_TITLE_UNIT_CONCENTRATION, IDS_TITLE_UNIT_CONCENTRATION},
    {11, IDS_STATUS_DUAL_PARAMETERS, 0, 0},
    {12, IDS_STATUS_PARAM12, 0, 0},
    {14, IDS_STATUS_AIRWAY, 0, 0},
    {15, IDS_STATUS_FIRE_RESISTANCE, IDS_TITLE_UNIT_RESISTANCE_METRIC,
     IDS_TITLE_UNIT_RESISTANCE_IMPERIAL},
    {16, IDS_STATUS_AIRFLOW, IDS_TITLE_UNIT_QUANTITY_METRIC, IDS_TITLE_UNIT_QUANTITY_IMPERIAL},
    {17, IDS_STATUS_HEADLOSS, 0, 0},
    {19, IDS_STATUS_METHANE_PRODUCTION, 0, 0},
    {22, IDS_STATUS_DELTA_Q, IDS_TITLE_UNIT_QUANTITY_METRIC, IDS_TITLE_UNIT_QUANTITY_IMPERIAL},
    {23, IDS_STATUS_AVG_TEMPERATURE, IDS_STATUS_UNIT_TEMPERATURE_METRIC,
     IDS_STATUS_UNIT_TEMPERATURE_IMPERIAL},
    {24, IDS_STATUS_TEMPERATURE_AT_END, IDS_STATUS_UNIT_TEMPERATURE_METRIC,
     IDS_STATUS_UNIT_TEMPERATURE_IMPERIAL},
    {25, IDS_STATUS_FUMES, 0, 0},
};

// Scans from the top and returns the first match, so a second row with the same number would never
// be reached.
const ParameterText* FindParameterText(int parameter) {
  for (const ParameterText& entry : kParameterTexts)
    if (entry.parameter == parameter) return &entry;
  return nullptr;
}

}  // namespace

std::string ParameterNameAndUnit(int parameter, int units) {
  const ParameterText* entry = FindParameterText(parameter);
  if (entry == nullptr) return std::string();
  std::string text = LoadResString(entry->name);
  // Any value of units other than 1 selects the imperial column.
  const unsigned unit = units == 1 ? entry->metricUnit : entry->imperialUnit;
  // Id 0 is never passed to the loader; testing the text afterwards also avoids a trailing blank
  // when a unit string loads empty.
  const std::string unitText = unit != 0 ? LoadResString(unit) : std::string();
  if (!unitText.empty()) text += " " + unitText;
  return text;
}

std::string ParameterStatusText(int parameter, int units, int timeIndex) {
  std::string text = ParameterNameAndUnit(parameter, units);
  // Tests the text rather than the table row, so a name that loads empty also ends here.
  if (text.empty()) return text;
  if (timeIndex > 0) text += StringPrintf(" TimeIndex : %d", timeIndex);
  return text;
}

}  // namespace galv
