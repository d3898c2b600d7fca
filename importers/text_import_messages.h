#pragma once
// What the text model import tells the user: why a file was refused, and which records an
// import left out.
#include <string>

#include "importers/text_import_summary.h"
#include "importers/text_model_reader.h"

namespace galv {

// The text of a refused file's message and the string id it comes from.
struct TextImportMessage {
  std::string text;
  unsigned stringId = 0;
};
TextImportMessage TextRefusalMessage(const TextModelReadResult& result, bool siteVariant);

// The heading and one line per section and kind of record left out, in file order; empty when
// no record was left out.
std::string TextImportSummaryMessage(const TextImportSummary& summary);

}  // namespace galv
