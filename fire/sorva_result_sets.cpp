/*
 * Bind the columns of five fire result tables to members and move rows between those members and
 * the program's records. A constructor ties each column to a member, so that stepping onto a row
 * fills the members, and the loaders copy them into records, map entries or dialogs. The state
 * shared between calls is the filter in m_strFilter: FilterToTimeIndex leaves it set, and the
 * searches and time-index reads on the set drop it first. LoadBasicData, LoadAll and LoadIntoMap
 * do not drop it, so they see just the rows the set holds at that moment. ReadColumnsAtTimeIndex
 * goes round the members altogether with a statement of its own.
 */
#include "fire/sorva_result_sets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fire/kernel_units.h"
#include "fire/result_dialog_units.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_error_codes.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

using kernel_units::Celsius;
using kernel_units::kMetresPerFoot;

}  // namespace

int CSorvaResultSet::DeleteAll() {
  // One statement, not a walk over the rows: a phase table holds a row per airway and time step.
  m_pDatabase->Execute("DELETE FROM " + QuoteIdentifier(TableName()));
  // The statement ran on the database and not through the set, so the set must be requeried to
  // notice it. A 0 from here speaks of the requery alone: the rows are deleted by then.
  m_strFilter.clear();
  return Rescan() ? 1 : 0;
}

std::int32_t CSorvaResultSet::AddFromParser(const std::vector<std::string>& names,
                                            const std::vector<std::string>& values) {
  return AddRecord([&] {
    // Five names with three values give three pairs; the last two names are ignored.
    const std::size_t pairs = std::min(names.size(), values.size());
    for (std::size_t i = 0; i < pairs; ++i) {
      ModelColumn* column = ParserColumn(names[i]);
      if (column == nullptr) continue;
      ModelColumn& target = *column;
      // The kind of the bound column, not the look of the text, decides how the value is
      // converted.
      if (target.IsText()) {
        target.SetValue(SqlValue(values[i]));
      } else if (target.IsDouble()) {
        const double number = Atof(values[i]);
        target.SetValue(SqlValue(std::isfinite(number) ? number : 0.0));
      } else {
        target.SetValue(SqlValue(static_cast<std::int64_t>(Atol(values[i]))));
      }
    }
  });
}

// The key is withheld so that a listing cannot choose a row's id: "TncID" gives null in
// [SorvaTempConcData]. In [SorvaBasicData] no column carries kColumnKey, so "AirwayID" is filled
// there like any other.
ModelColumn* CSorvaResultSet::ParserColumn(const std::string& name) {
  ModelColumn* column = MutableColumn(name);
  return column != nullptr && !column->Has(kColumnKey) ? column : nullptr;
}

// The filter has to go before the emptiness test, which would otherwise judge one time index and
// not the table. A failed requery also answers false.
bool CSorvaResultSet::HasRows() { return ClearFilter() && !IsEmptySet(); }

// Without a filter nothing is requeried, so callers can call this freely. Only the filter is
// reset; a sort column set by FilterToTimeIndex stays in m_strSort.
bool CSorvaResultSet::ClearFilter() {
  if (m_strFilter.empty()) return true;
  m_strFilter.clear();
  return Rescan();
}

// The caller works out current from the members before the call. It counts only while no filter is
// set, because dropping a filter requeries the set and the row has to be searched again.
bool CSorvaResultSet::FindRow(bool current, const std::string& criterion) {
  if (!m_strFilter.empty()) {
    if (!ClearFilter()) return false;
  } else if (current && IsOnLiveRecord()) {
    // Matching members are not enough, since they may hold values while the set stands on no row;
    // hence the test for a live record.
    return true;
  }
  if (IsEmptySet()) return false;
  return FindFirst(criterion);
}

// Time index 3 gives the filter "[Time Index] = 3", which stays until ClearFilter or DeleteAll
// drops it. The sort column goes into m_strSort as given, so callers pass it already bracketed, as
// "[FfdID]".
bool CSorvaResultSet::FilterToTimeIndex(std::int32_t timeIndex, const char* sortColumn) {
  if (!ClearFilter() || IsEmptySet()) return false;
  m_strFilter = StringPrintf("[Time Index] = %d", timeIndex);
  m_strSort = sortColumn;
  return Rescan();
}

// True says that the table has rows, not that this time index has any; visit() may not have been
// called at all.
bool CSorvaResultSet::ReadRowsAtTimeIndex(std::int32_t timeIndex, const char* sortColumn,
                                          const std::function<void()>& visit) {
  if (!ClearFilter() || IsEmptySet()) return false;
  ReadRowsEqual("Time Index", timeIndex, sortColumn, visit);
  return true;
}

// The range is tested on the 64-bit value, before the cast could change it unnoticed: 2147483647
// is returned, 2147483648 throws.
std::int32_t CSorvaResultSet::TimeIndexRow::Whole(int column) const {
  const std::int64_t value = row_.ColumnInt64(column);
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    ThrowDaoError(dao_error::kNumericOverflow);
  return static_cast<std::int32_t>(value);
}

double CSorvaResultSet::TimeIndexRow::Real(int column) const { return row_.ColumnDouble(column); }

// Any value but zero counts as Yes, so both 1 and the -1 of DAO give 1. Reading a real number
// keeps 0.5 from being cut to 0 first.
int CSorvaResultSet::TimeIndexRow::Flag(int column) const {
  return row_.ColumnDouble(column) != 0.0 ? 1 : 0;
}

// The position of a name in columns is the number visit() uses to read it, so reordering the names
// means renumbering the reads. At least one column must be named for the SELECT to be valid.
void CSorvaResultSet::ReadColumnsAtTimeIndex(
    std::int32_t timeIndex, std::span<const std::string_view> columns, std::string_view sortColumn,
    const std::function<void(const TimeIndexRow&)>& visit) {
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += QuoteIdentifier(columns[i]);
  }
  // The rowid after the sort column settles ties, so rows with equal sort values come in a fixed
  // order.
  sql += " FROM " + QuoteIdentifier(TableName()) + " WHERE [Time Index] = ? ORDER BY " +
         QuoteIdentifier(sortColumn) + ", rowid";
  SqliteStatement query(m_pDatabase->Connection(), sql);
  query.Bind(1, static_cast<std::int64_t>(timeIndex));
  // One object serves every row. It only refers to the statement, so its answers change with the
  // next Step(), and a visitor must copy what it wants to keep.
  const TimeIndexRow row(query);
  while (query.Step()) visit(row);
}

void CSorvaResultSet::AppendKeysAtTimeIndex(std::vector<std::int32_t>& ids, std::int32_t timeIndex,
                                            const char* keyColumn) {
  // The rows of that index only, through the filter: the table is not read row by row.
  if (!FilterToTimeIndex(timeIndex, keyColumn)) return;
  // The ids come from CurrentKey(); keyColumn only sorts, so it has to name the key column for the
  // ids to come in key order.
  ForEachRecord([&] { ids.push_back(CurrentKey()); });
}

// The member is taken by reference because the search refills it; a copy made at the call would
// hold the previous row's value. With the set filtered to time index 3 and a key from index 5, the
// first search fails, the filter is dropped and the second search finds the row.
std::int32_t CSorvaResultSet::ValueOfRow(std::int32_t key, const std::int32_t& member) {
  if (key < 1) return -1;
  // A filter a load left may hide the row.
  if (!FindByKey(key) && !(!m_strFilter.empty() && ClearFilter() && FindByKey(key))) return -1;
  return member;
}

CSorvaBscDataSet::CSorvaBscDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaBasicData") {
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Type", m_nType);
  Column("Resistance", m_dResistance);
  Column("Airflow", m_dAirflow);
  Column("Length", m_dLength);
  Column("Area", m_dArea);
  Column("Perimeter", m_dPerimeter);
}

int CSorvaBscDataSet::LoadBasicData(SorvaCommonMap& map) {
  if (IsEmptySet()) return 0;
  ForEachRecord([&] {
    auto data = std::make_unique<CSorvantaData>();
    data->m_nAirwayID = m_nAirwayID;
    data->m_nFrom = m_nFrom;
    data->m_nTo = m_nTo;
    data->m_nType = m_nType;
    data->m_dResistance = m_dResistance;
    data->m_dAirflow = m_dAirflow;
    data->m_dLength = m_dLength;
    data->m_dArea = m_dArea;
    data->m_dPerimeter = m_dPerimeter;
    // The key is the low 16 bits of the airway, so 65537 lands on the entry of airway 1. The whole
    // record is replaced, not merged: values this table lacks, such as the rock temperature, do
    // not survive from an earlier record.
    map[static_cast<std::uint16_t>(m_nAirwayID)] = std::move(data);
  });
  return 1;
}

CSorvaTncDataSet::CSorvaTncDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaTempConcData") {
  Column("TncID", m_nTncID).Flags(kColumnKey);
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Time Index", m_nTimeIndex);
  Column("ElapsedTime", m_nElapsedTime);
  Column("TimeUnits", m_strTimeUnits);
  Column("Airflow", m_dAirflow);
  Column("DeltaQ", m_dDeltaQ);
  Column("AvgTemp", m_dAvgTemp);
  Column("TempAtEnd", m_dTempAtEnd);
  Column("Fumes", m_dFumes);
  Column("Methane", m_dMethane);
  Column("Headloss", m_dHeadloss);
}

// Everything is appended, so the blank is element 0 only when the array comes in empty. Three rows
// then give four elements, the records at 1 to 3 in row order, not by airway number.
int CSorvaTncDataSet::LoadAll(SorvaPhaseArray& array) {
  if (IsEmptySet()) return 0;
  array.push_back(nullptr);
  ForEachRecord([&] {
    auto phase = std::make_unique<CSRPhaseData>();
    phase->m_nAirwayID = m_nAirwayID;
    phase->m_nTimeIndex = m_nTimeIndex;
    phase->m_nElapsedTime = m_nElapsedTime;
    phase->m_strTimeUnits = m_strTimeUnits;
    phase->m_nFrom = m_nFrom;
    phase->m_nTo = m_nTo;
    phase->m_dAirflow = m_dAirflow;
    phase->m_dAverageTemp = m_dAvgTemp;
    phase->m_dDeltaQ = m_dDeltaQ;
    phase->m_dFumes = m_dFumes;
    phase->m_dHeadloss = m_dHeadloss;
    phase->m_dMethane = m_dMethane;
    phase->m_dTempAtEnd = m_dTempAtEnd;
    array.push_back(std::move(phase));
  });
  return 1;
}

CSorvaFfdDataSet::CSorvaFfdDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaFumeFrontData") {
  Column("FfdID", m_nFfdID).Flags(kColumnKey);
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("Time Index", m_nTimeIndex);
  Column("ElapsedTime", m_nElapsedTime);
  Column("Position", m_dPosition);
  Column("Temp", m_dTemp);
  Column("Fume", m_dFume);
  Column("Methane", m_dMethane);
}

// The comparison looks at the members as the last row read left them; FindRow decides whether that
// may be relied on.
bool CSorvaFfdDataSet::FindAtTimeIndex(std::int32_t airwayId, std::int32_t timeIndex) {
  return FindRow(m_nAirwayID == airwayId && m_nTimeIndex == timeIndex,
                 StringPrintf("[AirwayID] = %d AND [Time Index] = %d", airwayId, timeIndex));
}

bool CSorvaFfdDataSet::GetFumeFrontAt(std::int32_t airwayId, std::int32_t timeIndex,
                                      FumeFrontDialogData& dialog, int units) {
  if (!FindAtTimeIndex(airwayId, timeIndex)) return false;
  dialog.airway = m_nAirwayID;
  dialog.from = m_nFrom;
  dialog.position = m_dPosition;
  dialog.temperature = m_dTemp;
  dialog.fume = m_dFume;
  dialog.methane = m_dMethane;
  // The conversion is done on the dialog after copying, so the members keep the kernel's units and
  // a second call does not convert twice.
  ToModelUnits(dialog, units);
  return true;
}

void CSorvaFfdDataSet::GetIDsAtTimeIndex(std::vector<std::int32_t>& ids, std::int32_t timeIndex) {
  AppendKeysAtTimeIndex(ids, timeIndex, "[FfdID]");
}

std::int32_t CSorvaFfdDataSet::GetAirwayID(std::int32_t rowId) {
  return ValueOfRow(rowId, m_nAirwayID);
}

int CSorvaFfdDataSet::LoadFumeFronts(std::vector<CFumeFrontData>& out, int units) {
  return LoadRecords(out, [&](CFumeFrontData& front) {
    front.m_nRecordID = m_nFfdID;
    front.m_nAirwayID = m_nAirwayID;
    front.m_nFrom = m_nFrom;
    front.m_nElapsedTime = m_nElapsedTime;
    front.m_nTimeIndex = m_nTimeIndex;
    // With units 1 a position of 100 ft becomes 30.48 m; any other value of units leaves it in
    // feet.
    front.m_dPosition = units == 1 ? m_dPosition * kMetresPerFoot : m_dPosition;
    front.m_dTemp = units == 1 ? Celsius(m_dTemp) : m_dTemp;
    front.m_dFume = m_dFume;
    front.m_dMethane = m_dMethane;
  });
}

CSorvaHsdDataSet::CSorvaHsdDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaHeatSourcesData") {
  Column("HsdID", m_nHsdID).Flags(kColumnKey);
  Column("AirwayID", m_nAirwayID);
  Column("Time Index", m_nTimeIndex);
  Column("ElapsedTime", m_nElapsedTime);
  Column("AirFlow", m_dAirFlow);
  Column("Temp", m_dTemp);
  Column("Fume", m_dFume);
  Column("O2Left", m_dO2Left);
  Column("HeatInput", m_dHeatInput);
}

// Only the temperature is converted. Airflow and heat input stay in the kernel's units even with
// units 1.
int CSorvaHsdDataSet::LoadHeatSources(std::vector<CHeatData>& out, int units) {
  return LoadRecords(out, [&](CHeatData& heat) {
    heat.m_nRecordID = m_nHsdID;
    heat.m_nAirwayID = m_nAirwayID;
    heat.m_nElapsedTime = m_nElapsedTime;
    heat.m_nTimeIndex = m_nTimeIndex;
    heat.m_dTemp = units == 1 ? Celsius(m_dTemp) : m_dTemp;
    heat.m_dFume = m_dFume;
    heat.m_dO2Left = m_dO2Left;
    heat.m_dHeatInput = m_dHeatInput;
    heat.m_dAirFlow = m_dAirFlow;
  });
}

ModelColumn* CSorvaHsdDataSet::ParserColumn(const std::string& name) {
  // Column names are matched exactly, and these two differ in the case of one letter, so the base
  // lookup would not find the column.
  if (name == "Airflow") return MutableColumn("AirFlow");
  return name == "AirFlow" ? nullptr : CSorvaResultSet::ParserColumn(name);
}

void CSorvaHsdDataSet::GetIDsAtTimeIndex(std::vector<std::int32_t>& ids, std::int32_t timeIndex) {
  AppendKeysAtTimeIndex(ids, timeIndex, "[HsdID]");
}

std::int32_t CSorvaHsdDataSet::GetAirwayID(std::int32_t rowId) {
  return ValueOfRow(rowId, m_nAirwayID);
}

CSorvaCommonDataSet::CSorvaCommonDataSet(CDaoDatabase* pDatabase)
    : CSorvaResultSet(pDatabase, "SorvaCommonData") {
  Column("AirwayID", m_nAirwayID);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Type", m_byType);
  Column("Resistance", m_dResistance);
  Column("Airflow", m_dAirflow);
  Column("Length", m_dLength);
  Column("Area", m_dArea);
  Column("Perimeter", m_dPerimeter);
  Column("CH4Prod", m_dCH4Prod);
  Column("Conductivity", m_dConductivity);
  Column("Diffusivity", m_dDiffusivity);
  Column("ElevDiff", m_dElevDiff);
  Column("RockTemp", m_dRockTemp);
  Column("Headloss", m_dHeadloss);
}

void CSorvaCommonDataSet::AddFromData(const CSorvantaData& data) {
  AddRecord([&] {
    m_nAirwayID = data.m_nAirwayID;
    m_nFrom = data.m_nFrom;
    m_nTo = data.m_nTo;
    // The column is bound to one byte, so only types 0 to 255 keep their value; 300 would be
    // stored as 44.
    m_byType = static_cast<std::uint8_t>(data.m_nType);
    m_dResistance = data.m_dResistance;
    m_dAirflow = data.m_dAirflow;
    m_dLength = data.m_dLength;
    m_dArea = data.m_dArea;
    m_dPerimeter = data.m_dPerimeter;
    m_dCH4Prod = data.m_dCH4Prod;
    m_dConductivity = data.m_dConductivity;
    m_dDiffusivity = data.m_dDiffusivity;
    m_dElevDiff = data.m_dElevDiff;
    m_dRockTemp = data.m_dRockTemp;
    m_dHeadloss = data.m_dHeadloss;
  });
}

// The count is of rows, not of map entries: two rows of one airway count 2 and leave one entry,
// the later row's.
int CSorvaCommonDataSet::LoadIntoMap(SorvaCommonMap& map) {
  int rows = 0;
  ForEachRecord([&] {
    auto data = std::make_unique<CSorvantaData>();
    data->m_nAirwayID = m_nAirwayID;
    data->m_nFrom = m_nFrom;
    data->m_nTo = m_nTo;
    data->m_nType = m_byType;
    data->m_dResistance = m_dResistance;
    data->m_dAirflow = m_dAirflow;
    data->m_dLength = m_dLength;
    data->m_dArea = m_dArea;
    data->m_dPerimeter = m_dPerimeter;
    data->m_dCH4Prod = m_dCH4Prod;
    data->m_dConductivity = m_dConductivity;
    data->m_dDiffusivity = m_dDiffusivity;
    data->m_dElevDiff = m_dElevDiff;
    data->m_dRockTemp = m_dRockTemp;
    data->m_dHeadloss = m_dHeadloss;
    map[static_cast<std::uint16_t>(m_nAirwayID)] = std::move(data);
    ++rows;
  });
  return rows;
}

}  // namespace galv
