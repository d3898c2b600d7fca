#pragma once
// The fan results table: the operating point, powers, cost and curve state of every fan after
// the last run ([FanResults]), read-only. While the model has changed since that run its text is
// grey; a new run reloads the rows and turns them black. From the selected row the user opens
// the fan's dialogs or its curve.
//
// Cases: tests/tableviews/result_tables_test.cpp.
#include <string>

#include "gridkit/edit_table_view.h"

namespace galv {

class CFanResultsSet;

class CFanResultsView : public CDisplayTableView {
 public:
  static constexpr const char* kViewName = "FanResultsView";

  explicit CFanResultsView(ModelDocument& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "FRVZoom"; }
  unsigned GetCaptionStringId() const override;

  void OnInitialUpdate() override;

  bool BuildColumnList() override;
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool LoadRecordIDs() override;
  bool ApplyAction(const CKTRAction& action) override;

  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  // The fan dialogs, and the curve of the selected row's fan.
  void OnEditFanData();
  void OnEditFanCurves();

 protected:
  bool FetchRecordsets() override;

 private:
  CFanResultsSet* set_ = nullptr;
};

}  // namespace galv
