/*
 * Reads and writes the points of one fan curve and carries them between its table, a fan, the
 * editor's text grid and lists of strings. Values pass through the set's member fields: a record
 * walk loads them before each callback, and the adding methods set them inside AddRecord.
 * m_strTableName must be set before the SQL is built, since it selects the curve's table.
 * Replacing the points deletes the old ones first and then adds the new.
 */
#include "fantables/fan_curve_point_table_set.h"

#include <algorithm>
#include <limits>

#include "fantables/fan_curve_point_tables.h"
#include "fantables/fan_curve_strings.h"
#include "fantables/fan_curve_units.h"
#include "fantables/fan_laws.h"
#include "modeldb/checked_numbers.h"
#include "platform/dao/dao_exception.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

using namespace fan_units;

// A limit on the imperial value only.
UnitLimit ImperialCeiling(double high) {
  // The two infinities never bind, so only the imperial ceiling can limit a value.
  return UnitLimit{-std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::infinity(), high};
}

}  // namespace

// The sort on Quantity is what gives ForEachPoint its order.
CFanCurvePointTableSet::CFanCurvePointTableSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "FanCurvePointTable", "[Quantity]") {
  Column("FanPointID", m_nFanPointID).Flags(kColumnKey);
  Column("Pressure", m_dPressure)
      .Units(UnitRule::Factor(kPressureFactor, 3, 3))
      .Limit(ImperialCeiling(kMaxImperialPressure));
  Column("Quantity", m_dQuantity)
      .Units(UnitRule::Factor(kQuantityFactor, 2, 2))
      .Limit(ImperialCeiling(kMaxImperialQuantity));
  Column("Description", m_strDescription);
  Column("Efficiency", m_dEfficiency).Upgrade(kUpgradeEfficiency, kDefaultEfficiency);
}

// The name becomes part of the SQL text, so it is checked before it is put in brackets.
std::string CFanCurvePointTableSet::GetDefaultSQL() {
  if (!IsUsablePointTableName(m_strTableName)) return std::string();
  return "[" + m_strTableName + "]";
}

// The callback takes no arguments: it reads the current point from the member fields. An empty set
// or a failed rescan means no calls at all.
template <class Visit>
void CFanCurvePointTableSet::ForEachPoint(Visit&& visit) {
  // A requery puts points added since the open into quantity order.
  if (IsEmptySet() || !Rescan()) return;
  ForEachRecord(visit);
}

// Builds the curve of the whole fan group: fans in series add pressure, fans in parallel add
// quantity. With 2 in series and 3 in parallel, a point of pressure 1.5 and quantity 100 becomes
// 3.0 and 300. The efficiency is unchanged and the description is not copied. An empty table
// leaves the fan without points, unlike LoadIntoFan.
bool CFanCurvePointTableSet::LoadCombinedCurve(CFan& fan) {
  fan.m_points.clear();
  ForEachPoint([&] {
    CFanCurvePoint& point = fan.m_points.emplace_back();
    point.m_dPressure = fan.m_nFansInSeries * m_dPressure;
    point.m_dQuantity = fan.m_nFansInParallel * m_dQuantity;
    point.m_dEfficiency = m_dEfficiency;
  });
  return true;
}

// Copies the points of a single fan unscaled, with their descriptions.
bool CFanCurvePointTableSet::LoadIntoFan(CFan& fan) {
  // An empty table leaves the fan as it was.
  if (IsEmptySet()) return true;
  fan.m_points.clear();
  ForEachPoint([&] {
    CFanCurvePoint& point = fan.m_points.emplace_back();
    point.m_dPressure = m_dPressure;
    point.m_dQuantity = m_dQuantity;
    point.m_dEfficiency = m_dEfficiency;
    point.m_strText = m_strDescription;
  });
  return true;
}

// Answers 0 only for an unknown direction; an empty table counts as converted. The base class does
// the work from the factors and limits given to the columns in the constructor.
int CFanCurvePointTableSet::ConvertUnits(int direction, int* clampCounter) {
  if (direction != 0 && direction != 1) return 0;
  if (IsEmptySet()) return 1;
  CModelRecordset::ConvertUnits(direction, clampCounter);
  return 1;
}

// Overwrites rows from the top and adds more as needed, but never removes any: rows after the last
// point keep their old texts.
bool CFanCurvePointTableSet::FillGrid(FanCurvePointGrid& grid) {
  size_t r = 0;
  ForEachPoint([&] {
    if (grid.rows.size() <= r) grid.rows.resize(r + 1);
    FanCurvePointGrid::Row& row = grid.rows[r++];
    // The input power is no column of this set, so it is computed for each record in the set's
    // current units.
    m_dInputPower = FanInputPower(m_dQuantity, m_dPressure, m_dEfficiency, m_nUnits);
    // The texts are rounded: a quantity of 1234.567 becomes "1234.57" and an efficiency of 65.0
    // becomes "65".
    row[FanCurvePointGrid::kQuantity] = FormatFixed(m_dQuantity, 2);
    row[FanCurvePointGrid::kPressure] = FormatFixed(m_dPressure, 3);
    row[FanCurvePointGrid::kEfficiency] = FormatFixed(m_dEfficiency, 0);
    row[FanCurvePointGrid::kInputPower] = FormatFixed(m_dInputPower, 0);
    row[FanCurvePointGrid::kDescription] = m_strDescription;
  });
  return true;
}

bool CFanCurvePointTableSet::StoreFromGrid(const FanCurvePointGrid& grid) {
  struct Point {
    double pressure, quantity, efficiency;
    // Points into the caller's grid, which stays unchanged until the points are added.
    const std::string* description;
  };
  // Every row is read and checked before the first point is replaced.
  std::vector<Point> points;
  for (const FanCurvePointGrid::Row& row : grid.rows) {
    const std::string& quantity = row[FanCurvePointGrid::kQuantity];
    const std::string& pressure = row[FanCurvePointGrid::kPressure];
    // A stored point needs both values; a row with only one of them is left out.
    if (quantity.empty() || pressure.empty()) continue;
    points.push_back({ReadFiniteNumber(pressure), ReadFiniteNumber(quantity),
                      ReadFiniteNumber(row[FanCurvePointGrid::kEfficiency]),
                      &row[FanCurvePointGrid::kDescription]});
  }
  std::vector<double> quantities;
  for (const Point& point : points) quantities.push_back(point.quantity);
  // Sorting a copy brings equal quantities side by side, so comparing neighbours finds them, while
  // the points keep the grid's order. 300, 100, 300 becomes 100, 300, 300 and is refused. Numbers
  // are compared here, so "100" and "100.0" clash although IsDuplicateQuantity tells them apart.
  std::sort(quantities.begin(), quantities.end());
  if (std::adjacent_find(quantities.begin(), quantities.end()) != quantities.end())
    ThrowDaoErrorText(dao_error::kInvalidArgument, LoadResString(IDS_DUPLICATE_QUANTITY));
  // The duplicate check throws before this step, so a refused grid leaves the stored points in
  // place.
  DeleteAllPoints();
  for (const Point& point : points)
    AddPoint(point.pressure, point.quantity, point.efficiency, *point.description);
  return true;
}

// The four lists run in parallel: the same index in each belongs to the same point. The decimals
// match those of FillGrid.
bool CFanCurvePointTableSet::GetPointStrings(std::vector<std::string>& pressures,
                                             std::vector<std::string>& quantities,
                                             std::vector<std::string>& efficiencies,
                                             std::vector<std::string>& descriptions) {
  // An empty table leaves the lists as they were.
  if (IsEmptySet()) return true;
  pressures.clear();
  quantities.clear();
  efficiencies.clear();
  descriptions.clear();
  ForEachPoint([&] {
    pressures.push_back(FormatFixed(m_dPressure, 3));
    quantities.push_back(FormatFixed(m_dQuantity, 2));
    efficiencies.push_back(FormatFixed(m_dEfficiency, 0));
    descriptions.push_back(m_strDescription);
  });
  return true;
}

// Uses the plain record walk without a rescan, since the order does not matter when every point
// goes.
void CFanCurvePointTableSet::DeleteAllPoints() {
  ForEachRecord([&] { Delete(); });
}

// Answers the result of the last AddPoint, or 0 for a fan without points, whose table ends up
// empty.
std::int32_t CFanCurvePointTableSet::ReplaceWithFanPoints(const CFan& fan) {
  DeleteAllPoints();
  std::int32_t last = 0;
  for (const CFanCurvePoint& point : fan.m_points)
    last = AddPoint(point.m_dPressure, point.m_dQuantity, point.m_dEfficiency, point.m_strText);
  return last;
}

// Does not set the efficiency, which stays as AddRecord prepares it for a new record.
std::int32_t CFanCurvePointTableSet::AddPoint(double pressure, double quantity,
                                              const std::string& description) {
  return AddRecord([&] {
    m_dPressure = pressure;
    m_dQuantity = quantity;
    m_strDescription = description;
  });
}

std::int32_t CFanCurvePointTableSet::AddPoint(double pressure, double quantity, double efficiency,
                                              const std::string& description) {
  return AddRecord([&] {
    m_dPressure = pressure;
    m_dQuantity = quantity;
    m_dEfficiency = efficiency;
    m_strDescription = description;
  });
}

std::int32_t CFanCurvePointTableSet::AddPointFromFieldList(const std::vector<std::string>& names,
                                                           const std::vector<std::string>& values) {
  return AddFromFieldList(names, values);
}

}  // namespace galv
