#pragma once
// The model's one-row information table ([ModelInfo]): title and comments, unit system, the
// economic and physical constants of the calculations, the stamp of the last simulation run and
// the change-status bits. Every operation works on that row as the current record and never
// searches; on a damaged model without the row, writers change nothing and answer 0 and readers
// answer the defaults.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "modeldb/field_value_lists.h"
#include "modeldb/model_info_fields.h"
#include "modeldb/model_recordset.h"
#include "modeldb/model_status.h"

namespace galv {

class CModelInfoSet : public CModelRecordset {
 public:
  // The air density of each unit system (kg/m³, lb/ft³) and the default reference junction.
  static constexpr double kMetricAirDensity = 1.2;
  static constexpr double kImperialAirDensity = 0.075;
  static constexpr std::int32_t kDefaultReferenceJunction = 1;

  explicit CModelInfoSet(CDaoDatabase* pDatabase);

  int GetUnits() const { return m_byUnits; }
  double GetCostOfPower() const { return m_dCostOfPower; }
  double GetAvgFanEfficiency() const { return m_dAvgFanEfficiency; }
  double GetAvgAirDensity() const { return m_dAvgAirDensity; }
  std::int32_t GetReferenceJunction() const { return m_nReferenceJunction; }
  std::uint8_t GetModified() const { return m_byModified; }
  int IsModifiedMask2() const { return (m_byModified >> 1) & 1; }
  int IsModifiedMask4() const { return (m_byModified >> 2) & 1; }
  std::string GetComments() const { return m_strComments; }

  // Switches the unit system without converting: the density is replaced by the system's
  // default (1.2 metric, 0.075 imperial). False (nothing written) when the low byte of units is
  // the stored value.
  bool SetUnits(int units);
  // Switches the unit system of a model whose values are converted with it: only [Units]
  // changes; the density keeps its number until ConvertUnits converts it. False (nothing
  // written) when the low byte of units is the stored value.
  bool SwitchUnits(int units);
  // Stores the change-status byte when it differs.
  void SetModified(std::uint8_t status);
  int SetNumberOfIterations(std::int32_t iterations);
  // Stamps the local date ("%x") and time ("%X") of the given calendar time, in the C locale's
  // forms; a time that cannot be converted stores empty texts.
  int StampExecution(std::time_t time);

  // Converts the density: to metric x 16.0185 rounded to 2 places, to imperial / 16.0185
  // rounded to 3, then kept within 0.01 to 2 (each correction counts). A direction other than 0
  // or 1 answers 0 and changes nothing.
  int ConvertUnits(int direction, int* clampCounter) override;

  // Stores what the user changed in the model-information view, logging each change as
  // ("[Title]", old, new) ... when a log is given. numbersChanged := 1 when a number the
  // calculations use changed. A changed unit value is stored but not logged (converting a model
  // is the unit conversion command's business). Answers whether anything changed.
  bool StoreEdits(const ModelInfoFields& view, int& numbersChanged, FieldValueLists* log);
  bool SetCommentsLogged(std::string_view text, FieldValueLists* log);
  // Undo (useOldValues) or redo of a logged change; numbersChanged as StoreEdits.
  bool ApplyUndoElement(int& numbersChanged, const FieldValueLists& element, bool useOldValues);
  // The legacy text importer's record: names without brackets, values up to the shorter list;
  // both status bits are set. Answers 1.
  int ReadAll(const std::vector<std::string>& names, const std::vector<std::string>& values);
  // Fills the view's fields (the record counts are the document's).
  int GetSummary(ModelInfoFields& view) const;

  std::string m_strTitle;
  double m_dAvgFanEfficiency = 65.0;
  double m_dCostOfPower = 0.04;
  double m_dAvgAirDensity = kImperialAirDensity;
  std::int32_t m_nReferenceJunction = kDefaultReferenceJunction;
  std::uint8_t m_byUnits = 0;
  std::string m_strExecuteDate;
  std::string m_strExecuteTime;
  std::uint8_t m_byModified = 0;
  std::int32_t m_nNumberOfIterations = 0;
  std::string m_strComments;

 private:
  // Makes the row current; false when the table has none.
  bool OnRow();
};

}  // namespace galv
