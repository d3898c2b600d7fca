#pragma once
// A plain editable table over the junction table for the tests of the grid framework: every
// junction column, values from the junction recordset, edits, new, inserted and deleted
// junctions as undoable changes of the document, its layout and settings under its own names.
// (The program's junction view has rules of its own; this one has only the framework's.)
#include <cstdint>
#include <string>
#include <vector>

#include "gridkit/edit_table_view.h"

namespace galv {
class CJunctionDataSet;
}

namespace galv::test {

class JunctionTestView : public CEditTableView {
 public:
  explicit JunctionTestView(CGalvwinDoc& doc);

  static constexpr const char* kViewName = "TestJunctionView";
  static constexpr const char* kZoomItem = "TestZoom";
  static constexpr const char* kFrozenItem = "TestFrozen";

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return kZoomItem; }
  std::string GetFrozenItemName() const override { return kFrozenItem; }

  bool BuildColumnList() override;
  // Room for the longest caption line.
  bool SetDefaultColumnWidths() override;
  std::string GetColumnCaption(const std::string& name, bool withUnits) override;
  int GetColumnPrecision(const std::string& name) override;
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
  bool InsertRecords(int row, int count, std::vector<std::int32_t>& newIDs) override;

  // How often each part ran (the tests count the work a batch causes).
  int loads = 0;
  int stores = 0;
  int cellsAsked = 0;
  int lowestRowAsked = 0;
  int highestRowAsked = 0;
  void ForgetCellsAsked() { cellsAsked = lowestRowAsked = highestRowAsked = 0; }

 protected:
  void FetchRecordsets() override;

 private:
  // A new junction logged into the open undo action; its number, or -1.
  std::int32_t AddJunction();

  CJunctionDataSet* set_ = nullptr;
};

}  // namespace galv::test
