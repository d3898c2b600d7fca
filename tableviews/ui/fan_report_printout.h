#pragma once
// The fan table printed as the fan report (tableviews/fan_report.h): the view's page setup and
// the fans read before the toolkit asks for a page (DocumentPrintout), the report's pages worked
// out when printing begins at that page setup (margins, print font size, line options), each
// page drawn on the printer's DC. The print time is taken when printing begins, so every page of
// a run shows the same time.
//
// Cases: tests/ui/fan_report_print_test.cpp.
#include <ctime>

#include <wx/font.h>
#include <wx/print.h>

#include "tableviews/fan_report.h"
#include "windowkit/document_printout.h"

namespace galv {
class CFanInputView;
}

namespace galv::ui {

class FanReportPrintout : public DocumentPrintout {
 public:
  // Prints the fans of the view's rows first..last (0-based); none when last < first.
  FanReportPrintout(CFanInputView& view, int firstRow, int lastRow);

  int PageCount() const override { return report_.PageCount(); }
  const CFanReport& Report() const { return report_; }

 protected:
  void ReadPages() override;
  void PreparePages() override;
  bool PrintPage(int page) override;

 private:
  // The DC scaled and the font selected; answers the page's measures.
  FanReportLayout Prepare();

  CFanInputView& view_;
  CFanReport report_;
  int firstRow_;
  int lastRow_;
  std::tm printTime_{};
  wxFont font_;
};

}  // namespace galv::ui
