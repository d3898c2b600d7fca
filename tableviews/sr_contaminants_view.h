#pragma once
// The fire contaminants table: one row per contaminant or fire source of the fire run
// ([Sorvanta Contaminants]) in the sources' row order, headed by the source's branch, each column
// by its caption. The source's values are typed into their cells (each one undoable change, in
// the model's units) or edited whole in the source's dialog; its junctions and description are
// shown only, in grey (the dialog changes them); its record's number shows in a cell that stores
// nothing typed into it. Sources are added (the junctions asked first) and deleted here. The
// whole table is grey while the model has changed since the last simulation. Its window's caption
// is the view's string, then the document's title.
//
// Cases: tests/tableviews/sr_contaminants_view_test.cpp.
#include <cstdint>
#include <string>

#include "gridkit/edit_table_view.h"

namespace galv {

class CSRContaminantsDataSet;

class CSRContaminantsView : public CEditTableView {
 public:
  static constexpr const char* kViewName = "SRContaminantsView";

  explicit CSRContaminantsView(ModelDocument& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "SCVZoom"; }
  unsigned GetCaptionStringId() const override;
  std::string GetCaption() const override;
  unsigned GetEditActionId() const override;

  void OnInitialUpdate() override;

  bool BuildColumnList() override;
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  // The row header: the source's branch (BranchID).
  bool GetRowHeaderStyle(int row, GridCellStyle& style) override;
  bool LoadRecordIDs() override;
  bool ReloadRecordIDs() override;
  bool ApplyAction(const CKTRAction& action) override;
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;
  bool StoreCellValue(int row, const std::string& name, const std::string& text) override;
  // A source on the branch between the junctions the user names: its id, or -1 when none was
  // made (cancelled, no such branch, or the branch's source is shown already).
  std::int32_t CreateRecord() override;
  bool DeleteRecords(int firstRow, int lastRow) override;
  // The source of the one selected row in its dialog; its row redraws after OK.
  void OnEditSource();

  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;

 protected:
  bool FetchRecordsets() override;

 private:
  CSRContaminantsDataSet* set_ = nullptr;
};

}  // namespace galv
