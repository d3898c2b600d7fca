#pragma once
// The fan-curve file document (CFanfileDoc) as the shell makes and opens it: its own new and
// open roads (the units question of a new file, legacy ".fan" archives opened as new files),
// and its command that appends the curves of an older fan database (a file picker, then the
// document's import).
#include "app/document_kind_of.h"
#include "fancurves/fanfile_doc.h"

namespace galv {

class CFanFileDocumentKind final : public CDocumentKindOf<CFanfileDoc> {
 public:
  bool NewDocument(CDocumentBase& document) override { return Of(document).OnNewDocument(); }
  bool OpenDocument(CDocumentBase& document, const std::filesystem::path& path) override {
    return Of(document).OnOpenDocument(path);
  }
  bool OnCommand(CDocumentBase& document, int command) override;
  bool OnUpdateCommand(CDocumentBase& document, wxUpdateUIEvent& event) override;

  // The picker of the older fan database; false when cancelled.
  static bool BrowseFanDatabase(std::filesystem::path& path);
  // Picks an older fan database and appends its curves; the window that had the focus gets it
  // back. False when nothing was imported.
  static bool OnImportFanDatabase(CFanfileDoc& doc);
};

}  // namespace galv
