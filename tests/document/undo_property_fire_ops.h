#pragma once
// The fire sources of the undo/redo property test: a source added on a branch (named by the
// branch, or by its junctions as the chooser asks), a source's values changed or moved to another
// branch in its dialog, and a source deleted.
#include <vector>

#include "tests/document/undo_property_ops.h"

namespace galv::test {

const std::vector<PropertyOperation>& FirePropertyOperations();

}  // namespace galv::test
