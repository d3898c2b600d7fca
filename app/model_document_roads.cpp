// The new-model and open-model roads of the shell.
//
// Until the model document has its own OnNewDocument and OnOpenDocument (units question, fire
// tables, schema upgrade, repairs and validation of an opened file), these roads make the
// working copy and open the database with the document's primitives, so that models can be
// created, opened, saved and closed through the shell. Each road becomes one call:
//     return doc.OnNewDocument();
//     return doc.OnOpenDocument(path);
#include "app/model_document_roads.h"

#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/schema/model_tables.h"

namespace galv {

bool ModelNewRoad(CGalvwinDoc& doc) {
  if (!doc.CreateWorkingCopy({}, false)) return false;
  if (!doc.OpenDatabase(doc.GetWorkingCopyPath(), true)) return false;
  CDaoDatabase& db = *doc.GetDatabase();
  if (!CreateModelTables(db)) return false;
  db.Execute("INSERT INTO [ModelInfo] DEFAULT VALUES");
  // A new model has never been saved.
  doc.SetModifiedFlag(true);
  return true;
}

bool ModelOpenRoad(CGalvwinDoc& doc, const std::filesystem::path& path) {
  if (!doc.CreateWorkingCopy(path, true)) return false;
  if (!doc.OpenDatabase(doc.GetWorkingCopyPath(), false)) return false;
  doc.SetPathName(path);
  doc.m_modelFolder = path.parent_path();
  MainFrame().SetModelFolder(doc.m_modelFolder);
  return true;
}

}  // namespace galv
