#pragma once
// The import of a DXF drawing's layer into a model (the document's ImportDXF): every line
// segment of the layer becomes a branch, every distinct segment end a junction in a new group
// named after the layer, every text of the layer a label.
//
// Two roads lead here, both through the document (document/model_importers.h):
// - File Open of a ".dxf" path: the import makes a new model for the drawing (its units asked),
//   sets the document's imported-model marker and fills the model; a failure leaves no model;
// - the schematic's and the three-dimensional view's import command: the drawing is added to
//   the open model, inside one change batch with one change record (CHANGE_IMPORT, refresh-all)
//   that every view reloads from; a failure leaves the model as it was.
// Cases: tests/importers/dxf_import_test.cpp, dxf_import_fuzz_test.cpp and
// tests/ui/dxf_import_window_test.cpp.
#include <filesystem>

#include "document/model_file/model_importers.h"
#include "importers/dxf_limits.h"

namespace galv {

class CGalvwinDoc;

// 1. Reads the file (a path that is not a regular file, or a file above kDxfMaxFileBytes, is
//    refused) and lists its layers: a refused drawing gets its message, false.
// 2. On the new-model road, has newModel make the model (the units dialog asks its units; false
//    when it could not) and sets the imported-model marker.
// 3. The layer dialog; Cancel: false, nothing changed.
// 4. Reads the chosen layer and plans the import (dxf_import_plan.h): a refused layer or a plan
//    beyond the model's limits gets its message, false, nothing changed.
// 5. Writes the plan in one change batch (one transaction): behind the wait cursor the group,
//    the settings the import reads (added when missing), the model's junctions moved into a
//    widened frame, the group's height, the junctions, the branches and the labels; then, when
//    the frame changed, message 867 and the information dialog with the factor and slides,
//    the frame and "DXFImported" = 1; on the open model's road the change record. The views
//    hear of the import when the batch closes. A database failure takes all of it back, is
//    shown, and answers false.
// 6. When texts lay beyond the model's coordinates, a message that counts them. True.
bool ImportDxfDrawing(CGalvwinDoc& doc, const std::filesystem::path& path, bool newModel,
                      const NewModelRoad& makeNewModel, const DxfLimits& limits = {});

// Makes ImportDxfDrawing the model document's importer of DXF drawings (File Open's ".dxf"
// paths and the views' import command). The application calls it at start-up.
void RegisterDxfImporter();

}  // namespace galv
