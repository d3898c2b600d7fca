#pragma once
// The schematic view's printing: its page settings and page setup, the mapping of a printed
// page (the window on the screen fitted into the page between its margins, from its bottom
// left), and the drawing of a page: the network, then the title block and the legend in the
// window's corners over it. Printing everything is the window after the view's zoom to the
// network (the print command does that first).
//
// Cases: tests/schematic/schematic_print_test.cpp; tests/ui/schematic_drawing_test.cpp.
#include <vector>

#include "networkviews/branch_values.h"
#include "networkviews/network_records.h"
#include "schematic/network_layout.h"
#include "schematic/schematic_canvas.h"
#include "schematic/schematic_fans.h"
#include "schematic/schematic_labels.h"
#include "schematic/schematic_settings.h"
#include "schematic/schematic_view_marks.h"
#include "schematic/view_geometry.h"
#include "schematic/world_transform.h"

namespace galv {

struct LegendRow;
struct PaintState;
class ModelDocument;
class SchematicNavigation;
class WorldPainter;

// What the printing reads of the view and may change in it.
class ISchematicPrintingContext {
 public:
  // The document's face (the page settings, the title, the colour ranges and branch codes).
  virtual ModelDocument& Doc() = 0;
  // What a page draws: the settings, the geometry, the records, the fans, the modes (the
  // units); the page setup changes the settings' printer.
  virtual const SchematicSettings& Settings() const = 0;
  virtual SchematicSettings& ChangeSettings() = 0;
  virtual const SchematicGeometry& Geometry() const = 0;
  virtual const BranchRecordMap& Branches() const = 0;
  virtual const JunctionRecordMap& Junctions() const = 0;
  virtual const GroupStatusMap& Groups() const = 0;
  virtual const std::vector<SchematicFan>& Fans() const = 0;
  virtual const SchematicViewModes& Modes() const = 0;
  // The labels, each of which takes the box it is drawn in.
  virtual SchematicLabels& ChangeLabels() = 0;
  // The navigation, which fits a page's geometry to the network.
  virtual SchematicNavigation& Navigation() = 0;
  // The mapping of the current slot onto the client area, and the layout.
  virtual WorldTransform Transform() const = 0;
  virtual const NetworkIndex& Layout() = 0;
  // Painting for the printer: the layers, the letter size, the paint's state and the formats.
  virtual void PaintWindow(ISchematicCanvas& canvas, const WorldTransform& transform,
                           bool printing) = 0;
  virtual int LetterPoints(bool printing) const = 0;
  virtual void FillPaintState(PaintState& state, const WorldPainter& painter, bool printing) = 0;
  virtual ValueFormat ValueFormatOf(int parameter) = 0;

 protected:
  ~ISchematicPrintingContext() = default;
};

// The view's page layout when printing: margins in inches, the orientation, and whether that
// orientation is the page setup's choice (else the application's printer set-up decides).
struct SchematicPageSetup {
  double leftMargin = 1.0, rightMargin = 1.0, topMargin = 1.0, bottomMargin = 1.0;
  bool landscape = false;
  bool choosesOrientation = false;
};

class SchematicPrinting {
 public:
  // The name of the view's page settings.
  static constexpr const char* kPageSetupName = "SchematicView";

  explicit SchematicPrinting(ISchematicPrintingContext& view) : view_(view) {}

  const SchematicPageSetup& PageSetup() const { return pageSetup_; }
  // Reads the view's page settings (its row added with the defaults when it has none); kept as
  // they were when they can be neither read nor added.
  void LoadPageSetup();
  // File > Page Setup: the page-setup dialog over the view's page settings and the printers,
  // the view's printer chosen; on OK the settings are stored and a printer chosen becomes the
  // view's ("SVDefaultPrinter"). The system's default printer is never changed.
  void OnFilePageSetup();
  // The drawing's rectangle on a page of width x height pixels at those resolutions: the page
  // less its margins.
  DeviceRect PrintRect(int width, int height, int ppiX, int ppiY) const;
  // The window printed onto a rectangle: the window shown on the screen from its origin, made
  // at least as wide as it is high (wider to the right), then widened upwards or to the right
  // to the rectangle's shape; its origin at the rectangle's bottom left.
  WorldTransform PrintTransform(const DeviceRect& rect) const;
  // One printed page onto the drawing's rectangle of a page, clipped to it: nothing without
  // branches, else the network with the title block and the legend over it. The paper is the
  // background.
  void PrintPage(ISchematicCanvas& canvas, const DeviceRect& page);
  // A page painted once onto a canvas that keeps nothing (a letter page at 72 pixels an inch,
  // turned as the page setup says, on a printer with or without colours), so that every read
  // of the model a page makes is made before a printer asks for the page: a database fault
  // raises its error. The positions of the title block and of the legend (when the page prints
  // one) are read here, each stored with its default where the model lacks it.
  void ReadPage(bool colour);
  // Whether a page in that colour mode prints the legend: the branch codes, or the colour
  // ranges of any parameter but the branch numbers and the line plot.
  bool PrintsLegend(int colourMode) const;
  // The printed legend's rows in a colour mode: the six colour ranges of the parameter's name
  // with their limits in the decimals of the catalogue's column of that name, or one row per
  // branch code; none in colour mode 0.
  std::vector<LegendRow> PrintedLegendRows(int colourMode);
  // The colour mode of a printed page: none on a printer without colours.
  int PrintedColourMode(const CanvasDevice& device) const;
  // The title block's lines and the legend's rows of a printed paint.
  void FillPrintedBlocks(PaintState& state);

 private:
  ISchematicPrintingContext& view_;
  SchematicPageSetup pageSetup_;
};

}  // namespace galv
