#pragma once
// The random edits of the undo/redo property test on fans, curves and fixed quantities (their
// dialogs, cells, the curve editor, moves and deletions), templates, labels and the model
// information. Each answers the dialogs it opens as a user would.
#include <vector>

#include "tests/document/undo_property_ops.h"

namespace galv::test {

const std::vector<PropertyOperation>& DocumentDialogOperations();

}  // namespace galv::test
