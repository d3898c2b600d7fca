#pragma once
// The fan table's window: the table window of the other views, printing the fan report
// (FanReportPrintout) in place of the grid, with the print dialog's Selection range offered
// when whole rows are selected.
//
// Cases: tests/ui/fan_report_print_test.cpp, fan_input_window_test.cpp.
#include <memory>

#include "tableviews/ui/table_view_window.h"

namespace galv {
class CFanInputView;
}

namespace galv::ui {

class CFanInputWindow : public CTableViewWindow {
 public:
  CFanInputWindow(CChildFrame& frame, unsigned viewKind, std::unique_ptr<CFanInputView> view);

  CFanInputView& GetFanInputView() const;

 protected:
  DocumentPrintout* MakePrintout(CKTRGridView& view, bool selectionOnly) override;
  bool OffersPrintSelection(CKTRGridView& view) override;
  // The report prints the fans: without one it has no page.
  unsigned NothingToPrint() override;
};

}  // namespace galv::ui
