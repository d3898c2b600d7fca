#pragma once
// The schematic view's DXF drawings: the import of a drawing's layer into the model and the
// export of the network as a drawing.
//
// Cases: tests/schematic/schematic_view_dxf_test.cpp; tests/ui/schematic_dxf_window_test.cpp.
#include "importers/dxf_export.h"

namespace galv {

struct SchematicViewContext;

class SchematicDxfExchange {
 public:
  explicit SchematicDxfExchange(const SchematicViewContext& context) : ctx_(context) {}

  // Both commands are enabled only while the fire feature is off.
  static bool CanExchangeDxf();
  // A drawing's layer added to the model (its file and layer asked), in one batch the view
  // sends; then the view's records read again. False when nothing was imported.
  bool OnImportDxf();
  // Message 868 when the model has no branches, else ExportDxf.
  void OnExportDxf();
  // The file asked (Save As), then the parameter dialog (196); Cancel in either writes nothing.
  // The drawing written with the view's display settings: 1 written, 0 cancelled or failed.
  int ExportDxf();
  // The export's options: the dialog's choice with the view's settings of the moment.
  DxfExportOptions DxfOptions(int parameterIndex, bool junctionNumbers) const;

 private:
  const SchematicViewContext& ctx_;
};

}  // namespace galv
