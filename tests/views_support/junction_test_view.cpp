/*
 * Counts the calls for cell styles, record loads and cell stores, and notes the range of rows
 * asked for, before handing each call unchanged to the program's view; a call that fails is
 * counted too.
 */
#include "tests/views_support/junction_test_view.h"

#include <memory>
#include "document/change_records.h"
#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/undo_element.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/junction_data_set.h"
#include "gridkit/column_catalog.h"
namespace galv::test {

bool JunctionTestView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  ++cellsAsked;
  // 0 stands for no row asked yet, so rows must count from 1: after rows 5, 3 and 9 the range is 3
  // to 9.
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
