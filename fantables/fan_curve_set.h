#pragma once
// The fan-curve headers ([FanCurveData]): one row per curve with its name, setting and comments,
// the name of its point table, its display order and the air densities and supply frequencies
// at which it was measured, is to work, and to which its stored points correspond. The same
// table lives in model files (fans link to a curve by [FanCurveID]) and in fan-curve files.
//
// To find a curve is to make its row current (a key look-up); an operation whose find fails
// changes nothing and answers false (or an empty text). Creating and dropping point tables is
// the caller's part.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fantables/fan_curve_dialog_data.h"
#include "modeldb/model_recordset.h"

namespace galv {

class CFanCurveSet : public CModelRecordset {
 public:
  // The default densities of the unit systems (kg/m³, lb/ft³) and the default frequency (Hz).
  static constexpr double kMetricDensity = 1.2;
  static constexpr double kImperialDensity = 0.075;
  static constexpr std::int32_t kDefaultFrequency = 60;
  // FillDensityDefaults flags: the original and actual values, the saved values.
  static constexpr unsigned kDensityDefaultsMeasured = 1;
  static constexpr unsigned kDensityDefaultsSaved = 2;

  explicit CFanCurveSet(CDaoDatabase* pDatabase);

  bool FindCurve(std::int32_t curveId) { return FindByKey(curveId); }

  // ---- order ---------------------------------------------------------------------------------
  // The curve ids in display order, renumbering [Row] 1..n on the way. 1; 0 when the set
  // cannot be requeried.
  int GetCurveIDs(std::vector<std::int32_t>& ids) { return RenumberRows(ids); }
  // The curve ids as the table holds them now, [Row] left as it is (for a pass over every curve
  // that must not change their order).
  std::vector<std::int32_t> CurveIDs();
  // [Row] := the position of each curve's id in ids. 0 for an empty list or table.
  int SetRowOrder(const std::vector<std::int32_t>& ids) { return ReorderRows(ids); }
  // True when the row changed.
  bool SetRow(std::int32_t curveId, std::int32_t row) { return SetMember(curveId, m_nRow, row); }

  // ---- adding and deleting -------------------------------------------------------------------
  // Appends a curve header ([Row] -1) naming its point table "FanCurvePointTable<id>"; the name
  // is returned through tableName. Answers the new id.
  std::int32_t AddCurve(std::string& tableName);
  std::int32_t AddNamedCurve(std::string& tableName, const std::string& comments,
                             const std::string& setting, const std::string& name);
  // As AddCurve, with the header columns a field list names (the lists DeleteCurveLogged
  // writes: every header column, so that undo brings the whole header back).
  std::int32_t AddCurveFromFieldList(std::string& tableName, const std::vector<std::string>& names,
                                     const std::vector<std::string>& values);
  bool DeleteCurve(std::int32_t curveId);
  // Appends every header column (exact texts) to the element's names and old values, then
  // deletes the row.
  bool DeleteCurveLogged(std::int32_t curveId, FieldValueLists& element);

  // ---- reading -------------------------------------------------------------------------------
  // The curves whose header names the point table of another curve of the set (each curve's own
  // is "FanCurvePointTable<id>"), with the name: a damaged or crafted file.
  std::vector<std::pair<std::int32_t, std::string>> CurvesNamingOtherTables();
  // The curve's point-table name; empty when there is no such curve.
  std::string GetPointTableName(std::int32_t curveId);
  // Whether a curve other than curveId names that table (names compared as the engine compares
  // them); the current record may move.
  bool IsNamedByAnotherCurve(std::int32_t curveId, std::string_view table);
  bool GetCurveNames(std::int32_t curveId, std::string& name, std::string& setting,
                     std::string& comments);
  bool GetCurveHeader(std::int32_t curveId, std::string& name, std::string& setting,
                      std::string& comments, double& originalDensity,
                      std::int32_t& originalFrequency, double& actualDensity,
                      std::int32_t& actualFrequency);
  // Copies the header into the editor's fields.
  bool LoadHeaderIntoDlg(std::int32_t curveId, FanCurveDialogData& dialog);
  // Grid cells (GetCellValue of the base): "FanCurveID", "Fan Name", "Fan Setting",
  // "Comments", "FanCurvePointTableName", "Row", "Air Density" (the original density),
  // "Frequency" (the original frequency).

  // ---- editing -------------------------------------------------------------------------------
  // Takes the editor's header fields where they differ; true when anything changed.
  bool UpdateHeader(std::int32_t curveId, const FanCurveDialogData& dialog);
  // The same, logging each change as (column, old, new) in this order: Comments, Name, Setting,
  // Original Air Density, Original Frequency, Actual Air Density, Actual Frequency, Saved Air
  // Density, Saved Frequency.
  bool UpdateHeaderLogged(std::int32_t curveId, const FanCurveDialogData& dialog,
                          FieldValueLists& element);
  // Undo (useOldValues) or redo of a logged header change: the logged comments, setting, name,
  // original and actual densities and frequencies; the saved density and frequency, and any
  // other name, are passed over. True when a column was set.
  using CModelRecordset::UpdateFromFieldList;
  bool UpdateFromFieldList(std::int32_t curveId, const FieldValueLists& element, bool useOldValues);
  // "Fan Name", "Fan Setting", "Comments", "Original Density", "Actual Density" (number);
  // another name: false.
  bool SetCurveField(std::string_view column, std::int32_t curveId, std::string_view text);

  // ---- upgrade and conversion ----------------------------------------------------------------
  // After an upgrade added the columns: flag 1 sets the original and actual densities (1.2
  // metric, 0.075 imperial, by units) and frequencies (60); flag 2 the saved ones. True; false
  // when the set cannot be requeried.
  bool FillDensityDefaults(int units, unsigned flags);
  // The densities x 16.0185 to metric (direction 1), / 16.0185 to imperial (0), 3 places: the
  // original and actual densities; the saved density and the frequencies are left as they are.
  // 1; 0 on an empty table; -1 for another direction.
  int ConvertDensityUnits(int direction, int* clampCounter = nullptr) {
    return ConvertUnits(direction, clampCounter);
  }

  // Bound members, in table order.
  std::int32_t m_nFanCurveID = -1;
  std::string m_strName;
  std::string m_strSetting;
  std::string m_strComments;
  std::string m_strFanCurvePointTableName;
  std::int32_t m_nRow = -1;
  double m_dOriginalAirDensity = kImperialDensity;
  double m_dActualAirDensity = kImperialDensity;
  std::int32_t m_nOriginalFrequency = kDefaultFrequency;
  std::int32_t m_nActualFrequency = kDefaultFrequency;
  double m_dSavedAirDensity = kImperialDensity;
  std::int32_t m_nSavedFrequency = kDefaultFrequency;

 private:
  // Names the current record's point table after its id (record in Edit).
  void NamePointTable(std::string& tableName);
  bool StoreHeader(const FanCurveDialogData& dialog, FieldValueLists* element);
};

}  // namespace galv
