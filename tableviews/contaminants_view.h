#pragma once
// The contaminants table: one row per branch of [Contaminants], in the branch table's order. The
// user types a gas emission into a branch, as a rate or as a concentration (the other follows
// from the branch's airflow), runs the contaminant calculation and reads the gas flow and
// concentration of every branch. While the model has changed since the last run the text is
// grey, the emission cells cannot be typed into (the airflow they follow from is out of date)
// and the calculation is off. Rows are neither added nor deleted here: they follow the branches
// at each run. Find Branch and Go to Branch move to a branch's row.
//
// Cases: tests/tableviews/result_tables_test.cpp.
#include <string>

#include "gridkit/edit_table_view.h"
#include "document/document_strings.h"

namespace galv {

class CContaminantsDataSet;

class CContaminantsView : public CEditTableView {
 public:
  static constexpr const char* kViewName = "ContaminantsView";

  explicit CContaminantsView(ModelDocument& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "CDVZoom"; }
  unsigned GetCaptionStringId() const override;
  unsigned GetEditActionId() const override { return IDS_UNDO_CONTAMINANT; }

  void OnInitialUpdate() override;

  bool BuildColumnList() override;
  std::string GetColumnCaption(const std::string& name, bool withUnits) override;
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool LoadRecordIDs() override;
  bool ReloadRecordIDs() override;
  bool SetDefaultColumnWidths() override;
  bool ApplyAction(const CKTRAction& action) override;
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;
  bool StoreCellValue(int row, const std::string& name, const std::string& text) override;

  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  void OnCalculateContaminants();

 protected:
  bool FetchRecordsets() override;

 private:
  CContaminantsDataSet* set_ = nullptr;
};

}  // namespace galv
