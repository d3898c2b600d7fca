#pragma once
// One fan curve's point table: its points (quantity, pressure, efficiency, description), always
// read in ascending quantity. The same tables live in model files and in fan-curve files; the
// curve's header row names its table. A point set lives for one use: constructed on the
// database, given its table name, opened (OpenFanCurvePointSet), used, dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "fantables/fan_curve_dialog_data.h"
#include "modeldb/model_recordset.h"
#include "network/fan_record.h"

namespace galv {

class CFanCurvePointTableSet : public CModelRecordset {
 public:
  // The upgrade step that added [Efficiency], and the efficiency it gives existing points.
  static constexpr unsigned kUpgradeEfficiency = 1;
  static constexpr double kDefaultEfficiency = 65.0;

  explicit CFanCurvePointTableSet(CDaoDatabase* pDatabase);

  // The table opened: "[name]" of a name of the form new curves' tables have; any other name
  // opens nothing (the name never reaches SQL).
  std::string GetDefaultSQL() override;

  // ---- loading into fan records --------------------------------------------------------------
  // The fan's curve for the solver: point i (in quantity order) gets the fans in series times
  // the pressure, the fans in parallel times the quantity, and the efficiency. True.
  bool LoadCombinedCurve(CFan& fan);
  // The points as they are stored, description included. True.
  bool LoadIntoFan(CFan& fan);

  // ---- conversion and upgrade ----------------------------------------------------------------
  // Target 1 (metric): pressure x 0.249089 (3 places), quantity x 0.472 (2 places); target 0
  // (imperial): divided back, pressure kept at most 100 and quantity at most 10000, each
  // correction added to *clampCounter, which is not reset. An empty table answers 1; another
  // target 0, nothing changed.
  int ConvertUnits(int direction, int* clampCounter) override;
  // [Efficiency] := 65 on every point (after an upgrade added the column): 1, or 0 when the set
  // cannot be requeried.
  int SetDefaultEfficiency() { return SetDefaultsForNewFields(kUpgradeEfficiency); }

  // ---- the editor's point grid and texts -----------------------------------------------------
  // Writes point r into grid row r (the grid grows to hold them): quantity (2 places), pressure
  // (3), efficiency (0), the input power ("%.0f": kW from m³/s and kPa, hp from kcfm and in.
  // water gauge, by m_nUnits; 0 for a point without efficiency) and the description. An empty
  // table leaves the grid as it was. True.
  bool FillGrid(FanCurvePointGrid& grid);
  // Replaces every point by the grid rows whose quantity and pressure are both given (an empty
  // efficiency reads 0). True. Refused, with every point kept, when a number is infinite or NaN
  // (3349) or two rows give the same quantity (3001 with message 815): the solver's slope between
  // two points divides by the difference of their quantities.
  bool StoreFromGrid(const FanCurvePointGrid& grid);
  // Empties the lists, then appends per point its pressure (3 places), quantity (2), efficiency
  // (0) and description. True.
  bool GetPointStrings(std::vector<std::string>& pressures, std::vector<std::string>& quantities,
                       std::vector<std::string>& efficiencies,
                       std::vector<std::string>& descriptions);

  // ---- rows ----------------------------------------------------------------------------------
  // Replaces every point by the fan record's points; answers the last new [FanPointID] (0 for a
  // fan without points).
  std::int32_t ReplaceWithFanPoints(const CFan& fan);
  // Appends one point (the efficiency at the table's default of 65) and answers its key.
  std::int32_t AddPoint(double pressure, double quantity, const std::string& description);
  std::int32_t AddPoint(double pressure, double quantity, double efficiency,
                        const std::string& description);
  // Appends one point from "Pressure", "Quantity", "Efficiency" and "Description" pairs (up to
  // the shorter list; other names ignored) and answers its key.
  std::int32_t AddPointFromFieldList(const std::vector<std::string>& names,
                                     const std::vector<std::string>& values);

  // Not bound: the table's name (set before opening), the unit system FillGrid uses (1 metric,
  // 0 imperial) and the input power FillGrid computed last.
  std::string m_strTableName;
  int m_nUnits = 0;
  double m_dInputPower = 0.0;

  // Bound members, in table order.
  std::int32_t m_nFanPointID = 0;
  double m_dPressure = 0.0;
  double m_dQuantity = 0.0;
  std::string m_strDescription;
  double m_dEfficiency = kDefaultEfficiency;

 private:
  // Deletes every point.
  void DeleteAllPoints();
  // Walks the points in quantity order (rows added since the open included).
  template <class Visit>
  void ForEachPoint(Visit&& visit);
};

}  // namespace galv
