#pragma once
// The schematic printed, and in the print preview: one page with the drawing between the
// view's margins, the window shown on the screen (printing everything, the window after the
// view's zoom to the network, which the print command makes first), with the title block and
// the legend. The view's page settings are read, and the page painted
// once unseen (SchematicPrinting::ReadPage), before the toolkit asks for the page
// (DocumentPrintout): a schematic whose page cannot be read is not printed.
//
// Cases: tests/ui/schematic_drawing_test.cpp.
#include <optional>

#include <wx/cmndata.h>
#include <wx/print.h>

#include "windowkit/document_printout.h"

namespace galv {
class CSchematicView;
}

namespace galv::ui {

class SchematicPrintout : public DocumentPrintout {
 public:
  // colour: the printer prints colours.
  SchematicPrintout(CSchematicView& view, bool colour);

  // One page, whatever it shows.
  int PageCount() const override { return 1; }

 protected:
  void ReadPages() override;
  void PreparePages() override {}
  bool PrintPage(int page) override;

 private:
  CSchematicView& view_;
  bool colour_;
};

// The schematic's page drawn onto a device context of width x height pixels whose page has
// those resolutions (the printer's, scaled as the preview scales the page).
void DrawSchematicPage(CSchematicView& view, wxDC& dc, const wxSize& pixels, int ppiX, int ppiY,
                       bool preview, bool colour);

// The settings of the view's print jobs and previews: the application's printer, or the one the
// view's page setup chose, turned as its page setup says when it chooses the orientation.
wxPrintDialogData SchematicPrintJob(const CSchematicView& view);
// The orientation the view's page setup chooses; nullopt: the application's printer decides.
std::optional<bool> SchematicPageTurn(const CSchematicView& view);

}  // namespace galv::ui
