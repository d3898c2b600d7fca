#include "tests/views_support/junction_test_view.h"

namespace galv::test {

bool JunctionTestView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  ++cellsAsked;
  if (lowestRowAsked == 0 || row < lowestRowAsked) lowestRowAsked = row;
  if (row > highestRowAsked) highestRowAsked = row;
  return CJunctionView::GetCellStyle(row, name, style);
}

bool JunctionTestView::LoadRecordIDs() {
  ++loads;
  return CJunctionView::LoadRecordIDs();
}

bool JunctionTestView::StoreCellValue(int row, const std::string& name, const std::string& text) {
  ++stores;
  return CJunctionView::StoreCellValue(row, name, text);
}

}  // namespace galv::test
