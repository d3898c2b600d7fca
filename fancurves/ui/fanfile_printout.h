#pragma once
// A fan-curve file printed as a catalogue: one block per curve (its number, names, comments and
// number of points, then a table of its points in quantity order), blocks filling pages from the
// top of the drawing rectangle (PaginateFanCurves), a header with the program, the file and its
// time of last change above every page and a footer with the print time and the page number
// below it. The view's page setup (margins, font size, grid lines) and the curves are read before
// the toolkit asks for a page (DocumentPrintout); the print time is taken when the pages are cut,
// so every page of a job shows the same time.
//
// Cases: tests/ui/fanfile_view_window_test.cpp.
#include <ctime>
#include <string>
#include <vector>

#include <wx/print.h>

#include "windowkit/document_printout.h"

namespace galv {
class CFanFileView;
}

namespace galv::ui {

class FanFilePrintout : public DocumentPrintout {
 public:
  // Prints the view's rows first..last (0-based); none when last < first.
  FanFilePrintout(CFanFileView& view, int firstRow, int lastRow);

  int PageCount() const override { return static_cast<int>(pageStarts_.size()); }
  // The (0-based) row each page begins with.
  const std::vector<int>& PageStarts() const { return pageStarts_; }
  // The height of a printed line, in the printout's units.
  int LineHeight() const { return lineHeight_; }

 protected:
  void ReadPages() override;
  void PreparePages() override;
  bool PrintPage(int page) override;

 private:
  // A curve as read: its names and its points' texts in quantity order.
  struct Curve {
    std::string name, setting, comments;
    std::vector<std::string> pressures, quantities, descriptions;
  };

  // Logical units are screen pixels on paper; sets the font and measures the line.
  void Prepare(wxDC& dc);
  void DrawHeaderAndFooter(wxDC& dc, int page);
  // Draws the curve of row at y; answers the block's height.
  int DrawCurve(wxDC& dc, int row, int y);

  CFanFileView& view_;
  int firstRow_;
  int lastRow_;
  std::vector<int> pageStarts_;
  std::vector<Curve> curves_;     // by row from firstRow_
  std::vector<int> pointCounts_;  // by row from firstRow_
  std::tm printTime_{};
  wxFont font_;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  int lineHeight_ = 0;
  int charWidth_ = 0;
};

}  // namespace galv::ui
