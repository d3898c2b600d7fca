#pragma once
// The colour ranges table ([ColorRanges]): the colour coding the schematic and 3-D views use
// for branch values. Every colour-coded parameter ("Quantity", "Velocity", ...) has six rows,
// written one after the other with consecutive ids: an upper bound ([Max Value], in the
// parameter's display unit) and a colour index each.
//
// The parameter's name enters a filter only as a bound text, never as SQL text. Tests:
// tests/modeldb/color_ranges_set_test.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "modeldb/model_recordset.h"

namespace galv {

// The number of ranges of a parameter.
inline constexpr int kColorRangeCount = 6;

class CColorRangesSet : public CModelRecordset {
 public:
  explicit CColorRangesSet(CDaoDatabase* pDatabase);

  // Copies the bounds and colours of the parameter's rows in ascending bound order, as many as
  // the shorter of the two spans holds or the rows give. False (nothing copied) when the
  // parameter has no rows or the set cannot be requeried. The parameter's filter stays set.
  bool GetRanges(std::string_view name, std::span<double> maxima, std::span<std::uint8_t> colours);
  // Writes bounds and colours into the parameter's rows, in their ascending bound order, as
  // many as the spans and the rows give. False when the set cannot be requeried.
  bool SetRanges(std::string_view name, std::span<const double> maxima,
                 std::span<const std::uint8_t> colours);
  // Appends the six rows of a parameter after the highest id; bounds beyond those given are 0.
  // False (nothing written) when the set cannot be requeried, the table is empty, or the ids
  // would pass 255 (the id column holds a byte).
  bool AddParameter(std::string_view name, std::span<const double> maxima);
  // Appends the six rows of a parameter with ids nextId, nextId + 1, ... (nextId moves on).
  bool AddParameterRows(std::string_view name, std::span<const double> maxima,
                        std::uint8_t& nextId);
  // The parameters of a new model, ids 1 to 84. True.
  bool WriteDefaultRanges();
  // Temperatures ("Avg Temp", "Temp at End") between °F and °C and "Headloss" between inches
  // and metres of water; every other parameter keeps its numbers. Nothing is clamped.
  int ConvertUnits(int direction, int* clampCounter) override;

  // ==== The record (exchange order) ============================================================
  std::uint8_t m_byColorRangeID = 0;
  std::uint8_t m_byRow = 0;
  std::string m_strParameterName;
  double m_dMaxValue = 0.0;
  std::uint8_t m_byColor = 0;

 private:
  // Filters the set to the parameter's rows in ascending bound order and requeries; false when
  // it cannot be requeried.
  bool SelectParameter(std::string_view name);
  // The whole table in id order; false when it cannot be requeried.
  bool SelectAll();
};

}  // namespace galv
