// The junction table: name/value field lists, logged deletion and the replay of undo logs.
#include <algorithm>

#include "modeldb/field_text.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The columns of a snapshot, in the order they are restored: the flag byte after the
// coordinates, since restoring a coordinate sets its bit.
constexpr const char* kSnapshotColumns[] = {
    "Junction Number", "GroupID", "Branches Attached", "Relative Pressure", "X Coord",
    "Y Coord",         "Z Coord", "Temperature",       "Methane",           "In Atmosphere",
    "Visible",         "Row",     "Junction Flag",
};

}  // namespace

void CJunctionDataSet::AppendSnapshot(FieldValueLists& log) const {
  for (const char* name : kSnapshotColumns) {
    const ModelColumn& column = *FindColumn(name);
    log.AppendOld(name, column.LogText());
    if (IsNull(column)) log.NoteNull(name);
  }
}

int CJunctionDataSet::DeleteJunctionLogged(std::int32_t number, FieldValueLists& element) {
  if (!FindJunction(number)) return 0;
  AppendSnapshot(element);
  DeleteCurrent();
  return 1;
}

bool CJunctionDataSet::InAtmosphereOfText(std::string_view text) const {
  const int choice = m_inAtmosphereChoices.IndexOf(text);
  return choice >= 0 ? choice != 0 : Atoi(text) != 0;
}

std::int32_t CJunctionDataSet::GroupIdOfText(std::string_view column, std::string_view text) const {
  if (column == "Group Number") return groups_.IdOfNumberText(text);
  if (column == "Group Name") return groups_.IdOfName(text);
  return 0;
}

bool CJunctionDataSet::SetColumnFromText(std::string_view name, std::string_view value) {
  if (name == "Group Number" || name == "Group Name") {
    const std::int32_t id = GroupIdOfText(name, value);
    if (id == 0) return false;
    m_nGroupID = id;
    return true;
  }
  if (name == "In Atmosphere") {
    m_bInAtmosphere = InAtmosphereOfText(value);
    return true;
  }
  ModelColumn* column = MutableColumn(name);
  if (column == nullptr || column->Has(kColumnKey)) return false;
  column->SetFromFieldText(value);
  return true;
}

std::int32_t CJunctionDataSet::AddFromFieldList(const std::vector<std::string>& names,
                                                const std::vector<std::string>& values) {
  RefreshNumbers();
  AddNew();
  const std::size_t pairs = std::min(names.size(), values.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    const std::string& name = names[i];
    if (name == "Junction Number") {
      m_nJunctionNumber = Atol(values[i]);
    } else if (const int axis = AxisOfColumn(name)) {
      StoreCoordinate(axis, Atof(values[i]));
    } else {
      SetColumnFromText(name, values[i]);
    }
  }
  if (numbering_.IsUsed(m_nJunctionNumber)) {
    CancelUpdate();
    return -1;
  }
  Update();
  SetBookmark(GetLastModifiedBookmark());
  numbering_.AddUsed(m_nJunctionNumber, GetBookmark());
  return m_nJunctionNumber;
}

bool CJunctionDataSet::UpdateFromFieldList(std::int32_t number, const FieldValueLists& element,
                                           bool useOld, Renumbering* renumbered) {
  const std::vector<std::string>& values = useOld ? element.oldValues : element.newValues;
  const std::vector<std::string>& others = useOld ? element.newValues : element.oldValues;
  const std::size_t entries = std::min(element.names.size(), values.size());
  // Undo takes the entries last to first, redo first to last: where a column was logged twice
  // (the flags of two moves in one change), the first old value and the last new value win.
  const auto entry = [&](std::size_t n) { return useOld ? entries - 1 - n : n; };
  // A logged renumbering: the junction now carries the number on the other side of the entry
  // that is replayed first.
  std::int32_t current = number;
  for (std::size_t n = 0; n < entries; ++n) {
    const std::size_t i = entry(n);
    if (element.names[i] != "Junction Number" || i >= others.size()) continue;
    current = Atol(others[i]);
    break;
  }
  if (!FindJunction(current) && (current == number || !FindJunction(number))) return false;

  const std::int32_t before = m_nJunctionNumber;
  Edit();
  bool applied = false;
  for (std::size_t n = 0; n < entries; ++n) {
    const std::size_t i = entry(n);
    const std::string& name = element.names[i];
    const std::string& value = values[i];
    if (name == "Junction Number") {
      const std::int32_t renumbered = Atol(value);
      if (renumbered != m_nJunctionNumber && !CanRenumberTo(renumbered)) continue;
      m_nJunctionNumber = renumbered;
      applied = true;
    } else if (const int axis = AxisOfColumn(name)) {
      CoordinateOf(axis) = Atof(value);  // the flag byte travels in an entry of its own
      applied = true;
    } else if (SetColumnFromText(name, value)) {
      applied = true;
    }
  }
  FinishEdit(applied);
  if (applied && m_nJunctionNumber != before) NoteRenumbered(before);
  if (renumbered != nullptr) *renumbered = {before, m_nJunctionNumber};
  return applied;
}

}  // namespace galv
