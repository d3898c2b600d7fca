// The junction table: columns, the map of numbers in use, finding, counts and flags, creation
// and deletion.
#include "modeldb/junction_data_set.h"

#include <unordered_set>

#include "modeldb/column_names.h"
#include "modeldb/field_text.h"
#include "modeldb/modeldb_strings.h"
#include "platform/dao/dao_exception.h"

namespace galv {

const char* CoordinateColumnName(int axis) {
  switch (axis) {
    case 1: return "X Coord";
    case 2: return "Y Coord";
    case 3: return "Z Coord";
    default: return "";
  }
}

int AxisOfColumn(std::string_view name) {
  // Only axes 1 to 3 are tried, so the empty name that CoordinateColumnName gives any other axis
  // is not compared, and an empty column name answers 0.
  for (int axis = 1; axis <= 3; ++axis)
    if (name == CoordinateColumnName(axis)) return axis;
  return 0;
}

CJunctionDataSet::CJunctionDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "JunctionData", "[Junction Number]"),
      m_inAtmosphereChoices(ChoiceList::FromResources({IDS_CHOICE_NO, IDS_CHOICE_YES})) {
  Column(column::kJunctionNumber, m_nJunctionNumber).Flags(kColumnKey);
  Column(column::kXCoord, m_dXCoord);
  Column(column::kYCoord, m_dYCoord);
  Column(column::kZCoord, m_dZCoord);
  Column(column::kGroupID, m_nGroupID);
  Column(column::kBranchesAttached, m_nBranchesAttached);
  Column(column::kRelativePressure, m_dRelativePressure);
  Column(column::kJunctionFlag, m_byJunctionFlag);
  Column(column::kTemperature, m_dTemperature).Upgrade(kUpgradeFireColumns, 0.0);
  Column(column::kMethane, m_dMethane).Upgrade(kUpgradeFireColumns, 0.0);
  Column(column::kInAtmosphere, m_bInAtmosphere)
      .Choices(m_inAtmosphereChoices)
      .Upgrade(kUpgradeFireColumns, std::int64_t{0});
  Column(column::kVisible, m_bVisible);
  Column(column::kRow, m_nRow).Flags(kColumnRow | kColumnReadOnly);
}

// ---- the map of numbers in use ---------------------------------------------------------------

void CJunctionDataSet::RefreshNumbers() {
  // A closed set has no rows for the map's bookmarks to name, so they are dropped and the next
  // open set forces a rebuild. Only the numbers in use are cleared here; the given-up ones have a
  // separate call, ClearGivenUp.
  if (!IsOpen()) {
    numbering_.ClearUsed();
    numbersStale_ = true;
    return;
  }
  // Both tests are needed: the flag reports changes noted by this class, the generation reports
  // rows the set took anew, which makes the stored bookmarks worthless.
  if (!numbersStale_ && numberedGeneration_ == GetKeysetGeneration()) return;
  numbering_.ClearUsed();
  ForEachRecordReading({column::kJunctionNumber},
                       [&] { numbering_.AddUsed(m_nJunctionNumber, GetBookmark()); });
  numberedGeneration_ = GetKeysetGeneration();
  numbersStale_ = false;
}

bool CJunctionDataSet::MoveToNumberRow(std::int32_t number, JunctionNumbering::Bookmark row) {
  try {
    SetBookmark(row);
  } catch (const CDaoException& e) {
    // The row went behind the map's back (deleted through another recordset).
    if (e.GetErrorCode() == dao_error::kRecordDeleted ||
        e.GetErrorCode() == dao_error::kBookmarkInvalid)
      return false;
    throw;
  }
  // The row may still exist but carry another number by now, so reaching it is not enough.
  return m_nJunctionNumber == number;
}

// The map only proposes a row; MoveToNumberRow confirms it. If 12 is mapped to a row deleted
// elsewhere, the first pass marks the map stale, the second rebuilds it, finds no 12 and answers
// false. Two passes bound the search should rows keep changing.
bool CJunctionDataSet::FindJunction(std::int32_t number) {
  if (!IsOpen() || IsEmptySet()) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    RefreshNumbers();
    const std::optional<JunctionNumbering::Bookmark> row = numbering_.RowOf(number);
    if (!row) return false;
    if (MoveToNumberRow(number, *row)) return true;
    numbersStale_ = true;  // changed behind the map's back: rebuild it and look again
  }
  return false;
}

// The answer comes from a real find, so asking also moves the current record and must not happen
// while an edit is pending.
bool CJunctionDataSet::JunctionExists(std::int32_t number) { return FindJunction(number); }

template <class Assign>
std::int32_t CJunctionDataSet::AddJunctionRecord(Assign&& assign) {
  // The map is brought up to date before the add begins, because a rebuild walks the records and
  // would move off the pending one. The new number then joins a complete map. The bookmark taken
  // afterwards relies on AddRecord leaving the new record current.
  RefreshNumbers();
  AddRecord(std::forward<Assign>(assign));
  numbering_.AddUsed(m_nJunctionNumber, GetBookmark());
  return m_nJunctionNumber;
}

void CJunctionDataSet::DeleteCurrent() {
  // Copied before Delete, since the bound member belongs to a record that is about to go.
  const std::int32_t number = m_nJunctionNumber;
  Delete();
  numbering_.RemoveUsed(number);
  numbering_.AddGivenUp(number);
  // Another row with the same number (an older file) takes over the number: find it anew.
  if (numbering_.HasDuplicates()) numbersStale_ = true;
}

// Asks the map as it stands, without a refresh that could move off a record in Edit. The
// junction's own number counts as used and is refused; a given-up number is not refused, so an
// undo can take it back.
bool CJunctionDataSet::CanRenumberTo(std::int32_t number) const {
  return number >= 1 && number <= MAX_JUNCTION_NUMBER && !numbering_.IsUsed(number);
}

// Runs while the renumbered record is still current, as the new number and its bookmark are read
// from it. Renumbering 5 to 9 removes 5 from the used numbers, maps 9 to this row and gives up 5.
void CJunctionDataSet::NoteRenumbered(std::int32_t oldNumber) {
  numbering_.RemoveUsed(oldNumber);
  numbering_.AddUsed(m_nJunctionNumber, GetBookmark());
  // Undoing the renumbering gives the old number back: keep it from new junctions meanwhile.
  numbering_.AddGivenUp(oldNumber);
  if (numbering_.HasDuplicates()) numbersStale_ = true;
}

// ---- counts, flags and values ----------------------------------------------------------------

std::int32_t CJunctionDataSet::GetBranchesAttached(std::int32_t number) {
  return FindJunction(number) ? m_nBranchesAttached : -1;
}

bool CJunctionDataSet::GetInAtmosphere(std::int32_t number, int& value) {
  if (!FindJunction(number)) return false;
  value = m_bInAtmosphere ? 1 : 0;
  return true;
}

int CJunctionDataSet::SetBranchesAttached(std::int32_t number, std::int32_t count) {
  if (!FindJunction(number)) return 0;
  // A count of 0 means deletion here; StoreBranchesAttached is the call that keeps a junction with
  // no branches.
  if (count < 1) {
    DeleteCurrent();
    return 1;
  }
  return SetMember(number, m_nBranchesAttached, count);
}

int CJunctionDataSet::ToggleVisible(std::int32_t number) {
  if (!FindJunction(number)) return 0;
  Edit();
  m_bVisible = !m_bVisible;
  Update();
  return 1;
}

int CJunctionDataSet::SetInAtmosphere(std::int32_t number, bool value) {
  if (!FindJunction(number)) return 0;
  Edit();
  // Compared before the member is overwritten. The method still answers 1 for an equal value,
  // because 1 means found, not changed.
  const bool changed = m_bInAtmosphere != value;
  m_bInAtmosphere = value;
  FinishEdit(changed);
  return 1;
}

int CJunctionDataSet::SetRelativePressure(std::int32_t number, double value) {
  if (!FindJunction(number)) return 0;
  return SetMember(number, m_dRelativePressure, value);
}

int CJunctionDataSet::SetTemperature(std::int32_t number, double value) {
  if (!FindJunction(number)) return 0;
  return SetMember(number, m_dTemperature, value);
}

// ---- creation --------------------------------------------------------------------------------

std::int32_t CJunctionDataSet::NextFreeNumber(std::int32_t start) {
  // Without this test a closed set would offer a number from an emptied map, in which no number
  // looks used.
  if (!IsOpen()) return -1;
  RefreshNumbers();
  return numbering_.NextFree(start, MAX_JUNCTION_NUMBER);
}

// Writes bound members only, so the record must be in AddNew or Edit. The Z bit is added with |=
// to leave the X and Y bits as they are.
void CJunctionDataSet::AssignActiveGroup() {
  m_nGroupID = groups_.ActiveGroupId();
  m_dZCoord = groups_.ActiveDefaultZ();
  m_byJunctionFlag |= JUNCTION_Z_KNOWN;
}

std::int32_t CJunctionDataSet::AddJunctionLogged(std::int32_t start, FieldValueLists& element,
                                                 int units) {
  // Chosen before the record is begun, because the search may rebuild the map and move.
  const std::int32_t number = NextFreeNumber(start);
  if (number == -1) return -1;
  AddJunctionRecord([&] {
    m_nJunctionNumber = number;
    m_dTemperature = DefaultJunctionTemperature(units);
    AssignActiveGroup();
  });
  LogCreated(element, false);
  return number;
}

// Reads the bound members, so it must run while the created junction is still current.
void CJunctionDataSet::LogCreated(FieldValueLists& element, bool withCount) {
  const auto logBoth = [&](const char* name, std::string text) {
    element.Append(name, text, text);
  };
  logBoth("Junction Number", LogText(std::int64_t{m_nJunctionNumber}));
  logBoth("GroupID", LogText(std::int64_t{m_nGroupID}));
  logBoth("Z Coord", LogText(m_dZCoord));
  // Follows the height because a replayed coordinate may set its own bit, while the flag entry
  // replaces the whole byte and so has the last word.
  logBoth("Junction Flag", LogText(std::int64_t{m_byJunctionFlag}));
  logBoth("Temperature", LogText(m_dTemperature));
  if (withCount) logBoth("Branches Attached", LogText(std::int64_t{m_nBranchesAttached}));
}

int CJunctionDataSet::AttachBranchLogged(std::int32_t number, bool noCount,
                                         FieldValueLists& element) {
  const int result = AttachBranch(number, noCount);
  // Only a creation is logged. A branch counted on an existing junction leaves element untouched,
  // and the caller learns of it from the answer 1.
  if (result == 2) LogCreated(element, true);
  return result;
}

int CJunctionDataSet::AttachBranch(std::int32_t number, bool noCount) {
  if (number == 0) return 0;
  if (FindJunction(number)) {
    if (!noCount) {
      Edit();
      ++m_nBranchesAttached;
      Update();
    }
    return 1;
  }
  // Tested after the look-up, so a junction already stored under a negative number still counts
  // its branches; only creating one is refused.
  if (number < 1) return 0;
  AddJunctionRecord([&] {
    m_nJunctionNumber = number;
    AssignActiveGroup();
    if (!noCount) ++m_nBranchesAttached;  // the table's default count, plus this branch
  });
  return 2;
}

std::int32_t CJunctionDataSet::AddJunction(std::int32_t number, double x, double y, double z,
                                           std::int32_t groupId) {
  if (JunctionExists(number)) return -1;
  return AddJunctionRecord([&] {
    m_nJunctionNumber = number;
    // StoreCoordinate skips COORD_UNSET, so an unknown axis keeps the table's default value and
    // its bit is not set.
    StoreCoordinate(1, x);
    StoreCoordinate(2, y);
    StoreCoordinate(3, z);
    m_nGroupID = groupId;
  });
}

void CJunctionDataSet::AddJunctions(const std::vector<JunctionToAdd>& junctions) {
  // 1. The junctions whose numbers are free, each number once; the others only count.
  std::vector<const JunctionToAdd*> added;
  // Both lists point into the caller's vector, which must stay unchanged during the call.
  std::vector<const JunctionToAdd*> counted;
  added.reserve(junctions.size());
  std::unordered_set<std::int32_t> numbers;
  for (const JunctionToAdd& junction : junctions) {
    // With 8 in the table and a list of 5, 5, 8, the first 5 is added; the second 5 and the 8 are
    // only counted, and their coordinates and groups are ignored.
    if (JunctionExists(junction.number) || !numbers.insert(junction.number).second)
      counted.push_back(&junction);
    else
      added.push_back(&junction);
  }
  // 2. The new rows at once, each with its count; the map of numbers is rebuilt at the next
  //    look-up.
  AddRecords(added.size(), [&](std::size_t i) {
    const JunctionToAdd& junction = *added[i];
    m_nJunctionNumber = junction.number;
    StoreCoordinate(1, junction.x);
    StoreCoordinate(2, junction.y);
    StoreCoordinate(3, junction.z);
    m_nGroupID = junction.groupId;
    // Added to the table's default count, as AttachBranch does for a junction it creates.
    m_nBranchesAttached += junction.branchEnds;
  });
  // AddRecords bypasses AddJunctionRecord, so the map does not know the new rows. Step 3 needs the
  // rebuild: otherwise the second 5 could be taken for missing and AttachBranch would create
  // another row for it.
  numbersStale_ = true;
  // 3. The ends at the numbers that were in use.
  for (const JunctionToAdd* junction : counted)
    for (std::int32_t end = 0; end < junction->branchEnds; ++end)
      AttachBranch(junction->number, false);
}

std::int32_t CJunctionDataSet::AddJunctionWithNumber(std::int32_t start, int mode) {
  if (mode == -1) {
    // The table's defaults decide every column, the number among them.
    RefreshNumbers();
    // A trial record that only reveals the default number. It is cancelled before JunctionExists,
    // which moves, and the real add then starts from the same defaults.
    AddNew();
    const std::int32_t number = m_nJunctionNumber;
    CancelUpdate();
    if (JunctionExists(number)) return -1;
    return AddJunctionRecord([] {});
  }
  const std::int32_t number = NextFreeNumber(start);
  if (number == -1) return -1;
  // The temperature stays at the table's default here, unlike in AddJunctionLogged, which sets it
  // by unit system.
  return AddJunctionRecord([&] {
    m_nJunctionNumber = number;
    AssignActiveGroup();
  });
}

// ---- deletion --------------------------------------------------------------------------------

int CJunctionDataSet::DeleteJunction(std::int32_t number) {
  if (!FindJunction(number)) return 0;
  DeleteCurrent();
  return 1;
}

int CJunctionDataSet::DetachBranch(std::int32_t number) { return Detach(number, nullptr); }

int CJunctionDataSet::UncountBranch(std::int32_t number) {
  if (!FindJunction(number)) return 0;
  Edit();
  // A count of 1 goes to 0 and the junction stays, where Detach would delete it. At 0 nothing is
  // subtracted, yet the answer is still 1.
  const bool counted = m_nBranchesAttached > 0;
  if (counted) --m_nBranchesAttached;
  FinishEdit(counted);
  return 1;
}

int CJunctionDataSet::DetachBranchLogged(std::int32_t number, FieldValueLists& element) {
  return Detach(number, &element);
}

int CJunctionDataSet::Detach(std::int32_t number, FieldValueLists* log) {
  if (number == 0 || !FindJunction(number)) return 0;
  // A count of 2 becomes 1 and the junction stays; a count of 1 or less means the last branch is
  // leaving, so the junction goes too. The decrement is not logged, even when a log is given.
  if (m_nBranchesAttached > 1) {
    Edit();
    --m_nBranchesAttached;
    Update();
    return 1;
  }
  // Taken before the deletion, while the members still hold every value the undo has to restore.
  if (log != nullptr) AppendSnapshot(*log);
  DeleteCurrent();
  return 2;
}

}  // namespace galv
