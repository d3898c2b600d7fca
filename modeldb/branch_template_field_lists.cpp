// The branch template table: snapshots, re-creation and the values a template applies.
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "modeldb/branch_template_data_set.h"
#include "modeldb/column_names.h"
#include "modeldb/template_apply_mask.h"

namespace galv {

namespace {

// The snapshot of a deleted template, in this order; then the columns it would otherwise lose
// (the masks, the profile and its switches, Excluded and Display Parameter), so that undoing the
// deletion brings the template back whole.
constexpr std::string_view kSnapshotColumns[] = {
    column::kFlag,
    column::kType,
    column::kResistance,
    column::kPressureDrop,
    column::kQuantity,
    column::kKFactor,
    column::kRPerL,
    column::kLength,
    column::kEquivalentLength,
    column::kArea,
    column::kPerimeter,
    column::kParallelFactor,
    column::kCalculatedResistance,
    column::kAutoLength,
    column::kBranchCode,
    column::kSurfaceState,
    column::kSymbol,
    column::kDescription,
    "Template Name",
    column::kDiameter,
    column::kInvertHeight,
    column::kWidth,
    column::kHeight,
    column::kRibHeight,
    column::kArchFactor,
    column::kNote1,
    column::kNote2,
    column::kNote3,
    column::kNote4,
    column::kConductivity,
    column::kDiffusivity,
    column::kAvgRockTemperature,
    column::kCH4EmissionRate,
    column::kCH4EmissionPerUnitArea,
    column::kRow,
    column::kGroupID,
};

}  // namespace

bool CBranchTemplateDataSet::DeleteTemplateToFieldList(std::int32_t id, FieldValueLists* element) {
  if (element == nullptr || !FindTemplate(id)) return false;
  std::unordered_set<std::string_view> listed(std::begin(kSnapshotColumns),
                                              std::end(kSnapshotColumns));
  for (std::string_view name : kSnapshotColumns)
    element->AppendOld(std::string(name), FindColumn(name)->LogText());
  for (const ModelColumn& column : Columns()) {
    if (column.Has(kColumnKey) || listed.contains(column.Name())) continue;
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
    // The field list form: doubles with 16 significant digits.
    values.push_back(column->FieldText());
  }
  return true;
}

}  // namespace galv
