// The junction table: exchange with the junction dialog.
#include <algorithm>

#include "modeldb/field_text.h"
#include "modeldb/junction_data_set.h"

namespace galv {

// Copies a junction into the dialog's fields and takes the edited fields back. Both directions
// position with FindJunction and then work on the current record's members. UpdateFromDialog
// gathers its changes in one edit and appends each to the caller's list as an old and a new text.
// Its result grades the change: -1 for no such junction, 0 for nothing, 1 for a plain field, 2
// when a coordinate changed.
int CJunctionDataSet::FillDialog(std::int32_t number, JunctionDialogFields& dialog,
                                 bool newJunction) {
  if (!FindJunction(number)) return 0;
  dialog.junctionNumber = m_nJunctionNumber;
  const std::int32_t activeGroup = groups_.ActiveGroupId();
  // For a new junction in an active group just the height and the group texts are filled; x, y,
  // temperature, methane and the atmosphere field keep what the caller put there. Without an
  // active group (-1) the stored values are shown.
  if (newJunction && activeGroup != -1) {
    dialog.z = groups_.ActiveDefaultZ();
    dialog.groupName = groups_.NameOf(activeGroup);
    dialog.groupNumberText = groups_.NumberTextOf(activeGroup);
  } else {
    // An unknown coordinate goes out as COORD_UNSET, which ChangeCoordinate refuses on the way
    // back, so a field left alone stays unknown.
    double* coordinates[] = {&dialog.x, &dialog.y, &dialog.z};
    for (int axis = 1; axis <= 3; ++axis)
      *coordinates[axis - 1] =
          (m_byJunctionFlag & AxisBit(axis)) != 0 ? CoordinateOf(axis) : double{COORD_UNSET};
    dialog.temperature = m_dTemperature;
    dialog.methane = m_dMethane;
    dialog.inAtmosphere = m_bInAtmosphere ? 1 : 0;
    dialog.groupName = groups_.NameOf(m_nGroupID);
    dialog.groupNumberText = groups_.NumberTextOf(m_nGroupID);
  }
  // Every number in use, from the map (no requery, no write).
  dialog.existingNumbers.clear();
  dialog.existingNumbers.reserve(numbering_.UsedCount());
  numbering_.ForEachUsed([&](std::int32_t used, JunctionNumbering::Bookmark) {
    dialog.existingNumbers.push_back(used);
    return true;
  });
  return 1;
}

int CJunctionDataSet::UpdateFromDialog(std::int32_t number, const JunctionDialogFields& dialog,
                                       FieldValueLists& element) {
  if (!FindJunction(number)) return -1;
  const std::int32_t oldNumber = m_nJunctionNumber;
  Edit();
  int result = 0;
  // Keeps the highest level: a move (2) followed by a new temperature (1) still answers 2.
  const auto changed = [&result](int level) { result = std::max(result, level); };

  // A number that CanRenumberTo refuses is passed over, and the other fields are still stored.
  if (dialog.junctionNumber != m_nJunctionNumber && CanRenumberTo(dialog.junctionNumber)) {
    element.Append("Junction Number", LogText(std::int64_t{m_nJunctionNumber}),
                   LogText(std::int64_t{dialog.junctionNumber}));
    m_nJunctionNumber = dialog.junctionNumber;
    changed(1);
  }
  // Taken before the loop so that up to three moved axes share one flag entry, running from the
  // byte before the first to the byte after the last.
  const std::uint8_t flagsBefore = m_byJunctionFlag;
  const double coordinates[] = {dialog.x, dialog.y, dialog.z};
  bool coordinateChanged = false;
  for (int axis = 1; axis <= 3; ++axis)
    if (ChangeCoordinate(axis, coordinates[axis - 1], &element, false)) coordinateChanged = true;
  if (coordinateChanged) {
    element.Append("Junction Flag", LogText(std::int64_t{flagsBefore}),
                   LogText(std::int64_t{m_byJunctionFlag}));
    changed(2);
  }
  const auto storeDouble = [&](const char* name, double& member, double value) {
    if (member == value) return;
    element.Append(name, LogText(member), LogText(value));
    member = value;
    changed(1);
  };
  storeDouble("Temperature", m_dTemperature, dialog.temperature);
  storeDouble("Methane", m_dMethane, dialog.methane);
  const bool inAtmosphere = dialog.inAtmosphere != 0;
  if (inAtmosphere != m_bInAtmosphere) {
    element.Append("In Atmosphere", LogText(std::int64_t{m_bInAtmosphere}),
                   LogText(std::int64_t{inAtmosphere}));
    m_bInAtmosphere = inAtmosphere;
    changed(1);
  }
  // The group the dialog shows, by number text, else by name; a text naming no group is left.
  const std::int32_t groupId = !dialog.groupNumberText.empty()
                                   ? groups_.IdOfNumberText(dialog.groupNumberText)
                                   : groups_.IdOfName(dialog.groupName);
  // Id 0 stands for a text that names no group. The height stays as the dialog gave it, whereas
  // StoreGroupCell takes the default height of the new group.
  if (groupId != 0 && groupId != m_nGroupID) {
    element.Append("GroupID", LogText(std::int64_t{m_nGroupID}), LogText(std::int64_t{groupId}));
    m_nGroupID = groupId;
    changed(1);
  }
  FinishEdit(result != 0);
  // Comes after FinishEdit, as in SetCellText, so the record is finished under its new number
  // first. The old number has to be handed over because the member no longer holds it.
  if (m_nJunctionNumber != oldNumber) NoteRenumbered(oldNumber);
  return result;
}

}  // namespace galv
