#pragma once
// The branch and junction operations of the document in the undo/redo property test: each picks
// its rows and values from the seed's generator, calls the document's own operation (answering
// its dialog as a user would) and says what it did.
#include <vector>

#include "tests/document/undo_property_ops.h"

namespace galv::test {

const std::vector<PropertyOperation>& NetworkPropertyOperations();

// The starting model's junctions get places, some branches automatic lengths, and the settings
// the operations read are stored first (settings are not undone, so none may appear on the way).
void PrepareNetworkPropertyModel(CGalvwinDoc& doc);

}  // namespace galv::test
