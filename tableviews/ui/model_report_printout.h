#pragma once
// The model report of the model-information form printed (tableviews/model_report.h):
// the page setup of "ModelView" (margins, orientation, font size) and the report's data read
// before the toolkit asks for a page (DocumentPrintout), an "Arial" font of the print font size,
// the comment box's lines as they stand, the pages cut as the report says, each with the
// reports' header and footer (gridkit/print_report.h).
//
// Cases: tests/ui/model_view_window_test.cpp.
#include <ctime>

#include <wx/print.h>

#include "tableviews/model_report.h"
#include "windowkit/document_printout.h"

namespace galv {
class CModelView;
}

namespace galv::ui {

class ModelReportPrintout : public DocumentPrintout {
 public:
  explicit ModelReportPrintout(CModelView& view);

  int PageCount() const override { return pages_.pageCount; }
  const ModelReportPagination& Pages() const { return pages_; }

 protected:
  void ReadPages() override;
  void PreparePages() override;
  bool PrintPage(int page) override;

 private:
  // Scales the DC, sets the font and measures the page, its margins and a line.
  void Prepare(wxDC& dc);

  CModelView& view_;
  ModelReportData data_;
  ModelReportPagination pages_;
  std::tm printTime_{};
  wxFont font_;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  int lineHeight_ = 1;
};

}  // namespace galv::ui
