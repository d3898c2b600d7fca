#pragma once
// The column layouts of the table views ([ColumnData]): per view, the columns the user shows,
// their order and their widths, so that a layout travels with the model file. A view names
// itself by a fixed view name ("BranchInputView", "JunctionView", ...); its layout is the set of
// rows with that name, taken in [Order].
//
// Every operation first selects the view's rows (the name is bound, never SQL text) in [Order]
// and answers 0 without touching anything when the set cannot be requeried. Names and widths
// are parallel lists. Tests: tests/modeldb/column_data_set_test.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modeldb/model_recordset.h"

namespace galv {

class CColumnDataSet : public CModelRecordset {
 public:
  explicit CColumnDataSet(CDaoDatabase* pDatabase);

  // names and widths come in as every column the view offers with its default width, and go
  // out as the layout to show: the stored columns the view still offers, in their order and
  // widths, then the offered columns the layout does not know yet. 1 when the view has stored
  // rows; 0 when it has none (the lists unchanged).
  int LoadViewColumns(std::string_view view, std::vector<std::string>& names,
                      std::vector<int>& widths);
  // Stores the layout given, in display order: rows of columns no longer given are deleted.
  // 1.
  int SaveViewColumns(std::string_view view, const std::vector<std::string>& names,
                      const std::vector<int>& widths);
  // The stored rows in [Order]: names, orders and widths (empty lists when the view has none).
  // 1.
  int GetViewColumns(std::string_view view, std::vector<std::string>& names,
                     std::vector<int>& orders, std::vector<int>& widths);
  // Deletes the view's rows, then adds one row per name with the order and width at the same
  // index. 1.
  int ReplaceViewColumns(std::string_view view, const std::vector<std::string>& names,
                         const std::vector<int>& orders, const std::vector<int>& widths);
  // Within the view selected last: makes the row of that column current. (The base's look-up
  // of a column declaration by name stays reachable as CModelRecordset::FindColumn.)
  bool FindColumn(std::string_view name);

  // ==== The record (exchange order) ============================================================
  std::int32_t m_nColumnID = 0;
  std::string m_strViewName;
  std::string m_strColumnName;
  short m_nColumnWidth = 0;
  std::uint8_t m_byOrder = 0;

 private:
  bool SelectView(std::string_view view);
  void AddColumnRow(std::string_view view, std::string_view name, int width, int order);
};

}  // namespace galv
