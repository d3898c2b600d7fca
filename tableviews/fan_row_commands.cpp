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
  CUpdateBatch batch(view.GetDoc());
  view.GetDoc().Fans().EditFanData(view.m_rowRecordIDs[row - 1]);
}

void EditFanCurvesOfSelectedRow(CKTRGridView& view) {
  int row = 0;
  if (!view.GetSelectedRow(row, false)) return;
  bool edited = false;
  {
    // The calling view redraws the row itself.
    CUpdateBatch batch(view.GetDoc(), &view);
    edited = view.GetDoc().FanCurves().EditFanCurves(view.m_rowRecordIDs[row - 1]);
  }
  if (edited && view.GetKit() != nullptr) view.GetKit()->RedrawRow(row);
}

}  // namespace galv
