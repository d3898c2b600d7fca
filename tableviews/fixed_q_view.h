#pragma once
// The fixed-quantity table: one row per fixed quantity of [FixedQData], an airflow forced on a
// branch and kept by a regulator or a booster. The user adds one through the dialogs (the
// branch, then the fixed quantity), types the quantity and the description, opens the dialog of
// the selected row and deletes rows; the regulator or booster values of the last run are shown
// read-only, only those that apply to the row's kind.
//
// "FixedQ ID" and "Operating Cost" are shown read-only: the key is never changed through a cell,
// and the cost is a result of the run.
//
// Cases: tests/tableviews/fixed_q_view_test.cpp.
#include <cstdint>
#include <string>

#include "gridkit/edit_table_view.h"
#include "document/document_strings.h"

namespace galv {

class CFixedQDataSet;

class CFixedQView : public CEditTableView {
 public:
  static constexpr const char* kViewName = "FixedQView";

  explicit CFixedQView(ModelDocument& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "FQVZoom"; }
  unsigned GetCaptionStringId() const override;
  unsigned GetEditActionId() const override { return IDS_UNDO_EDIT_FIXEDQ; }

  void OnInitialUpdate() override;

  // ==== The table's parts =====================================================================
  bool BuildColumnList() override;
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool LoadRecordIDs() override;
  bool ReloadRecordIDs() override;
  bool ApplyAction(const CKTRAction& action) override;
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;
  bool StoreCellValue(int row, const std::string& name, const std::string& text) override;
  std::int32_t CreateRecord() override;
  bool DeleteRecords(int firstRow, int lastRow) override;

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  // The fixed-quantity dialog of the selected row.
  void OnEditFixedQ();

 protected:
  bool FetchRecordsets() override;

 private:
  CFixedQDataSet* set_ = nullptr;
};

}  // namespace galv
