#pragma once
// The schematic view's printing: its page settings and page setup, the mapping of a printed
// page (the window on the screen, or the whole network, fitted into the page clear of the title
// block and the legend), and the drawing of a page. Printing everything maps the whole network
// onto the page without touching the window on the screen.
//
// Cases: tests/schematic/schematic_print_test.cpp; tests/ui/schematic_drawing_test.cpp.
#include <vector>

#include "schematic/schematic_canvas.h"
#include "schematic/world_transform.h"

namespace galv {

struct SchematicViewContext;
struct LegendRow;
struct PaintState;

// A printed page's parts (device pixels): the drawing's rectangle (the page less its margins),
// the part of it the network is fitted into, clear of the title block and the legend, and the
// window printed there.
struct SchematicPrintLayout {
  DeviceRect page;
  DeviceRect network;
  WorldTransform window;
};

// The view's page layout when printing: margins in inches, the orientation.
struct SchematicPageSetup {
  double leftMargin = 1.0, rightMargin = 1.0, topMargin = 1.0, bottomMargin = 1.0;
  bool landscape = false;
};

class SchematicPrinting {
 public:
  // The name of the view's page settings.
  static constexpr const char* kPageSetupName = "SchematicView";

  explicit SchematicPrinting(const SchematicViewContext& context) : ctx_(context) {}

  const SchematicPageSetup& PageSetup() const { return pageSetup_; }
  // Reads the view's page settings (added with their defaults when missing); kept as they
  // were when they cannot be read.
  void LoadPageSetup();
  // File > Page Setup: the page-setup dialog over the view's page settings and the printers,
  // the view's printer chosen; on OK the settings are stored and a printer chosen becomes the
  // view's ("SVDefaultPrinter"). The system's default printer is never changed.
  void OnFilePageSetup();
  // The drawing's rectangle on a page of width x height pixels at those resolutions: the page
  // less its margins.
  DeviceRect PrintRect(int width, int height, int ppiX, int ppiY) const;
  // The window printed onto a rectangle: the window shown on the screen, or with `everything`
  // the whole network, widened to at least its height and fitted whole into the middle of the
  // rectangle. The window on the screen stays as it is.
  WorldTransform PrintTransform(const DeviceRect& rect, bool everything) const;
  // A printed page: the drawing's rectangle, the title block and the legend in bands of its
  // own at its top and bottom (by their positions), and the network fitted into the rest.
  SchematicPrintLayout PrintLayout(const DeviceRect& page, const CanvasDevice& device,
                                   bool everything);
  // One printed page onto the drawing's rectangle of a page: nothing without branches, else
  // the page's background, the network clipped to its part of the page, then the title block
  // and the legend.
  void PrintPage(ISchematicCanvas& canvas, const DeviceRect& page, bool everything);
  // The printed legend's rows in the colour mode of a page: the colour ranges of the parameter
  // shown (when its branches take them) with their limits in the decimals of its values, or
  // the branch codes; none otherwise.
  std::vector<LegendRow> PrintedLegendRows(int colourMode);
  // The colour mode of a printed page: none on a printer without colours.
  int PrintedColourMode(const CanvasDevice& device) const;
  // The title block's lines and the legend's rows of a printed paint.
  void FillPrintedBlocks(PaintState& state);

 private:
  const SchematicViewContext& ctx_;
  SchematicPageSetup pageSetup_;
};

}  // namespace galv
