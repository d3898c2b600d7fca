/*
 * Takes a legacy text model from file to document. The reader first turns the whole file into a
 * TextModel, so a refused file leaves the document untouched; only then does the caller's callback
 * make the new model and the writer store the records in one transaction. A stage that fails ends
 * the import with false, and the notes gathered while reading are shown only once the records are
 * committed. Registration puts the same function behind the document's importer hook.
 */
#include "importers/text_import.h"

#include "document/galvwin_doc.h"
#include "document/model_file/model_importers.h"
#include "importers/import_model_folder.h"
#include "importers/importer_strings.h"
#include "importers/text_import_messages.h"
#include "importers/text_model_reader.h"
#include "importers/text_model_writer.h"
#include "platform/dao/dao_exception.h"
#include "platform/host/host.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"

namespace galv {

namespace {

// Writes the model inside one transaction; false after a failure (shown), with nothing written.
bool WriteInTransaction(CGalvwinDoc& doc, const TextModel& model) {
  CDaoDatabase* db = doc.GetDatabase();
  if (db == nullptr || !db->IsOpen()) return false;
  const int depth = db->GetTransactionDepth();
  try {
    db->BeginTrans();
    if (TextModelWriter(doc).Write(model)) {
      db->CommitTrans();
      return true;
    }
    db->Rollback();
  } catch (const CDaoException& e) {
    // BeginTrans may itself have thrown and left the depth as it was; a rollback would then hit a
    // transaction that was open before this call. Depth 0 before and 1 now means this one is still
    // open.
    if (db->GetTransactionDepth() > depth) db->Rollback();
    ReportDatabaseFault(e);
  }
  return false;
}

}  // namespace

bool ImportTextModel(CGalvwinDoc& doc, const std::filesystem::path& path, bool siteVariant,
                     const TextImportNewModel& newModel) {
  const TextModelReadResult read = ReadTextModelFile(path, siteVariant);
  if (read.IsRefused()) {
    const TextImportMessage message = TextRefusalMessage(read, siteVariant);
    Host().MessageBox(message.text, MB_OK, message.stringId);
    return false;
  }
  {
    // A fault while the new model is made or written is told as the import's.
    FaultReportStore notImported(FormatString2(LoadResString(IDS_TEXT_IMPORT_FAILED), path.string(),
                                               ImportModelNotWritten()));
    // Set before newModel runs, since the units come from the file's header.
    doc.m_nSkipUnitsDialog = 1;
    if (!newModel(read.model.header.units)) return false;
    doc.MarkImported();
    CWaitCursor wait;
    if (!WriteInTransaction(doc, read.model)) return false;
  }
  const std::string summary = TextImportSummaryMessage(read.summary);
  if (!summary.empty())
    Host().MessageBox(summary, MB_OK | MB_ICONINFORMATION, IDS_TEXT_NOTES_HEADING);
  return true;
}

void RegisterTextModelImporter() {
  RegisterModelImporter(ModelImportKind::kTextModel,
                        [](CGalvwinDoc& doc, const std::filesystem::path& path, bool siteVariant,
                           const NewModelRoad& newModel) {
                          return ImportTextModel(doc, path, siteVariant, newModel);
                        });
}

}  // namespace galv
