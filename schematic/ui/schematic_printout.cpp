/*
 * Prints a schematic as a single page, on a printer or in the preview. The printout first loads
 * the page settings and reads the page, then works out the resolution of the context it was given
 * and hands over to the page drawing, which wraps that context in a canvas for the view to paint.
 * The two functions at the end turn the view's page setup into the settings of a print job.
 */
#include "schematic/ui/schematic_printout.h"

#include <algorithm>

#include "schematic/schematic_view.h"
#include "schematic/ui/wx_schematic_canvas.h"
#include "windowkit/print_job.h"

namespace galv::ui {

SchematicPrintout::SchematicPrintout(CSchematicView& view, bool colour)
    : DocumentPrintout(wxString::FromUTF8(view.GetCaption())), view_(view), colour_(colour) {}

void SchematicPrintout::ReadPages() {
  view_.Printing().LoadPageSetup();
  view_.Printing().ReadPage(colour_);
}

bool SchematicPrintout::PrintPage(int page) {
  wxDC* dc = GetDC();
  if (dc == nullptr || page != 1) return false;
  // The device context's pixels; the preview draws the page smaller than the printer would.
  dc->SetUserScale(1.0, 1.0);
  dc->SetLogicalOrigin(0, 0);
  const wxSize pixels = dc->GetSize();
  int pageWidth = 0, pageHeight = 0, ppiX = 0, ppiY = 0;
  GetPageSizePixels(&pageWidth, &pageHeight);
  GetPPIPrinter(&ppiX, &ppiY);
  // A printer that reports no resolution gets 72 pixels per inch; the vertical value falls back to
  // the horizontal one, already corrected by then.
  if (ppiX <= 0) ppiX = 72;
  if (ppiY <= 0) ppiY = ppiX;
  // The printer's resolution shrinks with the page: a page 2400 pixels wide shown in 600 gives
  // 0.25, so 300 pixels per inch become 75. The lower bound of 1 keeps a tiny preview from
  // rounding to zero.
  const double scaleX = pageWidth > 0 ? static_cast<double>(pixels.GetWidth()) / pageWidth : 1.0;
  const double scaleY = pageHeight > 0 ? static_cast<double>(pixels.GetHeight()) / pageHeight : 1.0;
  DrawSchematicPage(view_, *dc, pixels, std::max(1, static_cast<int>(ppiX * scaleX + 0.5)),
                    std::max(1, static_cast<int>(ppiY * scaleY + 0.5)), IsPreview(), colour_);
  return true;
}

void DrawSchematicPage(CSchematicView& view, wxDC& dc, const wxSize& pixels, int ppiX, int ppiY,
                       bool preview, bool colour) {
  CanvasDevice device;
  // The canvas takes one resolution, the vertical one; the horizontal one only reaches the print
  // rectangle.
  device.pixelsPerInch = ppiY;
  device.printing = true;
  device.preview = preview;
  device.colourCount = colour ? (1 << 24) : 2;
  WxSchematicCanvas canvas(dc, DeviceRect{0, 0, pixels.GetWidth(), pixels.GetHeight()}, device);
  view.Printing().PrintPage(
      canvas, view.Printing().PrintRect(pixels.GetWidth(), pixels.GetHeight(), ppiX, ppiY));
}

std::optional<bool> SchematicPageTurn(const CSchematicView& view) {
  if (!view.Printing().PageSetup().choosesOrientation) return std::nullopt;
  return view.Printing().PageSetup().landscape;
}

wxPrintDialogData SchematicPrintJob(const CSchematicView& view) {
  wxPrintDialogData job = PrintJobFrom(SchematicPageTurn(view));
  // The printer the view's page setup chose, for this job only.
  if (!view.Settings().printerName.empty())
    job.GetPrintData().SetPrinterName(wxString::FromUTF8(view.Settings().printerName));
  return job;
}

}  // namespace galv::ui
