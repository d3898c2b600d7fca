#pragma once
// The texts of a printout measured as the printer measures them, whatever device context the
// pages are drawn on: the toolkit's text layout (Pango) of the print font at 72 units an inch,
// its metrics not hinted, as the toolkit's print context lays texts out for a printer or a file,
// in points. The pages are cut from these measures, so that the print preview shows the pages a
// print makes: the preview's picture measured its texts in whole pixels of the zoomed page,
// hinted to the screen, and cut the pages of a table shorter than the printer did (20 pages in
// the preview, 18 printed).
//
// Cases: tests/ui/preview_print_test.cpp.
#include <wx/font.h>
#include <wx/string.h>

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace galv::ui {

class PrintTextMeasure {
 public:
  explicit PrintTextMeasure(const wxFont& font);
  ~PrintTextMeasure();
  PrintTextMeasure(const PrintTextMeasure&) = delete;
  PrintTextMeasure& operator=(const PrintTextMeasure&) = delete;

  // The width of a line of text, in points.
  double Width(const wxString& text);
  // The height of a line of text, in points.
  double LineHeight();
  // The font's average character width, in points.
  double AverageCharWidth();

 private:
  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
};

}  // namespace galv::ui
