#pragma once
// The virtual table under a grid window: every value, label and look is asked of the grid's
// model (a table view, or a dialog's grid) when the grid draws it; nothing is stored here but the style of the cell asked last
// (the grid asks a cell's look and its value one after the other).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/grid.h>

#include "gridkit/grid_model.h"

namespace galv::ui {

class GridTable : public wxGridTableBase {
 public:
  explicit GridTable(CGridModel& view) : view_(view) {}
  ~GridTable() override;

  int GetNumberRows() override { return view_.GetRowCount(); }
  int GetNumberCols() override { return view_.GetColCount(); }
  wxString GetValue(int row, int col) override;
  // A value the grid itself stores (the view's editors store through the view).
  void SetValue(int row, int col, const wxString& value) override;
  bool IsEmptyCell(int row, int col) override;
  wxString GetColLabelValue(int col) override;
  wxString GetRowLabelValue(int row) override;
  wxString GetCornerLabelValue() const override;
  bool CanHaveAttributes() override { return true; }
  wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;

  // Forgets the style kept: the view's cells may have changed.
  void Invalidate() { cachedRow_ = -1; }

 private:
  // The composed style of a cell (wx coordinates).
  const GridCellStyle& Style(int row, int col);

  // The editor of a choice list, made once per list (a grid draws many cells of one list);
  // typed: its text can be typed as well as chosen.
  wxGridCellEditor* ChoiceEditor(const std::shared_ptr<const std::vector<std::string>>& choices,
                                 bool typed);

  CGridModel& view_;
  std::map<std::pair<std::shared_ptr<const std::vector<std::string>>, bool>, wxGridCellEditor*>
      choiceEditors_;
  int cachedRow_ = -1;
  int cachedCol_ = -1;
  GridCellStyle cached_;
};

}  // namespace galv::ui
