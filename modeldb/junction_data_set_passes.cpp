// The junction table: passes over every record and the loaders of model records.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "modeldb/junction_data_set.h"

#include "modeldb/column_names.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/dao_error_codes.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/text/number_helpers.h"

namespace galv {

namespace {

// Changes and reads the junction table as a whole, and builds CJunction records from it. The
// editing passes give EditEach a callback that alters the current record's members and answers
// whether it changed anything; SetRelativePressures instead works on the database connection with
// its own SQL. The loaders share LoadedJunction and CopyLocation, so a junction loaded alone is
// filled like one loaded in the full pass. ConvertRecord alters members only and leaves opening
// and writing the edit to its caller.
constexpr double kFootInMetres = 0.3048;
constexpr double kCoordinateLimit = 1e9;

}  // namespace

// Rounding makes the conversion lossy: 100 feet become 30.48 and are kept as 30.5 metres, and
// converting back gives 100.1. The counter is passed on to ClampToRange, which holds the rounded
// value within the limit.
void CJunctionDataSet::ConvertRecord(bool toMetric, int* clampCounter) {
  for (int axis = 1; axis <= 3; ++axis) {
    // An unknown coordinate holds no measurement, so it is left as it is.
    if ((m_byJunctionFlag & AxisBit(axis)) == 0) continue;
    double& value = CoordinateOf(axis);
    value = RoundToPlaces(toMetric ? value * kFootInMetres : value / kFootInMetres, 1);
    ClampToRange(value, -kCoordinateLimit, kCoordinateLimit, clampCounter);
  }
  // The temperature has no known bit and is converted in each case: 68 becomes 20 towards metric,
  // and 20 becomes 68 the other way.
  m_dTemperature =
      RoundToPlaces(toMetric ? (m_dTemperature - 32.0) / 1.8 : m_dTemperature * 1.8 + 32.0, 2);
}

int CJunctionDataSet::SetDefaultsForNewFields() {
  return CModelRecordset::SetDefaultsForNewFields(kUpgradeFireColumns);
}

int CJunctionDataSet::DefaultTemperatures(int units) {
  const double temperature = DefaultJunctionTemperature(units);
  EditEach([&] {
    // A stored 0.0 counts as not given and is replaced; other temperatures stay.
    if (m_dTemperature != 0.0) return false;
    m_dTemperature = temperature;
    return true;
  });
  return 1;
}

int CJunctionDataSet::ClearRelativePressures() {
  EditEach([&] {
    // Compared before the member is cleared, since afterwards the difference would be gone.
    const bool changed = m_dRelativePressure != 0.0;
    m_dRelativePressure = 0.0;
    return changed;
  });
  return 1;
}

// Junctions missing from the map get the unreached value. All changes are collected before the
// first update, so a value that is not finite throws while the table is still untouched.
int CJunctionDataSet::SetRelativePressures(
    const std::unordered_map<std::int32_t, double>& pressures, double unreached) {
  if (!IsOpen()) return 1;
  // Straight through the table rather than record by record: one read of every number and its
  // stored pressure, then one prepared update per row whose pressure differs (a write through
  // the set would read its position anew after every row).
  sqlite3* db = m_pDatabase->Connection();
  const std::string table = QuoteIdentifier(TableName());
  const std::string pressureColumn = QuoteIdentifier(column::kRelativePressure);
  std::vector<std::pair<std::int64_t, double>> changes;
  {
    SqliteStatement read(db, "SELECT rowid, " + QuoteIdentifier(column::kJunctionNumber) + ", " +
                                 pressureColumn + " FROM " + table);
    while (read.Step()) {
      const auto found = pressures.find(static_cast<std::int32_t>(read.ColumnInt64(1)));
      const double pressure = found != pressures.end() ? found->second : unreached;
      // The engine stores no infinity or NaN: refused as a write through the set refuses it.
      if (!std::isfinite(pressure)) ThrowDaoError(dao_error::kNumericOverflow);
      if (read.ColumnDouble(2) == pressure) continue;  // written only where it changed
      changes.emplace_back(read.ColumnInt64(0), pressure);
    }
  }
  // The changed rows go many to a statement: a statement per row spends most of its time on
  // starting and ending the statement.
  constexpr std::size_t kRowsPerStatement = 256;
  // Builds one update for the given number of rows, each a pair of rowid and pressure. SQLite
  // names the columns of a VALUES list column1 and column2, which is how the statement refers to
  // them.
  const auto statementFor = [&](std::size_t rows) {
    std::string sql = "UPDATE " + table + " SET " + pressureColumn + " = v.column2 FROM (VALUES ";
    for (std::size_t i = 0; i < rows; ++i) sql += i == 0 ? "(?, ?)" : ", (?, ?)";
    return SqliteStatement(db, sql + ") AS v WHERE " + table + ".rowid = v.column1");
  };
  // The full-size statement is prepared once and bound again for each full batch; a shorter rest
  // gets its own. 600 changes run as 256, 256 and 88 rows.
  SqliteStatement full;
  for (std::size_t first = 0; first < changes.size(); first += kRowsPerStatement) {
    const std::size_t rows = std::min(kRowsPerStatement, changes.size() - first);
    SqliteStatement tail;
    if (rows == kRowsPerStatement && !full.IsPrepared()) full = statementFor(rows);
    if (rows != kRowsPerStatement) tail = statementFor(rows);
    SqliteStatement& update = rows == kRowsPerStatement ? full : tail;
    for (std::size_t i = 0; i < rows; ++i) {
      // Parameters count from 1, two to a row: row 0 binds 1 and 2, row 1 binds 3 and 4.
      update.Bind(static_cast<int>(2 * i + 1), changes[first + i].first);
      update.Bind(static_cast<int>(2 * i + 2), changes[first + i].second);
    }
    update.Run();
  }
  // The current record shows the stored values again.
  if (IsOnLiveRecord()) SetBookmark(GetBookmark());
  return 1;
}

int CJunctionDataSet::RemapGroupIDs(const std::vector<std::int32_t>& oldIds,
                                    const std::vector<std::int32_t>& newIds) {
  if (IsEmptySet()) return 0;
  std::unordered_map<std::int32_t, std::int32_t> remap;
  // Ids beyond the end of the shorter list have no partner and are ignored.
  const std::size_t pairs = std::min(oldIds.size(), newIds.size());
  for (std::size_t i = 0; i < pairs; ++i) remap.emplace(oldIds[i], newIds[i]);  // first wins
  // Looking up the stored id once per record lets ids be exchanged: with 1 to 2 and 2 to 1 in the
  // map, a junction of group 1 ends in group 2 and is not sent back.
  EditEach([&] {
    auto it = remap.find(m_nGroupID);
    if (it == remap.end() || it->second == m_nGroupID) return false;
    m_nGroupID = it->second;
    return true;
  });
  return 1;
}

int CJunctionDataSet::GetNumbersAndGroups(std::vector<std::int32_t>& numbers,
                                          std::vector<std::int32_t>& groupIds) {
  // On 0 both lists keep their former contents, since they are cleared only once the pass begins.
  if (!IsOpen() || IsEmptySet()) return 0;
  // The columns listed here are the ones the callback uses; keep the two in step.
  WithReadColumns({column::kJunctionNumber, column::kGroupID}, [&] {
    ForEachInNumberOrder(
        [&] {
          numbers.clear();
          groupIds.clear();
        },
        [&] {
          numbers.push_back(m_nJunctionNumber);
          groupIds.push_back(m_nGroupID);
          return true;
        });
  });
  return 1;
}

int CJunctionDataSet::LoadJunctions(JunctionMap& junctions) {
  // Has to name each column that LoadedJunction and CopyLocation copy, so a field added there
  // needs its column here.
  static const std::vector<std::string_view> kRead = {
      column::kJunctionNumber, column::kXCoord,           column::kYCoord,
      column::kZCoord,         column::kGroupID,          column::kRelativePressure,
      column::kJunctionFlag,   column::kBranchesAttached, column::kTemperature,
      column::kMethane,        column::kInAtmosphere,     column::kVisible};
  // The map is not cleared first: an entry with the same number is replaced, others stay.
  ForEachRecordReading(kRead, [&] { junctions[m_nJunctionNumber] = LoadedJunction(); });
  return 1;
}

CJunction CJunctionDataSet::LoadedJunction() const {
  CJunction junction;
  CopyLocation(junction);
  junction.m_dTemperature = m_dTemperature;
  junction.m_dMethane = m_dMethane;
  junction.m_nInAtmosphere = m_bInAtmosphere ? 1 : 0;
  junction.m_nVisible = m_bVisible ? 1 : 0;
  return junction;
}

int CJunctionDataSet::LoadJunction(std::int32_t number, CJunction& junction) {
  if (!FindJunction(number)) return 0;
  junction = LoadedJunction();
  return 1;
}

// Copies the location part alone, so temperature, methane, atmosphere and visibility keep the
// caller's values, whereas LoadJunction replaces the whole record.
int CJunctionDataSet::FillJunction(std::int32_t number, CJunction& junction) {
  if (!FindJunction(number)) return 0;
  CopyLocation(junction);
  return 1;
}

// Coordinates are copied even when unknown; the flag byte copied with them tells which ones count.
void CJunctionDataSet::CopyLocation(CJunction& junction) const {
  junction.m_nJunctionNumber = m_nJunctionNumber;
  junction.m_dXCoord = m_dXCoord;
  junction.m_dYCoord = m_dYCoord;
  junction.m_dZCoord = m_dZCoord;
  junction.m_nGroupID = m_nGroupID;
  junction.m_dRelativePressure = m_dRelativePressure;
  junction.m_byJunctionFlag = m_byJunctionFlag;
  junction.m_nBranchesAttached = m_nBranchesAttached;
}

}  // namespace galv
