#pragma once
// The new model the open road makes before an import fills it: the document's own road for an
// importer (File New with the units of the file, no question). (Header only: the benchmarks use
// it too.)
#include "document/galvwin_doc.h"

namespace galv::test {

inline bool MakeNewImportModel(CGalvwinDoc& doc, int units = 0) {
  return doc.NewModelForImport(units);
}

}  // namespace galv::test
