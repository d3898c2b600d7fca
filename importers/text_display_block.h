#pragma once
// The last block of a legacy text model: the earlier program's view settings and look-up lists.
// Most of its lines are read into fixed character buffers (see TextModelLines::ReadBuffered),
// several values may share a line at fixed character positions, and many lines held settings
// the model no longer keeps and are passed over.
//
// The lines after the last stored item are passed over and nothing follows them, so they are
// not read. Where the file ends before that item, reading stops there and the end is noted: the
// items read so far are kept, the others keep the new model's values.
// Cases: tests/importers/text_display_block_test.cpp.
#include "importers/text_import_summary.h"
#include "importers/text_model.h"
#include "importers/text_model_lines.h"

namespace galv {

void ReadTextDisplayBlock(TextModelLines& lines, int version, TextDisplaySettings& display,
                          TextImportSummary& summary);

// The colour-table index of a colour code of the earlier program (0 to 6); -1 for any other
// code.
int TextColourIndex(int code);

}  // namespace galv
