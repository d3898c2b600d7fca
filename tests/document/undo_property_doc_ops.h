#pragma once
// The random edits of the undo/redo property test that go through the document's own
// operations and their dialogs: fans and fixed quantities with their dialogs, cells and curves,
// templates, labels and the model information. Each answers its dialogs as a user would.
#include <vector>

#include "tests/document/undo_property_ops.h"

namespace galv::test {

const std::vector<PropertyOperation>& DocumentDialogOperations();

}  // namespace galv::test
