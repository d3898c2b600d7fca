#pragma once
// The schematic view's DXF drawings: the import of a drawing's layer into the model and the
// export of the network as a drawing.
//
// Cases: tests/schematic/schematic_view_dxf_test.cpp; tests/ui/schematic_dxf_window_test.cpp.
#include "importers/dxf_export.h"
#include "schematic/schematic_settings.h"

namespace galv {

class CViewBase;
class ISchematicWindow;
class ModelDocument;
class SchematicRecordUpdates;

// What the DXF exchange reads of the view and may change in it.
class ISchematicDxfContext {
 public:
  // The document's face, the view as the sender of the import's batch, and the window (null:
  // none) that asks for the file.
  virtual ModelDocument& Doc() = 0;
  virtual CViewBase* Sender() = 0;
  virtual ISchematicWindow* Window() = 0;
  // Reads the display settings the export draws with.
  virtual const SchematicSettings& Settings() const = 0;
  // The record updates, which take the import's batch.
  virtual SchematicRecordUpdates& Records() = 0;

 protected:
  ~ISchematicDxfContext() = default;
};

class SchematicDxfExchange {
 public:
  explicit SchematicDxfExchange(ISchematicDxfContext& view) : view_(view) {}

  // Both commands are enabled only while the fire feature is off.
  static bool CanExchangeDxf();
  // A drawing's layer added to the model (its file and layer asked), in one batch the view
  // sends; then the view's records read again. False when nothing was imported.
  bool OnImportDxf();
  // Message 868 when the model has no branches, else ExportDxf.
  void OnExportDxf();
  // The file asked (Save As; Cancel ends the export) and opened (message 875 when it cannot
  // be), then the parameter dialog (196; Cancel goes on with "None" and no junction numbers),
  // the view's branch records read again, and the drawing written with the view's display
  // settings: 1 written, 0 cancelled or failed.
  int ExportDxf();
  // The export's options: the dialog's choice with the view's settings of the moment.
  DxfExportOptions DxfOptions(int parameterIndex, bool junctionNumbers) const;

 private:
  ISchematicDxfContext& view_;
};

}  // namespace galv
