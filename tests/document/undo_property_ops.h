#pragma once
// The random edits of the undo/redo property test: a small starting model and a table of
// operations, each a small function that picks its rows and values from the random generator,
// makes one recorded edit (recorded_edits.h) and says what it did. Add an operation to the table
// when the document gains an undoable edit.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "document/galvwin_doc.h"

namespace galv::test {

// What an operation works with: the open model, the seed's generator, and the log of what was
// done (printed when the property fails, so that a seed can be followed by hand).
struct PropertyRun {
  CGalvwinDoc& doc;
  std::mt19937& random;
  std::vector<std::string> log;

  // A number in [low, high].
  int Pick(int low, int high);
  // One of the values a query gives (its first column), or 0 when it gives none.
  std::int32_t PickKey(const std::string& sql);
};

struct PropertyOperation {
  const char* name;
  // Makes the edit; false when the model offers nothing to make it on (nothing recorded).
  bool (*run)(PropertyRun& run);
};

// Every undoable edit of today's document: branch, junction, fan, curve and fixed-quantity
// edits, additions, deletions and moves, the switch of the unit system, contaminant edits and
// the comments; and the document's own fan, curve, fixed-quantity, template, label and
// model-information operations through their dialogs (undo_property_doc_ops.h).
const std::vector<PropertyOperation>& PropertyOperations();

// Builds the starting model in the open document: a small network with fans (one with a curve),
// a fixed quantity, shock losses, a branch end at a number no junction has, texts left NULL as
// old files have them, two templates and a label in the default label font. Clears the undo
// history.
void BuildPropertyModel(CGalvwinDoc& doc);

}  // namespace galv::test
