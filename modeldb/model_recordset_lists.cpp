// The recordset base: name/value field lists and the application of undo elements.
#include <algorithm>

#include "modeldb/model_recordset.h"

namespace galv {

namespace {

// Moves record contents between bound columns and parallel lists of names and texts, to snapshot,
// add, update, undo or redo a record. Lists are paired by position, and surplus entries of the
// longer one are ignored. The NULL columns are kept by name beside the texts, since a NULL reads
// as 0 or empty text. Writing methods work inside one AddNew or Edit on the record.
bool CarriedByFieldLists(const ModelColumn& column) {
  return !column.Has(kColumnKey) && !column.Has(kColumnNoFieldList);
}

}  // namespace

void CModelRecordset::AppendFieldList(const std::vector<std::string_view>& columnNames,
                                      std::vector<std::string>& names,
                                      std::vector<std::string>& values) const {
  for (std::string_view name : columnNames) {
    const ModelColumn* column = FindColumn(name);
    if (column == nullptr) continue;
    names.push_back(column->Name());
    values.push_back(column->FieldText());
  }
}

void CModelRecordset::AppendFieldList(const std::vector<std::string_view>& columnNames,
                                      FieldValueLists& log) const {
  AppendFieldList(columnNames, log.names, log.oldValues);
}

std::vector<std::string_view> CModelRecordset::FieldListColumns() const {
  std::vector<std::string_view> names;
  for (const ModelColumn& column : columns_)
    if (CarriedByFieldLists(column)) names.push_back(column.Name());
  return names;
}

int CModelRecordset::AssignFieldList(const std::vector<std::string>& names,
                                     const std::vector<std::string>& values) {
  // With three names and two values only the first two pairs are used.
  const size_t pairs = std::min(names.size(), values.size());
  int applied = 0;
  for (size_t i = 0; i < pairs; ++i) {
    ModelColumn* column = MutableColumn(names[i]);
    if (column == nullptr || !CarriedByFieldLists(*column)) continue;
    column->SetFromFieldText(values[i]);
    // Counts pairs set, even where the value was already the same.
    ++applied;
  }
  return applied;
}

std::int32_t CModelRecordset::AddFromFieldList(const std::vector<std::string>& names,
                                               const std::vector<std::string>& values) {
  // A key among the names is skipped, so a re-created record does not get its former key from the
  // list.
  return AddRecord([&] { AssignFieldList(names, values); });
}

bool CModelRecordset::UpdateFromFieldList(std::int32_t key, const std::vector<std::string>& names,
                                          const std::vector<std::string>& values,
                                          FieldValueLists* log, int units) {
  if (!FindByKey(key)) return false;
  CancelOnThrow cancel(*this);
  Edit();
  std::vector<const ModelColumn*> changed;
  const size_t pairs = std::min(names.size(), values.size());
  for (size_t i = 0; i < pairs; ++i) {
    ModelColumn* column = MutableColumn(names[i]);
    if (column == nullptr || !CarriedByFieldLists(*column)) continue;
    // Taken before the set, which replaces the value the log must keep.
    std::string old = column->LogText();
    const bool wasNull = IsNull(*column);
    if (!column->SetFromFieldText(values[i])) continue;
    if (log != nullptr) {
      log->Append(column->Name(), std::move(old), values[i]);
      if (wasNull) log->NoteNull(column->Name());
    }
    // A column named twice may be logged twice but is handed to the hook once.
    if (std::find(changed.begin(), changed.end(), column) == changed.end())
      changed.push_back(column);
  }
  // Called before the Update, so that members the hook recomputes are saved with the pairs.
  if (!changed.empty()) AfterFieldListChange(changed, units);
  return FinishEdit(!changed.empty());
}

void CModelRecordset::AfterFieldListChange(const std::vector<const ModelColumn*>&, int) {}

bool CModelRecordset::ApplyElementValues(std::int32_t key, const FieldValueLists& element,
                                         bool useOldValues) {
  if (!FindByKey(key)) return false;
  const std::vector<std::string>& values = useOldValues ? element.oldValues : element.newValues;
  const size_t entries = std::min(element.names.size(), values.size());
  CancelOnThrow cancel(*this);
  Edit();
  bool applied = false;
  // Undo walks the entries backwards, redo forwards: where a column was logged twice, the first
  // old value and the last new value win.
  for (size_t n = 0; n < entries; ++n) {
    // With three entries undo visits 2, 1, 0. For a column logged 5 to 7 and then 7 to 9, undo
    // sets 7, then 5; redo sets 7, then 9.
    const size_t i = useOldValues ? entries - 1 - n : n;
    ModelColumn* column = MutableColumn(element.names[i]);
    if (column == nullptr || column->Has(kColumnKey) || column->Has(kColumnNoUndo)) continue;
    column->SetFromFieldText(values[i]);
    applied = true;
  }
  // Must follow the loop: the old text of a NULL column is an ordinary value, and setting it
  // afterwards would replace the NULL.
  if (useOldValues)
    for (const std::string& name : element.nullColumns)
      if (const ModelColumn* column = FindColumn(name)) SetFieldNull(column->Address());
  return FinishEdit(applied);
}

void CModelRecordset::NoteNullColumns(FieldValueLists& log) const {
  for (const ModelColumn& column : Columns())
    if (CarriedByFieldLists(column) && IsNull(column)) log.NoteNull(column.Name());
}

void CModelRecordset::NoteNullBeforeChange(const ModelColumn& column, FieldValueLists* log) const {
  if (log != nullptr && IsNull(column)) log->NoteNull(column.Name());
}

bool CModelRecordset::RestoreNulls(std::int32_t key, const std::vector<std::string>& columns) {
  // The empty list is tested first, so that it neither searches nor moves the current record.
  if (columns.empty() || !FindByKey(key)) return false;
  Edit();
  for (const std::string& name : columns)
    if (const ModelColumn* column = FindColumn(name)) SetFieldNull(column->Address());
  Update();
  return true;
}

}  // namespace galv
