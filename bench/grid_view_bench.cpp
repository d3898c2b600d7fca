// A table view over the largest branch table (10,000 rows, every branch column): opening it
// (columns, row ids, first screen), drawing one screen of cells, and scrolling page by page to
// the end. A cell costs the same on the last page as on the first: nothing per cell grows with
// the table. The reference reads the same cells straight from the branch recordset.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/largest_model.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "gridkit/edit_table_view.h"
#include "gridkit/headless_grid_kit.h"

namespace galv {
namespace {

constexpr int kScreenRows = 40;

// Every branch column, values as the recordset gives them.
class BranchTableView : public CDisplayTableView {
 public:
  explicit BranchTableView(CGalvwinDoc& doc)
      : CDisplayTableView(doc), set_(doc.Tables().GetBranchInputDataSet()) {}
  bool BuildColumnList() override {
    m_columnNames.assign(1, "Row");
    for (const ModelColumn& column : set_->Columns())
      if (column.GridName() != "Row") m_columnNames.push_back(column.GridName());
    return true;
  }
  bool LoadRecordIDs() override { return set_->RenumberRows(m_rowRecordIDs) != 0; }
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override {
    CellValue cell;
    if (!set_->GetCellValue(name, m_rowRecordIDs[row - 1], cell)) return false;
    ApplyCellValue(cell, style);
    return true;
  }

 private:
  CBranchInputDataSet* set_;
};

OpenLargestModel& GridViewModel() {
  static OpenLargestModel model;
  return model;
}

// The grid's questions for one screen: each cell's style (look and value), the row headers.
std::size_t DrawScreen(CKTRGridView& view, int firstRow) {
  std::size_t characters = 0;
  const int last = std::min(view.GetRowCount(), firstRow + kScreenRows - 1);
  for (int row = firstRow; row <= last; ++row) {
    characters += view.GetRowHeaderText(row).size();
    for (int col = 1; col <= view.GetColCount(); ++col)
      characters += view.GetStyleRowCol(row, col).DisplayText().size();
  }
  return characters;
}

void BM_GridOpenAndFirstScreen(benchmark::State& state) {
  if (!GridViewModel().ok()) return state.SkipWithError("the model did not open");
  for (auto _ : state) {
    BranchTableView view(GridViewModel().doc());
    HeadlessGridKit kit(view);
    view.OnInitialUpdate();
    benchmark::DoNotOptimize(DrawScreen(view, 1));
  }
}
BENCHMARK(BM_GridOpenAndFirstScreen)->Unit(benchmark::kMillisecond);

// One screen at the first page (argument 0) or at the last one (1).
void BM_GridDrawScreen(benchmark::State& state) {
  if (!GridViewModel().ok()) return state.SkipWithError("the model did not open");
  BranchTableView view(GridViewModel().doc());
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  const int first = state.range(0) == 0 ? 1 : view.GetRowCount() - kScreenRows + 1;
  for (auto _ : state) benchmark::DoNotOptimize(DrawScreen(view, first));
  state.counters["cells"] = kScreenRows * view.GetColCount();
  state.SetItemsProcessed(state.iterations() * kScreenRows * view.GetColCount());
}
BENCHMARK(BM_GridDrawScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Page Down from the first row to the last: every screen of the table once.
void BM_GridScrollByPagesToTheEnd(benchmark::State& state) {
  if (!GridViewModel().ok()) return state.SkipWithError("the model did not open");
  BranchTableView view(GridViewModel().doc());
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  int screens = 0;
  for (auto _ : state) {
    screens = 0;
    for (int first = 1; first <= view.GetRowCount(); first += kScreenRows, ++screens)
      benchmark::DoNotOptimize(DrawScreen(view, first));
  }
  state.counters["screens"] = screens;
}
BENCHMARK(BM_GridScrollByPagesToTheEnd)->Unit(benchmark::kMillisecond);

// The reference: the same cells of one screen straight from the recordset, no view.
void BM_ReferenceRecordsetScreen(benchmark::State& state) {
  if (!GridViewModel().ok()) return state.SkipWithError("the model did not open");
  CBranchInputDataSet* set = GridViewModel().doc().Tables().GetBranchInputDataSet();
  std::vector<std::int32_t> ids;
  set->RenumberRows(ids);
  std::vector<std::string> columns;
  for (const ModelColumn& column : set->Columns()) columns.push_back(column.GridName());
  const std::size_t first = state.range(0) == 0 ? 0 : ids.size() - kScreenRows;
  for (auto _ : state) {
    std::size_t characters = 0;
    for (std::size_t i = first; i < first + kScreenRows; ++i)
      for (const std::string& column : columns) {
        CellValue cell;
        set->GetCellValue(column, ids[i], cell);
        characters += cell.text.size();
      }
    benchmark::DoNotOptimize(characters);
  }
  state.SetItemsProcessed(state.iterations() * kScreenRows * columns.size());
}
BENCHMARK(BM_ReferenceRecordsetScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace galv
