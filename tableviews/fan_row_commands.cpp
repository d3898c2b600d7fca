// The fan commands of the tables with one row per fan.
#include "tableviews/fan_row_commands.h"

#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/model_document.h"
#include "document/update_batch.h"
#include "gridkit/grid_view.h"

namespace galv {

void EditFanDataOfSelectedRow(CKTRGridView& view) {
  int row = 0;
  if (!view.GetSelectedRow(row, false)) return;
  // No batch around the dialog: what it confirms is written before it is left, and shown again
  // should it not be.
  view.GetDoc().Fans().EditFanData(view.m_rowRecordIDs[row - 1]);
}

void EditFanCurvesOfSelectedRow(CKTRGridView& view) {
  int row = 0;
  if (!view.GetSelectedRow(row, false)) return;
  // No batch around the editor: what it confirms is written before it is left, and shown again
  // should it not be. The calling view redraws the row itself.
  const bool edited = view.GetDoc().FanCurves().EditFanCurves(view.m_rowRecordIDs[row - 1], &view);
  if (edited && view.GetKit() != nullptr) view.GetKit()->RedrawRow(row);
}

}  // namespace galv
