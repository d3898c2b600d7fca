#pragma once
// The hooks through which the model document reaches the importers of foreign files. Opening a
// legacy text model (".glw", ".GLW", ".okv") or a DXF drawing (".dxf") hands the path to the
// importer registered for its kind; the importer makes the document's new model through the
// road it is given, fills it, sets the document's imported-model mark (MarkImported) and
// answers whether the document now holds the model. Importers register at start-up (the
// application calls each importer's registration before it opens any file); a kind without a
// registered importer is refused with IDS_IMPORTER_NOT_AVAILABLE.
//
// Tests: tests/document/open_model_test.cpp.
#include <filesystem>
#include <functional>

namespace galv {

class CGalvwinDoc;

enum class ModelImportKind {
  kTextModel,   // option: the customer-site variant (".okv")
  kDxfDrawing,  // option: into a new model (false: into the open model)
};

// Makes the document's new model: with the unit system given (1 metric, 0 imperial), or with
// the units dialog for CGalvwinDoc::kAskForUnits. False when it could not (the user was told).
using NewModelRoad = std::function<bool(int units)>;

using ModelImporter = std::function<bool(CGalvwinDoc& doc, const std::filesystem::path& path,
                                         bool option, const NewModelRoad& newModel)>;

// Registers the importer of a kind (an empty function removes it); answers the one registered
// before.
ModelImporter RegisterModelImporter(ModelImportKind kind, ModelImporter importer);
// The importer of a kind; empty when none is registered.
const ModelImporter& FindModelImporter(ModelImportKind kind);

}  // namespace galv
