/*
 * Tallies import notes by section and kind; a zero count marks the first, which sets line and
 * value.
 */
#include "importers/text_import_summary.h"

namespace galv {

void TextImportSummary::Add(TextSection section, TextNote note, long line, long value) {
  TextNoteCount& entry = counts_[Index(section)][Index(note)];
  if (entry.count == 0) {
    entry.firstLine = line;
    entry.value = value;
  }
  ++entry.count;
  empty_ = false;
}

}  // namespace galv
