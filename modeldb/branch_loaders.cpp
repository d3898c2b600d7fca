// The branch table: the model records built from it.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "modeldb/branch_criteria.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/column_names.h"
#include "platform/dao/dao_database.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The value the row-ordered records carry for the fire front end.
constexpr double kRowLoaderMarker = 2.0;

// The profile and its dimensions of the current record.
void CopyProfile(const CBranchInputDataSet& set, CAirwayProfile& record) { record = set; }

// What every branch record carries: identity, ends, resistance, code and row.
void CopyIdentity(const CBranchInputDataSet& set, CBranch& branch) {
  // The set must already stand on the wanted row, because the values come straight from its
  // members. [Calculated Resistance] is passed on as stored; none of these loaders recomputes it,
  // so whatever changed its inputs must have stored the new resistance before a load.
  branch.m_nBranchID = set.m_nBranchID;
  branch.m_nFrom = set.m_nFrom;
  branch.m_nTo = set.m_nTo;
  branch.m_dCalculatedResistance = set.m_dCalculatedResistance;
  branch.m_dKFactor = set.m_dKFactor;
  branch.m_strDescription = set.m_strDescription;
  branch.m_nFlag = set.m_nFlag;
  branch.m_nRow = set.m_nRow;
  branch.m_bySurfaceState = set.m_bySurfaceState;
  branch.m_byBranchCode = set.m_byBranchCode;
}

}  // namespace

// Reads only the columns named in kRead, then lets FillLoadedBranch build each record from the
// members. A column that FillLoadedBranch or the profile geometry comes to use must therefore be
// added to kRead too, or the record may take a value that does not belong to its row.
int CBranchInputDataSet::LoadBranches(std::vector<CBranch>& out,
                                      std::vector<std::int32_t>* unconnected) {
  // The columns the records take, and those the profile's cross-section follows from.
  static const std::vector<std::string_view> kRead = {column::kBranchID,
                                                      column::kFrom,
                                                      column::kTo,
                                                      column::kCalculatedResistance,
                                                      column::kKFactor,
                                                      column::kDescription,
                                                      column::kFlag,
                                                      column::kRow,
                                                      column::kSurfaceState,
                                                      column::kBranchCode,
                                                      column::kParallelFactor,
                                                      column::kGroupID,
                                                      column::kArea,
                                                      column::kPerimeter,
                                                      column::kAutoArea,
                                                      column::kAirwayProfile,
                                                      column::kDiameter,
                                                      column::kInvertHeight,
                                                      column::kWidth,
                                                      column::kHeight,
                                                      column::kRibHeight,
                                                      column::kArchFactor,
                                                      column::kAutoRibHeight,
                                                      column::kAvgRockTemperature,
                                                      column::kDiffusivity,
                                                      column::kConductivity,
                                                      column::kCH4EmissionRate,
                                                      column::kCH4EmissionPerUnitArea,
                                                      column::kLength,
                                                      column::kRPerL,
                                                      column::kExcluded,
                                                      column::kInAtmosphere};
  out.reserve(out.size() + static_cast<std::size_t>(GetRecordCount()));
  ForEachRecordReading(kRead, [&] {
    // The test comes before emplace_back, so a passed-over branch leaves no blank record in out. A
    // branch from 12 to 0 is listed by its id alone; without a list to put it in, it is loaded
    // like the others, with end 0.
    if (unconnected != nullptr && (m_nFrom <= 0 || m_nTo <= 0)) {
      unconnected->push_back(m_nBranchID);
      return;
    }
    FillLoadedBranch(out.emplace_back());
  });
  return 1;
}

// Shared by LoadBranches and LoadBranchRows, so that a branch loaded alone matches the one from a
// full load. Members not assigned here keep what the record held, which is why both callers pass a
// newly made one.
void CBranchInputDataSet::FillLoadedBranch(CBranch& branch) const {
  CopyIdentity(*this, branch);
  branch.m_dParallelFactor = m_dParallelFactor;
  branch.m_nGroupID = m_nGroupID;
  // The stored cross-section goes in first as the fallback: when the profile's dimensions give no
  // geometry, an auto-area branch keeps these values.
  branch.m_dArea = m_dArea;
  branch.m_dPerimeter = m_dPerimeter;
  // With [Auto Area] the cross-section follows from the profile (in the record only).
  if (m_byAutoArea == 1) {
    // ProfileGeometry assigns nothing to the set's members, so loading a branch neither changes
    // its row nor leaves a computed area behind for a later Update to store.
    if (const std::optional<AreaPerimeter> geometry = ProfileGeometry()) {
      branch.m_dArea = geometry->area;
      branch.m_dPerimeter = geometry->perimeter;
    }
  }
  // The rock temperature goes to a different member here than in FillBranchRecord, which fills
  // m_dLoadedRockTemperature. Code that reads a record has to know which of the two loaders made
  // it.
  branch.m_dRockTemperature = m_dAvgRockTemperature;
  branch.m_dDiffusivity = m_dDiffusivity;
  branch.m_dConductivity = m_dConductivity;
  branch.m_dCH4EmissionRate = m_dCH4EmissionRate;
  branch.m_dCH4EmissionPerUnitArea = m_dCH4EmissionPerUnitArea;
  branch.m_dLength = m_dLength;
  branch.m_dRPerL = m_dRPerL;
  branch.m_nExcluded = m_byExcluded;
  branch.m_nInAtmosphere = m_byInAtmosphere;
  branch.m_byAutoArea = m_byAutoArea;
}

// Asks SQLite directly by rowid instead of moving through the recordset, so the current record
// stays where it is. The key is needed because FindBranch looks a branch up by its id and not by
// its row id.
std::optional<std::int32_t> CBranchInputDataSet::KeyOfRow(std::int64_t rowId) {
  SqliteStatement query(m_pDatabase->Connection(), "SELECT " + QuoteIdentifier(column::kBranchID) +
                                                       " FROM " + QuoteIdentifier(TableName()) +
                                                       " WHERE rowid = ?");
  // Parameters are numbered from 1 but result columns from 0, hence Bind(1) here and
  // ColumnInt64(0) below.
  query.Bind(1, rowId);
  if (!query.Step()) return std::nullopt;
  return static_cast<std::int32_t>(query.ColumnInt64(0));
}

// Turns each row id into a key, makes that branch current, reads its row again and appends the
// record. Records appended before a failure stay in out, so a caller that gets false must discard
// them. A row id given twice yields two records, and an empty list on an open set answers true.
bool CBranchInputDataSet::LoadBranchRows(std::span<const std::int64_t> rowIds,
                                         std::vector<CBranch>& out) {
  if (!IsOpen()) return false;
  for (const std::int64_t rowId : rowIds) {
    const std::optional<std::int32_t> key = KeyOfRow(rowId);
    // Fails both when the table has no such row and when the set does not find its key. The key is
    // tested first because it may be empty.
    if (!key || !FindBranch(*key)) return false;
    // The row as stored now (the set may have been on it before it was written).
    SetBookmark(GetBookmark());
    // Stricter than LoadBranches, which can list such a branch and go on: here a single end not
    // above 0 stops the whole load.
    if (m_nFrom <= 0 || m_nTo <= 0) return false;
    FillLoadedBranch(out.emplace_back());
  }
  return true;
}

// The one place where the row-ordered records are made, whether for the whole table, by id or for
// chosen branches. Unlike FillLoadedBranch it takes area and perimeter as stored, even with [Auto
// Area] set.
void CBranchInputDataSet::FillBranchRecord(CBranch& branch, std::int32_t sequence) const {
  CopyIdentity(*this, branch);
  branch.m_bySymbol = m_bySymbol;
  branch.m_dParallelFactor = m_dParallelFactor;
  branch.m_dReserved12 = kRowLoaderMarker;
  // A branch without a group is shown in its From junction's group, else the first group (in
  // the record only).
  std::int32_t group = m_nGroupID;
  // With [GroupID] -1 and a From junction in group 3 the record gets 3; if the junction's group
  // comes back as 0 or -1, it gets the first group. A stored 0 is not below 0 and passes through
  // unchanged. AssignMissingGroups follows the same rule but stores the result.
  if (group < 0) {
    group = groups_.JunctionGroupID(m_nFrom);
    if (group < 1) group = groups_.FirstGroupID();
  }
  branch.m_nGroupID = group;
  branch.m_byDisplayParameter = m_byDisplayParameter;
  // The row-ordered record keeps its own arch factor.
  const double archFactor = branch.m_dArchFactor;
  // CopyProfile assigns the whole CAirwayProfile part at once, the arch factor included. That is
  // why the record's own factor is saved before this call and put back after it; the order of the
  // three statements matters.
  CopyProfile(*this, branch);
  branch.m_dArchFactor = archFactor;
  branch.m_nExcluded = m_byExcluded;
  branch.m_nInAtmosphere = m_byInAtmosphere;
  branch.m_byAutoArea = m_byAutoArea;
  branch.m_nType = m_byType;
  branch.m_dStartQuantity = m_dQuantity;
  branch.m_dLength = m_dLength;
  branch.m_dArea = m_dArea;
  branch.m_dPerimeter = m_dPerimeter;
  branch.m_dCH4EmissionPerUnitArea = m_dCH4EmissionPerUnitArea;
  branch.m_dCH4EmissionRate = m_dCH4EmissionRate;
  branch.m_dConductivity = m_dConductivity;
  branch.m_dDiffusivity = m_dDiffusivity;
  branch.m_dLoadedRockTemperature = m_dAvgRockTemperature;
  branch.m_nSequence = sequence;
  // Until the fire front end ties a run's airways to the branches, a run's results are taken by
  // the running number.
  branch.fireAirway_ = sequence;
}

// An empty set answers 1 and a failed rescan 0, in both cases with out untouched. The rescan has
// to come before the pass, since the sequence numbers simply count the rows in the order they are
// met.
int CBranchInputDataSet::LoadBranchesByRow(std::vector<CBranch>& out) {
  if (IsEmptySet()) return 1;
  // The set's order may lag behind rows added or renumbered since it was taken.
  m_strSort = branch_criteria::kRowOrder;
  if (!Rescan()) return 0;
  std::int32_t sequence = 0;
  // Room for every row at once: a branch record is large, and moving it at each growth of the
  // list cost more than reading it.
  out.reserve(out.size() + static_cast<std::size_t>(std::max(GetRecordCount(), 0L)));
  // Every column, read as one pass over the table (rows in [Row] order lie in key order in most
  // models) instead of a look-up of each row.
  std::vector<std::string_view> columns;
  // The list is taken from Columns() and not written out as in LoadBranches, so a column added to
  // the table is read here without further change.
  for (const ModelColumn& column : Columns()) columns.push_back(column.Name());
  // The counter is raised before use, so numbering starts at 1 and has no gaps: branches with
  // [Row] 10, 20 and 40 get 1, 2 and 3.
  ForEachRecordReading(columns, [&] { FillBranchRecord(out.emplace_back(), ++sequence); });
  return 1;
}

// Does not rescan or sort, so Sequence follows the set's present order and may differ from the one
// LoadBranchesByRow gives the same branch. An id already in the map has its record filled over,
// and members that FillBranchRecord does not assign keep their old values.
int CBranchInputDataSet::LoadBranchesByID(std::unordered_map<std::int32_t, CBranch>& out) {
  std::int32_t sequence = 0;
  ForEachRecord([&] { FillBranchRecord(out[m_nBranchID], ++sequence); });
  return 1;
}

// The record is filled over, not made anew: its arch factor and the members FillBranchRecord
// leaves alone stay as the caller passed them. LoadBranchesByRowOf resets its records first.
int CBranchInputDataSet::LoadBranchByRow(std::int32_t id, CBranch& record, std::int32_t sequence) {
  if (!FindBranch(id)) return 0;
  FillBranchRecord(record, sequence);
  return 1;
}

// Indexes the records by branch id, reads the rows together and matches each row to its record by
// key, so the order in which the rows arrive does not matter.
bool CBranchInputDataSet::LoadBranchesByRowOf(std::span<CBranch* const> records) {
  if (!IsOpen()) return false;
  // Each record by its branch, and whether its row was read.
  std::unordered_map<std::int32_t, std::pair<CBranch*, bool>> named;
  named.reserve(records.size());
  std::vector<std::int64_t> ids;
  ids.reserve(records.size());
  for (CBranch* record : records) {
    // try_emplace refuses an id that is already there. This happens before any row is read, so a
    // branch named twice leaves all the records as they were.
    if (!named.try_emplace(record->m_nBranchID, record, false).second) return false;
    ids.push_back(record->m_nBranchID);
  }
  std::size_t read = 0;
  bool twice = false;
  ReadSetRowsIn(KeyColumn()->Name(), ids, [&] {
    const auto found = named.find(m_nBranchID);
    if (found == named.end()) return;
    auto& [record, seen] = found->second;
    // A second row with the same id does not overwrite the record filled from the first, but it
    // makes the final answer false.
    twice = twice || seen;
    if (seen) return;
    seen = true;
    ++read;
    // The sequence is saved because the reset on the next line wipes it. The reset also returns
    // the arch factor, which FillBranchRecord preserves, to the value of a new record, as in
    // LoadBranchesByRow.
    const std::int32_t sequence = record->m_nSequence;
    *record = CBranch();
    FillBranchRecord(*record, sequence);
  });
  // Counts the records filled, so a missing branch shows up: three asked for and two found gives 2
  // against 3, hence false. No records at all on an open set answers true.
  return !twice && read == records.size();
}

std::vector<BranchRowEnds> CBranchInputDataSet::LoadBranchEndsByRow() {
  std::vector<BranchRowEnds> out;
  // Sorts by the same kRowOrder text that LoadBranchesByRow gives the set, which keeps the two
  // orders in step. Change the order there and not here, and entries would no longer line up with
  // the sequence numbers.
  SqliteStatement query(m_pDatabase->Connection(), "SELECT " + QuoteIdentifier(column::kBranchID) +
                                                       ", " + QuoteIdentifier(column::kFrom) +
                                                       ", " + QuoteIdentifier(column::kTo) +
                                                       " FROM " + QuoteIdentifier(TableName()) +
                                                       " ORDER BY " + branch_criteria::kRowOrder);
  // Columns are taken by position, so the SELECT list must stay in the order of the fields of
  // BranchRowEnds.
  while (query.Step())
    out.push_back({static_cast<std::int32_t>(query.ColumnInt64(0)),
                   static_cast<std::int32_t>(query.ColumnInt64(1)),
                   static_cast<std::int32_t>(query.ColumnInt64(2))});
  return out;
}

// Appends every branch of the set, excluded and unconnected ones too; the reader has to look at
// the switches and ends itself. Area and perimeter are the stored ones, and the profile is copied
// with its arch factor.
int CBranchInputDataSet::LoadAirways(std::vector<CAirway>& out) {
  ForEachRecord([&] {
    CAirway& airway = out.emplace_back();
    airway.m_nBranchID = m_nBranchID;
    airway.m_nFrom = m_nFrom;
    airway.m_nTo = m_nTo;
    CopyProfile(*this, airway);
    airway.m_dLength = m_dLength;
    airway.m_dArea = m_dArea;
    airway.m_dPerimeter = m_dPerimeter;
    airway.m_byAutoArea = m_byAutoArea;
    airway.m_byAutoRibHeight = m_byAutoRibHeight;
    airway.m_nExcluded = m_byExcluded;
    airway.m_nInAtmosphere = m_byInAtmosphere;
  });
  return 1;
}

// Copies the inputs but not [Calculated Resistance], which UpdateFromFieldList works out again
// when a template is applied. The found branch stays current afterwards.
int CBranchInputDataSet::MakeTemplateRecord(std::int32_t id, CTemplate& record) {
  if (!FindBranch(id)) return 0;
  // A branch from 12 to 15 gives "Made from Branch 12/15". Two branches between the same junctions
  // get the same name.
  record.m_strTemplateName = StringPrintf("Made from Branch %d/%d", m_nFrom, m_nTo);
  record.m_strDescription = m_strDescription;
  record.m_nType = m_byType;
  record.m_dResistance = m_dResistance;
  record.m_dPressureDrop = m_dPressureDrop;
  record.m_dQuantity = m_dQuantity;
  record.m_dKFactor = m_dKFactor;
  record.m_dRPerL = m_dRPerL;
  record.m_dLength = m_dLength;
  record.m_dEquivelentLength = m_dEquivelentLength;
  record.m_dArea = m_dArea;
  record.m_dPerimeter = m_dPerimeter;
  record.m_dParallelFactor = m_dParallelFactor;
  record.m_byAutoLength = m_byAutoLength;
  record.m_byBranchCode = m_byBranchCode;
  record.m_nGroupID = m_nGroupID;
  record.m_bySymbol = m_bySymbol;
  CopyProfile(*this, record);
  record.m_strNote1 = m_strNote1;
  record.m_strNote2 = m_strNote2;
  record.m_strNote3 = m_strNote3;
  record.m_strNote4 = m_strNote4;
  record.m_byAutoArea = m_byAutoArea;
  record.m_byAutoRibHeight = m_byAutoRibHeight;
  record.m_nExcluded = m_byExcluded;
  record.m_dConductivity = m_dConductivity;
  record.m_dDiffusivity = m_dDiffusivity;
  record.m_dAvgRockTemperature = m_dAvgRockTemperature;
  record.m_dCH4EmissionRate = m_dCH4EmissionRate;
  record.m_dCH4EmissionPerUnitArea = m_dCH4EmissionPerUnitArea;
  return 1;
}

// Fills over the caller's record. The group is passed as stored, so a branch without one shows its
// negative id and not the substitute FillBranchRecord would choose. The perimeter is not assigned
// and keeps what the record held.
int CBranchInputDataSet::GetBranchSummary(std::int32_t id, CBranch& record) {
  if (!FindBranch(id)) return 0;
  CopyIdentity(*this, record);
  record.m_bySymbol = m_bySymbol;
  record.m_nGroupID = m_nGroupID;
  record.m_dLength = m_dLength;
  record.m_dArea = m_dArea;
  CopyProfile(*this, record);
  record.m_byAutoArea = m_byAutoArea;
  // The [Auto Rib Height] switch travels in m_byReserved1, so that member is in use and must not
  // be given another meaning for these records.
  record.m_byReserved1 = m_byAutoRibHeight;
  return 1;
}

}  // namespace galv
