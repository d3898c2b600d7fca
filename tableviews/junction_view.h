#pragma once
// The junction table: one row per junction of [JunctionData], always in ascending junction
// number, with its coordinates, the number of branches attached, the relative pressure of the
// last run and the fire values. The user types coordinates and fire values, appends junctions
// (each lands in its sorted place), deletes a junction no branch uses, finds a junction by number
// and opens the group editor. The row headers show each junction's stored [Row].
//
// A junction that still ends a branch cannot be deleted: the delete commands are disabled for
// it and the Delete key does nothing on its row.
//
// Cases: tests/tableviews/junction_view_test.cpp.
#include <cstdint>
#include <string>

#include "gridkit/edit_table_view.h"
#include "document/document_strings.h"

namespace galv {

class CJunctionDataSet;

class CJunctionView : public CEditTableView {
 public:
  static constexpr const char* kViewName = "JunctionView";

  explicit CJunctionView(ModelDocument& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "JDVZoom"; }
  unsigned GetCaptionStringId() const override;
  unsigned GetEditActionId() const override { return IDS_UNDO_EDIT_JUNCTION; }

  void OnInitialUpdate() override;

  // ==== The table's parts =====================================================================
  bool BuildColumnList() override;
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool GetRowHeaderStyle(int row, GridCellStyle& style) override;
  bool LoadRecordIDs() override;
  bool ReloadRecordIDs() override;
  bool ApplyAction(const CKTRAction& action) override;
  // Every column shown again.
  void ShowAllColumns() override { ShowEveryColumn(); }
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;
  bool StoreCellValue(int row, const std::string& name, const std::string& text) override;
  std::int32_t CreateRecord() override;
  bool DeleteRecords(int firstRow, int lastRow) override;
  void OnAppendRow() override;
  void OnDeleteRows() override;
  bool ProcessKeys(GridKey key, unsigned modifiers) override;

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  // The rule of the delete commands: one row (selected, or the current cell's) whose junction
  // ends no branch.
  bool CanDeleteJunction() const;
  void OnFindJunction();

 protected:
  bool FetchRecordsets() override;

 private:
  std::int32_t JunctionOfRow(int row) const;
  // The rows in ascending junction number.
  void SortRowsByNumber();
  // Whether any branch starts or ends at the junction.
  bool HasBranches(std::int32_t junction) const;

  CJunctionDataSet* set_ = nullptr;
};

}  // namespace galv
