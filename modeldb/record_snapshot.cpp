/*
 * Copies the named columns of the current record into the log, each NULL noted directly after its
 * column's value is appended.
 */
#include "modeldb/record_snapshot.h"

namespace galv {

void AppendSnapshot(const CModelRecordset& set, std::initializer_list<std::string_view> columns,
                    FieldValueLists& log) {
  for (std::string_view name : columns) {
    const ModelColumn* column = set.FindColumn(name);
    if (column == nullptr) continue;
    log.AppendOld(column->Name(), column->LogText());
    if (set.IsNull(*column)) log.NoteNull(column->Name());
  }
}

}  // namespace galv
