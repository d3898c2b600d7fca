#pragma once
// The table of stored transit-time junction sequences, each with its comment.
#include "platform/dao/table_definition.h"

namespace galv {

class CDaoDatabase;

// Creates [OKARTTSequenceLists] when the database has none and answers true; false when it
// exists (left as it is, without a message) or could not be created (the failure was shown
// and nothing of the table exists).
bool CreateOKARSequenceListsTable(CDaoDatabase& db);

// The table's description as it is created.
const TableDefinition& SequenceListTableDefinition();

}  // namespace galv
