#pragma once
// The import of a legacy text model into a document: the document's open road calls it for the
// ".glw", ".GLW" and ".okv" paths, and answers what it answers.
// Cases: tests/importers/text_import_test.cpp.
#include <filesystem>
#include <functional>

namespace galv {

class CGalvwinDoc;

// Makes the document's new model with the given unit system (1 metric, 0 imperial) without
// asking for one; false when it could not.
using TextImportNewModel = std::function<bool(int units)>;

// 1. Reads the whole file (TextModelReader); a refused file gets its message and nothing else
//    happens: false.
// 2. Sets the document's skip-units-dialog flag and has newModel make the new model with the
//    file's unit system; false when it could not (it told the user why). Sets the document's
//    imported-model marker.
// 3. Writes the model in one transaction, behind the wait cursor; a database failure rolls it
//    back, is shown, and answers false.
// 4. Shows which records the import left out, when any; true.
bool ImportTextModel(CGalvwinDoc& doc, const std::filesystem::path& path, bool siteVariant,
                     const TextImportNewModel& newModel);

// Makes ImportTextModel the model document's importer of legacy text models: the paths File Open
// hands on for ".glw", ".GLW" and ".okv" (document/model_importers.h). The application calls it
// at start-up.
void RegisterTextModelImporter();

}  // namespace galv
