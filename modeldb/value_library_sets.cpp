#include "modeldb/value_library_sets.h"

#include "platform/text/number_text.h"

namespace galv {

CValueLibrarySet::CValueLibrarySet(CDaoDatabase* pDatabase, std::string table, const char* column,
                                   const UnitRule& rule, const UnitLimit& limit)
    : CModelRecordset(pDatabase, std::move(table), std::string("[") + column + "]") {
  Column(column, m_dValue).Units(rule).Limit(limit);
  Column("Description", m_strDescription);
}

int CValueLibrarySet::AddValue(double value, std::string_view description) {
  AddRecord([&] {
    m_dValue = value;
    m_strDescription = std::string(description);
  });
  return 0;
}

int CValueLibrarySet::FillGrid(TextGrid& grid, int decimals) {
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  int row = 0;
  ForEachRecord([&] {
    ++row;
    grid.SetValue(row, LIBRARY_GRID_VALUE, FormatFixed(m_dValue, decimals));
    grid.SetValue(row, LIBRARY_GRID_DESCRIPTION, m_strDescription);
  });
  return 1;
}

int CValueLibrarySet::SaveGrid(const TextGrid& grid) {
  // A fresh scan: every stored row goes, also one added since the set last took its rows.
  Rescan();
  ForEachRecord([&] { Delete(); });
  const int rows = grid.GetRowCount();
  for (int row = 1; row <= rows; ++row) {
    const std::string& value = grid.GetValue(row, LIBRARY_GRID_VALUE);
    if (value.empty()) continue;
    AddValue(Atof(value), grid.GetValue(row, LIBRARY_GRID_DESCRIPTION));
  }
  return 1;
}

// K factors: 4 decimals metric, 1 imperial; at most 1 (metric) or 1000 (imperial).
CKFactorSet::CKFactorSet(CDaoDatabase* pDatabase)
    : CValueLibrarySet(pDatabase, "KFactorData", "KFactor", UnitRule::Factor(0.00018554, 4, 1),
                       UnitLimit::UpTo(1.0, 1000.0)) {}

// Resistances per length: 5 decimals, at most 20 in both systems.
CRperLSet::CRperLSet(CDaoDatabase* pDatabase)
    : CValueLibrarySet(pDatabase, "RPerLData", "RperL", UnitRule::Factor(3.669, 5, 5),
                       UnitLimit::UpTo(20.0)) {}

}  // namespace galv
