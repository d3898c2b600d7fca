#pragma once
// The view of a fan-curve file: one grid row per curve in display order, with its name,
// setting, comments and the density and frequency at which it was measured. The user renames,
// describes, appends (the curve editor opens), edits, deletes and drags curves into a new order;
// every change goes to the document at once. The grid framework (CEditTableView) owns the grid,
// the columns and the row-to-curve list; this class answers its questions for the curve table.
// The window (fancurves/ui/fanfile_view_window.h) adds printing and sets the frame's caption.
//
// The density and frequency columns are shown only: they are the values the curve's points were
// measured at, which the curve editor keeps together with the points.
//
// Cases: tests/fancurves/fanfile_view_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "gridkit/edit_table_view.h"

namespace galv {

class CFanCurveSet;
class CFanfileDoc;

class CFanFileView : public CEditTableView {
 public:
  // The name the view's print settings are kept under.
  static constexpr const char* kViewName = "FanFileView";

  explicit CFanFileView(CFanfileDoc& doc);

  CFanfileDoc& GetFanDoc() const { return fanDoc_; }

  // A document made from a legacy archive loses its path first (its first save asks for a
  // name); then the grid is laid out and filled, and the frame's caption set.
  void OnInitialUpdate() override;

  // ==== The grid framework's questions ========================================================
  bool BuildColumnList() override;
  int GetHeaderLineCount() override { return 2; }
  std::string GetColumnCaption(const std::string& name, bool withUnits) override;
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  // The curves in display order (which renumbers their display rows).
  bool LoadRecordIDs() override;
  // The grid's order becomes the stored order.
  bool ReloadRecordIDs() override;
  bool SetDefaultColumnWidths() override;
  // The file keeps no column layout and no zoom of its view.
  bool SaveColumnLayout() override { return false; }
  bool LoadColumnLayout(std::vector<int>&) override { return false; }
  std::string GetViewName() const override { return kViewName; }

  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;
  bool StoreCellValue(int row, const std::string& name, const std::string& text) override;
  // The curve editor for a new curve: its id, or -1 when it was cancelled.
  std::int32_t CreateRecord() override;
  bool DeleteRecords(int firstRow, int lastRow) override;

  // The row commands and moves of the framework, after which the other views redraw.
  void OnAppendRow() override;
  void OnDeleteRows() override;
  void MoveRows(int from, int to, int dest) override;
  // The curve of the one selected row in the editor; its row and the other views redraw after
  // OK.
  void OnEditCurve();

  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;

  // The frame's caption: the document's title and the view's name.
  std::string GetFrameCaption() const;

 protected:
  // The frame shows the caption (the window's part).
  virtual void ShowFrameCaption(const std::string& caption) {}

  bool FetchRecordsets() override;
  void OnDatabaseClosing() override;
  void OnDatabaseReopened() override;
  // A plain redraw or any other hint: the curves are listed again.
  void OnRedraw() override;
  void OnOtherHint(long hint, CObject* hintObject) override;

 private:
  void ReloadCurves();
  void RedrawOtherViews();

  CFanfileDoc& fanDoc_;
  // The document's header set; null while the database is closed for a save.
  CFanCurveSet* curves_ = nullptr;
};

}  // namespace galv
