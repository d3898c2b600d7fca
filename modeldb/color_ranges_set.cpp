/*
 * Keeps the colour bounds of each parameter as a group of rows and reads, writes, appends and
 * converts them. Reading and writing first narrow the set to one parameter sorted by bound, so an
 * index in the caller's spans means the position in ascending order, not the Row column. Appending
 * to an existing table and converting units select the whole table in id order instead. The filter
 * and sort are shared state that stays set after a call, so each of these operations selects its
 * own rows before it walks them.
 */
#include "modeldb/color_ranges_set.h"

#include <algorithm>
#include <array>

#include "platform/dao/sql_names.h"

namespace galv {

namespace {

// One entry of the default table: the maxima are listed in the order of rows 1 to 6, not
// necessarily ascending.
struct DefaultParameter {
  const char* name;
  std::array<double, kColorRangeCount> maxima;
};

// The parameters of a new model, each with its rows 1 to 6. The "Headloss" bound of row 6 lies
// below that of row 5; reads sort by the bound, so it comes back fifth.
const DefaultParameter kDefaultParameters[] = {
    {"Quantity", {10, 50, 100, 500, 1000, 10000}},
    {"Velocity", {10, 50, 100, 500, 1000, 10000}},
    {"Pressure Drop", {10, 100, 500, 1000, 10000, 32000}},
    {"Air Power Loss", {10, 50, 100, 1000, 10000, 100000}},
    {"Operating Cost", {1000, 10000, 100000, 1000000, 10000000, 100000000}},
    {"Gas Flow Result", {0.1, 0.5, 1, 5, 10, 1000}},
    {"Gas Concentration", {0.05, 0.1, 0.5, 1, 5, 100}},
    {"Resistance", {0.0001, 0.01, 1, 10, 1000, 100000}},
    {"Airflow", {0.0001, 0.01, 1, 10, 1000, 2360}},
    {"Avg Temp", {0.0001, 0.01, 1, 10, 20, 5000}},
    {"Temp at End", {30, 40, 50, 60, 70, 5000}},
    {"Fumes", {0.001, 0.01, 1, 10, 100, 1000}},
    {"Methane", {0.0001, 0.01, 1, 10, 20, 100}},
    {"Headloss", {0.0001, 0.01, 1, 10, 1000, 12.45}},
};

constexpr double kHeadlossFactor = 0.249089;  // metres of water per inch

}  // namespace

CColorRangesSet::CColorRangesSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "ColorRanges") {
  Column("ColorRangeID", m_byColorRangeID);
  Column("Row", m_byRow);
  Column("Parameter Name", m_strParameterName);
  Column("Max Value", m_dMaxValue);
  Column("Color", m_byColor);
}

// Quoting the name as a text literal keeps an apostrophe in it from ending the filter text early.
bool CColorRangesSet::SelectParameter(std::string_view name) {
  m_strFilter = "[Parameter Name] = " + QuoteTextLiteral(name);
  m_strSort = "[Max Value]";
  return Rescan();
}

bool CColorRangesSet::SelectAll() {
  m_strFilter.clear();
  m_strSort = "[ColorRangeID]";
  return Rescan();
}

// The i-th smallest bound lands at index i. Elements beyond the rows found keep what the caller
// had in them.
bool CColorRangesSet::GetRanges(std::string_view name, std::span<double> maxima,
                                std::span<std::uint8_t> colours) {
  if (!SelectParameter(name) || IsEmptySet()) return false;
  const size_t count = std::min(maxima.size(), colours.size());
  size_t i = 0;
  ForEachRecord([&] {
    // This return leaves only the lambda; the walk goes on over the remaining rows without copying
    // them.
    if (i >= count) return;
    maxima[i] = m_dMaxValue;
    colours[i] = m_byColor;
    ++i;
  });
  return true;
}

// Pairs the i-th row in the selected order with the i-th bound and colour. A parameter without
// rows still gives true, since there is nothing to walk.
bool CColorRangesSet::SetRanges(std::string_view name, std::span<const double> maxima,
                                std::span<const std::uint8_t> colours) {
  if (!SelectParameter(name)) return false;
  const size_t count = std::min(maxima.size(), colours.size());
  size_t i = 0;
  ForEachRecord([&] {
    if (i >= count) return;
    Edit();
    m_dMaxValue = maxima[i];
    m_byColor = colours[i];
    Update();
    ++i;
  });
  return true;
}

bool CColorRangesSet::AddParameter(std::string_view name, std::span<const double> maxima) {
  if (!SelectAll() || IsEmptySet()) return false;
  // Sorted by id, the last record has the highest one. With 249 the new rows take 250 to 255 and
  // just fit; with 250 they are refused.
  MoveLast();
  // Ids past 255 would wrap to 0 and break the order the unit conversion walks the table in.
  if (m_byColorRangeID > 255 - kColorRangeCount) return false;
  std::uint8_t nextId = static_cast<std::uint8_t>(m_byColorRangeID + 1);
  return AddParameterRows(name, maxima, nextId);
}

// The reference parameter lets calls follow one another without a gap: starting at 1, the first
// parameter takes ids 1 to 6 and leaves nextId at 7 for the next.
bool CColorRangesSet::AddParameterRows(std::string_view name, std::span<const double> maxima,
                                       std::uint8_t& nextId) {
  for (int i = 0; i < kColorRangeCount; ++i) {
    AddRecord([&] {
      m_byColorRangeID = nextId;
      m_byRow = static_cast<std::uint8_t>(i + 1);
      m_strParameterName = std::string(name);
      // A missing bound becomes 0 and therefore sorts first: {5, 10} is stored as 5, 10, 0, 0, 0,
      // 0 but read back as 0, 0, 0, 0, 5, 10.
      m_dMaxValue = static_cast<size_t>(i) < maxima.size() ? maxima[static_cast<size_t>(i)] : 0.0;
    });
    ++nextId;
  }
  return true;
}

// Numbering starts at 1 without looking at the table, so this is meant for a table that has no
// rows yet.
bool CColorRangesSet::WriteDefaultRanges() {
  std::uint8_t nextId = 1;
  for (const DefaultParameter& parameter : kDefaultParameters)
    AddParameterRows(parameter.name, parameter.maxima, nextId);
  return true;
}

// Direction 1 converts to metric and 0 to imperial; another value gives -1 before the table is
// touched. The result is 1 after a conversion and 0 when there was nothing to convert or the
// requery failed. The counter stays unused because no value is clamped.
int CColorRangesSet::ConvertUnits(int direction, int*) {
  if (direction != 0 && direction != 1) return -1;
  if (IsEmptySet()) return 0;
  // Drops a parameter filter left by an earlier call, which would limit the conversion to that
  // parameter. The id order also keeps the walk from being sorted by the very column it changes.
  if (!SelectAll()) return 0;
  const bool toMetric = direction == 1;
  const UnitRule temperature = UnitRule::Fahrenheit();
  ForEachRecord([&] {
    double value = m_dMaxValue;
    if (m_strParameterName == "Avg Temp" || m_strParameterName == "Temp at End")
      value = toMetric ? temperature.ToMetric(value) : temperature.ToImperial(value);
    else if (m_strParameterName == "Headloss")
      value = toMetric ? value * kHeadlossFactor : value / kHeadlossFactor;
    else
      return;
    // Reached only by the converted parameters; the others have left the lambda without opening an
    // edit.
    Edit();
    m_dMaxValue = value;
    Update();
  });
  return 1;
}

}  // namespace galv
