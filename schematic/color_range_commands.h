#pragma once
// The colour-range commands of the schematic: for each, the caption of the dialog, the
// parameter whose ranges it edits (the name the ranges are stored under and the column of the
// catalogue that checks their thresholds), the unit texts, the largest value and the decimals;
// and the editing itself: the dialog filled from the model's ranges of the parameter, and the
// ranges written back after OK.
//
// Cases: tests/schematic/schematic_view_dialogs_test.cpp.
#include <cstddef>

#include "schematic/schematic_dialogs.h"

namespace galv {

class CGalvwinDoc;

struct ColorRangeEdit {
  unsigned id;
  unsigned caption;
  const char* name;
  const char* unitMetric;
  const char* unitImperial;
  double maximum;  // the same in both unit systems
  int decimalsMetric, decimalsImperial;
};

// The fourteen commands, in the order of the schematic's menu.
extern const ColorRangeEdit kColorRangeEdits[14];

// The command of that id; null when it is none of them.
const ColorRangeEdit* FindColorRangeEdit(unsigned id);

// The dialog's data for the command in the unit system (1 metric, 0 imperial), its ranges read
// from the model.
ColorRangesDialogData ColorRangesDialogOf(CGalvwinDoc& doc, const ColorRangeEdit& command,
                                          int units);

// Opens the dialog; after OK the six ranges are written back. True when they were written.
bool EditParameterColorRanges(CGalvwinDoc& doc, const ColorRangeEdit& command, int units);

}  // namespace galv
