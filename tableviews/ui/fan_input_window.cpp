/*
 * Adapts the common table window to the fan table: printing takes its rows from the view and hands
 * them to a FanReportPrintout.
 */
#include "tableviews/ui/fan_input_window.h"

#include "tableviews/ui/fan_report_printout.h"
#include "tableviews/fan_input_view.h"
#include "tableviews/model_table_strings.h"

namespace galv::ui {

CFanInputWindow::CFanInputWindow(CChildFrame& frame, unsigned viewKind,
                                 std::unique_ptr<CFanInputView> view)
    : CTableViewWindow(frame, viewKind, std::move(view)) {}

CFanInputView& CFanInputWindow::GetFanInputView() const {
  // The cast holds because the constructor accepts only a CFanInputView.
  return static_cast<CFanInputView&>(GetTableView());
}

DocumentPrintout* CFanInputWindow::MakePrintout(CKTRGridView&, bool selectionOnly) {
  // Starts as an empty range, last below first, which prints no fans.
  int first = 0, last = -1;
  GetFanInputView().GetPrintRows(selectionOnly, first, last);
  return new FanReportPrintout(GetFanInputView(), first, last);
}

unsigned CFanInputWindow::NothingToPrint() {
  // Zero means there is something to print.
  return GetFanInputView().m_rowRecordIDs.empty() ? IDS_FAN_REPORT_NO_FANS : 0;
}

bool CFanInputWindow::OffersPrintSelection(CKTRGridView&) {
  return GetFanInputView().OffersPrintSelection();
}

}  // namespace galv::ui
