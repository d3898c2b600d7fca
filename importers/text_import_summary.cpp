#include "importers/text_import_summary.h"

namespace galv {

void TextImportSummary::Add(TextSection section, TextNote note, long line, long value) {
  AddMany(section, note, 1, line, value);
}

void TextImportSummary::AddMany(TextSection section, TextNote note, long count, long line,
                                long value) {
  if (count <= 0) return;
  TextNoteCount& entry = counts_[Index(section)][Index(note)];
  if (entry.count == 0) {
    entry.firstLine = line;
    entry.value = value;
  }
  entry.count += count;
  empty_ = false;
}

}  // namespace galv
