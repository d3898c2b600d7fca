// The group table: its columns, the active group, one group's values, lists and adding.
#include "modeldb/group_data_set.h"

#include <algorithm>
#include <string_view>

#include "modeldb/group_code_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The characters a layer name may keep.
constexpr std::string_view kLayerNameCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz$-_";

// Characters outside the list are dropped, not replaced: "Level 2 (East)" becomes "Level2East".
// Different names can therefore end up equal, and a name with no listed character becomes empty.
std::string LayerName(std::string_view name) {
  std::string kept;
  for (char c : name)
    if (kLayerNameCharacters.find(c) != std::string_view::npos) kept += c;
  return kept;
}

}  // namespace

// The sort on [Group Number] is what "first", "position" and "index" mean in the methods below.
// Heights are rounded to one decimal when converted, so 100.0 ft becomes 30.5 m and goes back to
// 100.1 ft.
CGroupDataSet::CGroupDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "GroupData", "[Group Number]") {
  Column("GroupID", m_nGroupID).Flags(kColumnKey);
  Column("Group Number", m_nGroupNumber);
  Column("Group Name", m_strGroupName);
  // Feet or metres, one decimal, kept within a billion either way.
  Column("Default ZCoord", m_dDefaultZCoord)
      .Units(UnitRule::Factor(0.3048, 1, 1))
      .Limit(UnitLimit{-1e9, 1e9, 1e9});
  Column("Status", m_byStatus);
  Column("IsDefault", m_bIsDefault);
}

// ---- the active group --------------------------------------------------------------------------

std::int32_t CGroupDataSet::GetDefaultGroupID() {
  std::int32_t id = -1;
  if (IsEmptySet()) return id;
  MoveFirst();
  for (; !IsEOF(); MoveNext()) {
    if (IsDeleted() || !m_bIsDefault) continue;
    id = m_nGroupID;
    // Stopping here keeps the found group as the current record, which IsDefaultGroupActive relies
    // on.
    break;
  }
  return id;
}

// True means that the active group is hidden. False covers both a shown active group and a table
// where no group is marked.
bool CGroupDataSet::IsDefaultGroupActive() {
  if (GetDefaultGroupID() < 0) return false;
  return m_byStatus == 0;  // GetDefaultGroupID left the active group current
}

// Works on the current record and opens an edit only when the mark differs, so walks that call it
// for each group do not rewrite unchanged rows.
bool CGroupDataSet::MarkActive(bool active) {
  if (m_bIsDefault == active) return false;
  Edit();
  m_bIsDefault = active;
  Update();
  return true;
}

// Walks the groups once, clearing marks until it reaches the wanted position and setting that one.
// With the second of three groups active, index 2 clears position 1, marks position 2 and answers
// 1. An empty table answers -1 with nothing written, but an index out of range also answers -1
// after the first group was made active.
int CGroupDataSet::SetDefaultByIndex(int index) {
  if (IsEmptySet() || !Rescan()) return -1;
  int result = -1;
  int position = 0;
  MoveFirst();
  for (; !IsEOF(); MoveNext()) {
    // Deleted records take no position, so index counts live groups only.
    if (IsDeleted()) continue;
    if (position == index) {
      // Already active: nothing further to do (a later duplicate mark stays, as it always was).
      if (m_bIsDefault) return 0;
      MarkActive(true);
      result = 1;
    } else {
      MarkActive(false);
    }
    ++position;
  }
  // No position matched, so the walk has cleared every mark; the first live group takes it to keep
  // one group active.
  if (result == -1) {
    MoveFirst();
    while (!IsEOF() && IsDeleted()) MoveNext();
    if (!IsEOF()) MarkActive(true);
  }
  return result;
}

std::int32_t CGroupDataSet::SetDefaultGroupNumber(std::int32_t number) {
  if (IsEmptySet()) return -1;
  std::int32_t found = -1;
  ForEachRecord([&] {
    // Only the first group with the number qualifies, as found is set from then on. If groups 5
    // and 8 both carry number 3, group 5 is marked and group 8 is cleared.
    const bool active = found < 0 && m_nGroupNumber == number;
    if (active) found = m_nGroupID;
    MarkActive(active);
  });
  if (found >= 0) return found;
  // The walk above cleared all marks, so the first live group becomes active. Its id is answered
  // like a match, so a caller that must tell the two apart has to compare the number.
  MoveFirst();
  while (!IsEOF() && IsDeleted()) MoveNext();
  if (IsEOF()) return -1;
  MarkActive(true);
  return m_nGroupID;
}

// ---- one group ---------------------------------------------------------------------------------

int CGroupDataSet::GetDefaultZ(std::int32_t groupId, double& z) {
  if (!FindGroup(groupId)) return 0;
  z = m_dDefaultZCoord;
  return 1;
}

int CGroupDataSet::SetDefaultZ(std::int32_t groupId, double z) {
  return SetMember(groupId, m_dDefaultZCoord, z);
}

// ---- lists -------------------------------------------------------------------------------------

int CGroupDataSet::GetStatusMap(std::unordered_map<std::int32_t, std::uint8_t>& map) {
  // Entries are overwritten but the map is not cleared first, so ids of groups that no longer
  // exist stay in a reused map.
  ForEachRecord([&] { map[m_nGroupID] = m_byStatus; });
  return 1;
}

// The group lists are emptied before the requery, so a failure leaves them empty rather than
// stale. An empty table counts as success, with active id 0 and height 0.
int CGroupDataSet::GetGroupArrays(GroupJunctionLists& lists) {
  lists.groupIDs.clear();
  lists.groupNumbers.clear();
  lists.groupNames.clear();
  lists.groupDefaultZTexts.clear();
  lists.activeGroupIDs.clear();
  lists.defaultGroupID = 0;
  lists.defaultGroupZ = 0.0;
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  ForEachRecord([&] {
    // The id, number, name and height lists stay parallel: each group adds one entry to each, and
    // GroupLists looks values up by that shared position. The list of shown groups is shorter and
    // does not line up with them.
    lists.groupIDs.push_back(m_nGroupID);
    lists.groupNumbers.push_back(m_nGroupNumber);
    lists.groupNames.push_back(m_strGroupName);
    lists.groupDefaultZTexts.push_back(FormatFixed(m_dDefaultZCoord, 6));
    if (m_byStatus != 0) lists.activeGroupIDs.push_back(m_nGroupID);
    if (m_bIsDefault) {
      lists.defaultGroupID = m_nGroupID;
      lists.defaultGroupZ = m_dDefaultZCoord;
    }
  });
  return 1;
}

int CGroupDataSet::GetGroupLists(std::vector<std::int32_t>& ids,
                                 std::vector<std::string>& numberTexts,
                                 std::vector<std::string>& names, std::int32_t groupId,
                                 int& index) {
  // Requeried before anything is cleared, so on failure the caller keeps its old lists.
  if (!Rescan()) return 0;
  ids.clear();
  numberTexts.clear();
  names.clear();
  ForEachRecord([&] {
    // Taken before the push, so the current size is the position this group is about to get.
    if (m_nGroupID == groupId) index = static_cast<int>(ids.size());
    ids.push_back(m_nGroupID);
    numberTexts.push_back(FormatInt(m_nGroupNumber));
    names.push_back(m_strGroupName);
  });
  return 1;
}

int CGroupDataSet::GetDefaultZTexts(std::vector<std::string>& texts) {
  if (!Rescan()) return 0;
  texts.clear();
  ForEachRecord([&] { texts.push_back(FormatFixed(m_dDefaultZCoord, 1)); });
  return 1;
}

int CGroupDataSet::FillGroupList(std::vector<std::string>& entries, int& activeIndex) {
  if (!Rescan()) return -1;
  entries.clear();
  activeIndex = -1;
  ForEachRecord([&] {
    // The test on activeIndex keeps the first marked group if several are marked.
    if (m_bIsDefault && activeIndex < 0) activeIndex = static_cast<int>(entries.size());
    entries.push_back(FormatInt(m_nGroupNumber) + ": " + m_strGroupName);
  });
  return 1;
}

int CGroupDataSet::FillGroupNames(std::vector<std::string>& names) {
  if (!Rescan()) return -1;
  // One slot more than the record count lets ids 1 to n index directly: three groups give slots 0
  // to 3. A larger id, such as 7, grows the list to 8, and slots without a group stay empty. The
  // max keeps a negative count from turning into a huge size.
  names.assign(static_cast<size_t>(std::max(0L, GetRecordCount())) + 1, std::string());
  ForEachRecord([&] {
    // A negative id would become an enormous index when cast to size_t.
    if (m_nGroupID < 0) return;
    const size_t id = static_cast<size_t>(m_nGroupID);
    if (id >= names.size()) names.resize(id + 1);
    names[id] = LayerName(m_strGroupName);
  });
  return 1;
}

// Compares each number with the next one expected, which relies on ascending, distinct numbers
// from 1 up: 1, 2, 4 gives 3, and 1, 2, 3 gives 4.
std::int32_t CGroupDataSet::NextFreeGroupNumber() {
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  std::int32_t candidate = 1;
  bool found = false;
  ForEachRecord([&] {
    // The walk cannot be left early from here, so the remaining groups are passed over once the
    // gap is known.
    if (found) return;
    if (m_nGroupNumber != candidate)
      found = true;
    else
      ++candidate;
  });
  return candidate;
}

// ---- adding and deleting -------------------------------------------------------------------

int CGroupDataSet::AddDefaultGroup() {
  AddRecord([&] {
    m_nGroupNumber = 1;
    m_strGroupName = LoadResString(IDS_DEFAULT_NAME);
    m_dDefaultZCoord = 0.0;
    m_byStatus = 1;
    m_bIsDefault = true;
  });
  return 1;
}

// The number is stored without a check for duplicates; NextFreeGroupNumber can supply an unused
// one.
std::int32_t CGroupDataSet::AddGroup(std::string_view name, std::int32_t number) {
  return AddRecord([&] {
    m_strGroupName = std::string(name);
    m_nGroupNumber = number;
  });
}

std::int32_t CGroupDataSet::AddFromFieldList(const std::vector<std::string>& names,
                                             const std::vector<std::string>& values) {
  return AddRecord([&] {
    // Surplus names or values without a partner are ignored. The id and the active mark are not
    // among the accepted names, so a list cannot choose the key or make its group active.
    const size_t pairs = std::min(names.size(), values.size());
    for (size_t i = 0; i < pairs; ++i) {
      const std::string& name = names[i];
      if (name == "Group Number")
        m_nGroupNumber = Atol(values[i]);
      else if (name == "Group Name")
        m_strGroupName = values[i];
      else if (name == "Default ZCoord")
        m_dDefaultZCoord = Atof(values[i]);
      else if (name == "Status")
        m_byStatus = Atol(values[i]) != 0 ? 1 : 0;
    }
  });
}

// Leaves no active group behind; one has to be added and marked afterwards.
int CGroupDataSet::DeleteAll() {
  ForEachRecord([&] { Delete(); });
  return 1;
}

}  // namespace galv
