// The junction table: grid cells, value texts, choice lists and the group lists.
#include <algorithm>
#include <array>
#include <cstdint>

#include "modeldb/checked_numbers.h"
#include "modeldb/field_text.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/junction_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr const char* kGroupNumberColumn = "Group Number";
constexpr const char* kGroupNameColumn = "Group Name";

bool IsGroupColumn(std::string_view column) {
  return column == kGroupNumberColumn || column == kGroupNameColumn;
}

// The columns a cell edit stores as they stand (besides the coordinates, the group columns and
// the number, which have rules of their own).
constexpr std::array<std::string_view, 5> kPlainEditColumns = {
    "Branches Attached", "Relative Pressure", "Temperature", "Methane", "In Atmosphere",
};

// The columns the grid shows straight from a column of the table.
constexpr std::array<std::string_view, 7> kPlainCellColumns = {
    "Junction Number", "Row",     "Branches Attached", "Relative Pressure",
    "Temperature",     "Methane", "In Atmosphere",
};

template <size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// ---- value texts -------------------------------------------------------------------------------

int CJunctionDataSet::GetFieldText(std::string_view column, std::int32_t number,
                                   std::string& text) {
  if (!FindJunction(number)) return 0;
  if (column == kGroupNumberColumn) {
    text = groups_.NumberTextOf(m_nGroupID);
  } else if (column == kGroupNameColumn) {
    text = groups_.NameOf(m_nGroupID);
  } else if (const ModelColumn* found = FindColumn(column)) {
    text = found->LogText();
  } else {
    return 0;
  }
  return 1;
}

// ---- cell edits --------------------------------------------------------------------------------

int CJunctionDataSet::SetCellText(std::string_view column, std::int32_t number,
                                  std::string_view text, FieldValueLists* log) {
  if (!FindJunction(number)) return 0;
  if (column == "Junction Number") {
    // References in other tables follow in the document's own renumbering. A number beyond 32
    // bits is refused with the range message rather than read as the largest one.
    const auto renumbered = static_cast<std::int32_t>(ReadWholeNumber(text, INT32_MIN, INT32_MAX));
    if (renumbered == m_nJunctionNumber || !CanRenumberTo(renumbered)) return 0;
    const std::int32_t old = m_nJunctionNumber;
    Edit();
    m_nJunctionNumber = renumbered;
    Update();
    NoteRenumbered(old);
    if (log != nullptr)
      log->Append("Junction Number", LogText(std::int64_t{old}), LogText(std::int64_t{renumbered}));
    return 1;
  }
  CellEdit edit;
  edit.log = log;
  return std::max(0, CModelRecordset::SetCellText(column, number, text, edit));
}

int CJunctionDataSet::StoreCellText(std::string_view column, std::string_view text,
                                    CellEdit& edit) {
  if (const int axis = AxisOfColumn(column)) return StoreCoordinateCell(axis, text, edit.log);
  // A group text that names no group gives group 0.
  if (IsGroupColumn(column)) return StoreGroupCell(GroupIdOfText(column, text), edit.log);
  if (!Among(kPlainEditColumns, column)) return 0;
  ModelColumn* target = MutableColumn(column);
  std::string old = target->LogText();
  const bool changed = target->SetFromCellText(text);
  // The count, the pressure, the temperature and the methane are stored without comparing: the
  // edit answers 1 also for the value already stored. In Atmosphere compares.
  if (!changed && column == "In Atmosphere") return 0;
  if (edit.log != nullptr) edit.log->Append(target->Name(), std::move(old), target->LogText());
  return 1;
}

int CJunctionDataSet::StoreCoordinateCell(int axis, std::string_view text, FieldValueLists* log) {
  // The unknown mark typed back changes nothing.
  if (text == LoadResString(IDS_JUNCTION_COORD_UNKNOWN)) return 0;
  return ChangeCoordinate(axis, Atof(text), log, true) ? 2 : 0;
}

int CJunctionDataSet::StoreGroupCell(std::int32_t groupId, FieldValueLists* log) {
  if (groupId == m_nGroupID) return 0;
  if (log != nullptr)
    log->Append("GroupID", LogText(std::int64_t{m_nGroupID}), LogText(std::int64_t{groupId}));
  m_nGroupID = groupId;
  // The junction takes the height of its new group when it differs from the stored one (a
  // height it already stores stays as known or unknown as it was).
  const double z = groups_.DefaultZOf(groupId);
  if (z == m_dZCoord) return 1;
  return ChangeCoordinate(3, z, log, true) ? 2 : 1;
}

// ---- cell values and choices -------------------------------------------------------------------

bool CJunctionDataSet::FillCell(std::string_view column, CellValue& cell) {
  if (const int axis = AxisOfColumn(column)) {
    cell.text = (m_byJunctionFlag & AxisBit(axis)) != 0 ? CellText(CoordinateOf(axis))
                                                        : LoadResString(IDS_JUNCTION_COORD_UNKNOWN);
    return true;
  }
  // Any other column, the group columns among them, has no cell here.
  if (!Among(kPlainCellColumns, column)) return false;
  return CModelRecordset::FillCell(column, cell);
}

std::string CJunctionDataSet::GetChoiceList(std::string_view column) const {
  if (column == kGroupNumberColumn) return groups_.NumberTexts().Joined();
  if (column == kGroupNameColumn) return groups_.Names().Joined();
  if (column == "In Atmosphere") return m_inAtmosphereChoices.Joined();
  return std::string();
}

// ---- group lists -------------------------------------------------------------------------------

void CJunctionDataSet::SetChoiceLists(const std::vector<std::int32_t>& ids,
                                      const std::vector<std::int32_t>& numbers,
                                      const std::vector<std::string>& names,
                                      const std::vector<std::string>& defaultZTexts,
                                      std::int32_t activeGroupId, double activeDefaultZ) {
  // The given-up numbers stay: the groups changing is no reason to hand them out again.
  groups_.Assign(ids, numbers, names, defaultZTexts, activeGroupId, activeDefaultZ);
}

std::int32_t CJunctionDataSet::LookupGroupID(std::string_view numberText) const {
  return groups_.IdOfNumberText(numberText);
}

std::int32_t CJunctionDataSet::LookupGroupIDByName(std::string_view name) const {
  return groups_.IdOfName(name);
}

std::string CJunctionDataSet::GetGroupNameByID(std::int32_t groupId) const {
  return groups_.NameOf(groupId);
}

std::string CJunctionDataSet::GetGroupNumberByID(std::int32_t groupId) const {
  return groups_.NumberTextOf(groupId);
}

double CJunctionDataSet::GetGroupDefaultZByID(std::int32_t groupId) const {
  return groups_.DefaultZOf(groupId);
}

}  // namespace galv
