#pragma once
// The fan table: one row per fan of [FanData], placed in a branch. The user adds a fan through
// the dialogs (the branch by its junctions, then the fan's data), types the pressure, motor
// power, counts, status and description in place, opens the fan dialogs and the curve editor of
// the selected fan, deletes a fan and reverses the branches whose last flow was negative.
//
// The table is not printed as a grid: it prints the fan report (fan_report.h), one block per
// fan; with whole rows selected the print dialog offers to print only their fans.
//
// While the fire feature is on, the fan pressure, the curve and the counts are the fire run's
// business and their columns are left out.
//
// Cases: tests/tableviews/fan_input_view_test.cpp.
#include <cstdint>
#include <string>

#include "gridkit/edit_table_view.h"
#include "document/document_strings.h"

namespace galv {

class CFanInputDataSet;

class CFanInputView : public CEditTableView {
 public:
  static constexpr const char* kViewName = "FanInputView";

  explicit CFanInputView(ModelDocument& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "FIVZoom"; }
  unsigned GetCaptionStringId() const override;
  unsigned GetEditActionId() const override { return IDS_UNDO_EDIT_FAN; }

  void OnInitialUpdate() override;

  // ==== The table's parts =====================================================================
  bool BuildColumnList() override;
  // The headers' widths, and room for a description of a few words.
  bool SetDefaultColumnWidths() override;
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

  // ==== The fan report ========================================================================
  // Whether whole rows are selected: the print dialog then offers the Selection range and has
  // it chosen.
  bool OffersPrintSelection();
  // The rows a print or preview takes (0-based, first..last; last < first for none): the
  // selected whole rows when selectionChosen and whole rows are selected, else every row.
  void GetPrintRows(bool selectionChosen, int& first, int& last);

 protected:
  bool FetchRecordsets() override;

 private:
  CFanInputDataSet* set_ = nullptr;
};

}  // namespace galv
