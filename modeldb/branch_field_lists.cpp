// The branch table: whole records and logged changes as name/value lists.
#include <algorithm>
#include <string_view>

#include "modeldb/branch_input_data_set.h"
#include "platform/dao/dao_exception.h"

namespace galv {

bool CBranchInputDataSet::ApplyElementValues(std::int32_t id, const FieldValueLists& element,
                                             bool useOldValues) {
  // Undo takes the entries last to first: an input and the value derived from it may both be
  // logged, and the first old value of each column is the one from before the change.
  return CModelRecordset::ApplyElementValues(id, element, useOldValues);
}

void CBranchInputDataSet::GetFieldList(std::vector<std::string>& names,
                                       std::vector<std::string>& values) const {
  // Numbers in the form that reads back as exactly the same value (16 digits would not), so that
  // a branch re-created from the list is the branch that was deleted.
  for (const ModelColumn& column : Columns()) {
    if (column.Has(kColumnKey) || column.Has(kColumnNoFieldList)) continue;
    names.push_back(column.Name());
    values.push_back(column.LogText());
  }
}

bool CBranchInputDataSet::DeleteBranchToFieldList(std::int32_t id, std::int32_t* from,
                                                  std::int32_t* to, FieldValueLists* element) {
  if (element == nullptr || !FindBranch(id)) return false;
  // Every column: undoing the deletion brings the branch back whole.
  GetFieldList(element->names, element->oldValues);
  NoteNullColumns(*element);
  if (from != nullptr) *from = m_nFrom;
  if (to != nullptr) *to = m_nTo;
  Delete();
  return true;
}

std::int32_t CBranchInputDataSet::AddFromFieldList(const std::vector<std::string>& names,
                                                   const std::vector<std::string>& values,
                                                   std::int32_t* from, std::int32_t* to) {
  const std::int32_t id = CModelRecordset::AddFromFieldList(names, values);
  if (from != nullptr) *from = m_nFrom;
  if (to != nullptr) *to = m_nTo;
  return id;
}

std::int32_t CBranchInputDataSet::ImportFromFieldList(const std::vector<std::string>& names,
                                                      const std::vector<std::string>& values,
                                                      std::int32_t row, int units,
                                                      std::int32_t* from, std::int32_t* to) {
  const std::int32_t id = AddRecord([&] {
    AssignFieldList(names, values);
    m_nRow = row;
    CalcResistance(units);
  });
  if (from != nullptr) *from = m_nFrom;
  if (to != nullptr) *to = m_nTo;
  return id;
}

bool CBranchInputDataSet::UpdateFromFieldList(std::int32_t id,
                                              const std::vector<std::string>& names,
                                              const std::vector<std::string>& values, int units,
                                              FieldValueLists* element) {
  if (!FindBranch(id)) return false;
  const Derived before = CurrentDerived();
  FieldValueLists staged;
  bool changed = false;
  try {
    changed = CModelRecordset::UpdateFromFieldList(id, names, values, &staged, units);
  } catch (const CDaoException&) {
    DropPendingEdit();
    throw;
  }
  if (!changed || element == nullptr) return changed;
  // The recomputed values are logged after the given ones (undo applies them backwards).
  LogDerivedChanges(before, staged);
  element->AppendAll(std::move(staged));
  return true;
}

void CBranchInputDataSet::AfterFieldListChange(const std::vector<const ModelColumn*>& changed,
                                               int units) {
  std::vector<std::string_view> names;
  names.reserve(changed.size());
  for (const ModelColumn* column : changed) names.push_back(column->Name());
  RecomputeAfter(names, units);
}

}  // namespace galv
