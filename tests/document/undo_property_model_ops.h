#pragma once
// The model-wide operations of the document in the undo/redo property test: the switch of the
// unit system, the contaminant edits of a branch (grid cell and dialog), the comments, and the
// groups and branch codes, which are not undoable.
#include <vector>

#include "tests/document/undo_property_ops.h"

namespace galv::test {

const std::vector<PropertyOperation>& ModelPropertyOperations();

// Two groups through the groups dialog, "Main" (active) and "East", before anything is drawn.
void AddStartingGroups(CGalvwinDoc& doc);

// The starting model's branches get contaminant rows (a simulation writes them) and the
// threshold setting the edits read is stored first (settings are not undone).
void PrepareModelPropertyModel(CGalvwinDoc& doc);

}  // namespace galv::test
