// The branch template table: snapshots, re-creation and the values a template applies.
#include "modeldb/branch_template_data_set.h"
#include "modeldb/template_apply_mask.h"

namespace galv {

bool CBranchTemplateDataSet::DeleteTemplateToFieldList(std::int32_t id, FieldValueLists* element) {
  if (element == nullptr || !FindTemplate(id)) return false;
  // Every column, the masks and profile included: undoing the deletion brings the template back
  // whole.
  for (const ModelColumn& column : Columns()) {
    if (column.Has(kColumnKey)) continue;
    element->AppendOld(column.Name(), column.LogText());
  }
  Delete();
  return true;
}

std::int32_t CBranchTemplateDataSet::AddFromFieldList(const std::vector<std::string>& names,
                                                      const std::vector<std::string>& values) {
  return AddRecord([&] {
    // A list without a mask (an older snapshot) applies everything.
    m_nApply = kApplyAll;
    AssignFieldList(names, values);
  });
}

bool CBranchTemplateDataSet::GetAppliedFieldList(std::int32_t id, std::vector<std::string>& names,
                                                 std::vector<std::string>& values) {
  names.clear();
  values.clear();
  if (!FindTemplate(id)) return false;
  for (const TemplateAppliedColumn& applied : kTemplateAppliedColumns) {
    if (!applied.bit.IsSetIn(m_nApply, m_nApply2)) continue;
    // A branch with an automatic length finds its own.
    if (applied.column == "Length" && kApplyAutoLength.IsSetIn(m_nApply, m_nApply2)) continue;
    const ModelColumn* column = FindColumn(applied.column);
    names.emplace_back(applied.column);
    // The form that reads back exactly: the branch gets the template's very value.
    values.push_back(column->LogText());
  }
  return true;
}

}  // namespace galv
