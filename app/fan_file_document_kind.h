#pragma once
// The fan-curve file document (CFanfileDoc) as the shell makes and opens it: its own new and
// open roads (the units question of a new file, legacy ".fan" archives opened as new files).
#include "app/document_kind_of.h"
#include "fancurves/fanfile_doc.h"

namespace galv {

class CFanFileDocumentKind final : public CDocumentKindOf<CFanfileDoc> {
 public:
  bool NewDocument(CDocumentBase& document) override { return Of(document).OnNewDocument(); }
  bool OpenDocument(CDocumentBase& document, const std::filesystem::path& path) override {
    return Of(document).OnOpenDocument(path);
  }
};

}  // namespace galv
