#pragma once
// Snapshots of the current record for undo elements: the columns' names with their values in the
// exact form (LogText), so that an undo re-creates the record with the very same values.
#include <initializer_list>
#include <string_view>

#include "modeldb/field_value_lists.h"
#include "modeldb/model_recordset.h"

namespace galv {

// Appends (name, exact value text) of each named column of the current record to the log's names
// and old values, in the order given, naming those that hold NULL in its NULL columns; names the
// set does not have are skipped.
void AppendSnapshot(const CModelRecordset& set, std::initializer_list<std::string_view> columns,
                    FieldValueLists& log);

}  // namespace galv
