/*
 * Holds one constant description of the sequence list table, which both its creation and the
 * lookup of its definition use, so the two cannot disagree.
 */
#include "document/schema/sequence_list_table.h"

#include "platform/dao/table_definition.h"

namespace galv {

namespace {

constexpr ColumnDefinition kSequenceLists[] = {
    AutoNumberKey("SequenceID"),
    {"Row", dbLong, kRequiredColumn, "-1"},
    {"Sequence List", dbText, kOptionalColumn},
    {"Comments", dbText, kOptionalColumn},
};

constexpr TableDefinition kSequenceListsTable{"OKARTTSequenceLists", kSequenceLists};

}  // namespace

bool CreateOKARSequenceListsTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kSequenceListsTable);
}

// The reference stays valid for the program's whole run, since the description has static storage.
const TableDefinition& SequenceListTableDefinition() { return kSequenceListsTable; }

}  // namespace galv
