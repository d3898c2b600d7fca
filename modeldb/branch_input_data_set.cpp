// The branch table: its columns, reading and writing one branch, adding and deleting.
#include "modeldb/branch_input_data_set.h"

#include <array>
#include <limits>
#include <string_view>

#include "modeldb/branch_column_units.h"
#include "modeldb/branch_criteria.h"
#include "modeldb/branch_strings.h"
#include "modeldb/column_names.h"
#include "modeldb/field_text.h"
#include "modeldb/modeldb_strings.h"
#include "modeldb/new_field_flags.h"

namespace galv {

// Binds each database column to its member and gives it its rules: flags, the choice list its
// number points into, the value it takes when an older file gains the column. GetFieldList and
// other code walk these entries, so a new member needs one here to take part. The choice lists are
// built in the initializer list because the body hands them to the columns. Their order matters
// for stored rows: a type of 1 is the second text, so inserting a choice in the middle would
// change what existing numbers mean.
CBranchInputDataSet::CBranchInputDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "BranchData", branch_criteria::kRowOrder),
      m_typeChoices(ChoiceList::FromResources(
          {IDS_TYPE_RESISTANCE, IDS_TYPE_PRESSURE_QUANTITY, IDS_TYPE_KFACTOR, IDS_TYPE_R_PER_L})),
      m_onOffChoices(ChoiceList::FromResources({IDS_CHOICE_OFF, IDS_CHOICE_ON})),
      m_surfaceStateChoices(
          ChoiceList::FromResources({IDS_SURFACE_NONE, IDS_SURFACE_FROM_END, IDS_SURFACE_TO_END})),
      m_symbolChoices(ChoiceList::FromResources(
          {IDS_SYMBOL_NONE, IDS_SYMBOL_DOOR, IDS_SYMBOL_REGULATOR, IDS_SYMBOL_STOPPING,
           IDS_SYMBOL_OVERCAST, IDS_SYMBOL_SEAL, IDS_SYMBOL_CURTAIN})),
      m_yesNoChoices(ChoiceList::FromResources({IDS_CHOICE_NO, IDS_CHOICE_YES})),
      m_profileChoices(ChoiceList::FromResources(
          {IDS_PROFILE_RECTANGULAR, IDS_PROFILE_CIRCULAR, IDS_PROFILE_ARCHED})) {
  // The first schema's 33 columns.
  Column(column::kFrom, m_nFrom).Flags(kColumnReportsOld);
  Column(column::kTo, m_nTo).Flags(kColumnReportsOld);
  Column(column::kFlag, m_nFlag).Flags(kColumnReadOnly).Grid("FQi");
  Column(column::kType, m_byType).Choices(m_typeChoices);
  Column(column::kResistance, m_dResistance);
  Column(column::kPressureDrop, m_dPressureDrop);
  Column(column::kQuantity, m_dQuantity);
  Column(column::kKFactor, m_dKFactor);
  Column(column::kRPerL, m_dRPerL);
  Column(column::kLength, m_dLength);
  Column(column::kEquivalentLength, m_dEquivelentLength);
  Column(column::kArea, m_dArea);
  Column(column::kPerimeter, m_dPerimeter);
  Column(column::kParallelFactor, m_dParallelFactor);
  Column(column::kCalculatedResistance, m_dCalculatedResistance).Flags(kColumnReadOnly);
  Column(column::kAutoLength, m_byAutoLength).Choices(m_onOffChoices);
  Column(column::kAreaEntry, m_byAreaEntry)
      .Choices(m_onOffChoices)
      .Upgrade(NEWFIELDS_AREA_ENTRY, std::int64_t{1});
  Column(column::kShockResistance, m_dShockResistance).Upgrade(NEWFIELDS_SHOCK, 0.0);
  Column(column::kShockLossFactor, m_dShockLossFactor).Upgrade(NEWFIELDS_SHOCK, 0.0);
  Column(column::kShockResistanceEntry, m_byShockResistanceEntry)
      .Choices(m_onOffChoices)
      .Upgrade(NEWFIELDS_SHOCK, std::int64_t{1});
  // A CodeID, shown by the code's name (not a position in a list).
  Column(column::kBranchCode, m_byBranchCode);
  Column(column::kSurfaceState, m_bySurfaceState).Choices(m_surfaceStateChoices);
  Column(column::kSymbol, m_bySymbol).Choices(m_symbolChoices);
  Column(column::kDescription, m_strDescription);
  Column(column::kConductivity, m_dConductivity).Upgrade(NEWFIELDS_HEAT_GAS, 3.0);
  Column(column::kDiffusivity, m_dDiffusivity).Upgrade(NEWFIELDS_HEAT_GAS, 0.1);
  Column(column::kAvgRockTemperature, m_dAvgRockTemperature).Upgrade(NEWFIELDS_HEAT_GAS, 60.0);
  Column(column::kCH4EmissionPerUnitArea, m_dCH4EmissionPerUnitArea)
      .Upgrade(NEWFIELDS_HEAT_GAS, 0.0);
  Column(column::kCH4EmissionRate, m_dCH4EmissionRate).Upgrade(NEWFIELDS_HEAT_GAS, 0.0);
  // kColumnKey also keeps the id out of GetFieldList, so a field list made there does not carry
  // the old key.
  Column(column::kBranchID, m_nBranchID).Flags(kColumnKey).Grid("Branch ID");
  Column(column::kRow, m_nRow).Flags(kColumnRow | kColumnReadOnly);
  // A negative id means no group yet. AssignMissingGroups looks for these rows and gives them a
  // group once SetChoiceLists has brought the lists.
  Column(column::kGroupID, m_nGroupID).Upgrade(NEWFIELDS_GROUP, std::int64_t{-1});
  Column(column::kDisplayParameter, m_byDisplayParameter)
      .Choices(m_yesNoChoices)
      .Upgrade(NEWFIELDS_DISPLAY_PARAMETER, std::int64_t{1});
  // The 15 columns of later schemas.
  Column(column::kAirwayProfile, m_nAirwayProfile)
      .Choices(m_profileChoices)
      .Upgrade(NEWFIELDS_PROFILE, std::int64_t{0});
  Column(column::kDiameter, m_dDiameter).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kInvertHeight, m_dInvertHeight).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kWidth, m_dWidth).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kHeight, m_dHeight).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kRibHeight, m_dRibHeight).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kArchFactor, m_dArchFactor).Upgrade(NEWFIELDS_PROFILE, 93.0);
  Column(column::kAutoRibHeight, m_byAutoRibHeight)
      .Choices(m_onOffChoices)
      .Upgrade(NEWFIELDS_PROFILE, std::int64_t{1});
  Column(column::kNote1, m_strNote1).Upgrade(NEWFIELDS_PROFILE, std::string());
  Column(column::kNote2, m_strNote2).Upgrade(NEWFIELDS_PROFILE, std::string());
  Column(column::kNote3, m_strNote3).Upgrade(NEWFIELDS_PROFILE, std::string());
  Column(column::kNote4, m_strNote4).Upgrade(NEWFIELDS_PROFILE, std::string());
  // Its upgrade value depends on the row (ApplyNewFieldDefaults).
  Column(column::kAutoArea, m_byAutoArea).Choices(m_onOffChoices);
  Column(column::kExcluded, m_byExcluded)
      .Choices(m_yesNoChoices)
      .Upgrade(NEWFIELDS_PROFILE, std::int64_t{0});
  Column(column::kInAtmosphere, m_byInAtmosphere)
      .Choices(m_yesNoChoices)
      .Upgrade(NEWFIELDS_PROFILE, std::int64_t{0});
  // The units and limits of the converted columns (the one dimension limit: ConvertRecord).
  for (const BranchColumnUnit& unit : BranchColumnUnits())
    MutableColumn(unit.column)->Units(unit.rule).Limit(unit.limit);
}

// ---- reading ---------------------------------------------------------------------------------

namespace {

// Works because member is a reference: the caller's FindBranch has finished before the body runs,
// so the copy reads the row just found. Passed by value, member could be read before the search
// moved the set. On a miss, out keeps its value.
template <class T, class Out>
bool CopyOut(bool found, const T& member, Out& out) {
  if (!found) return false;
  out = member;
  return true;
}

}  // namespace

// This and the getters below make id the current record, so a caller working on another row must
// find it again afterwards.
bool CBranchInputDataSet::GetFromTo(std::int32_t id, std::int32_t& from, std::int32_t& to) {
  if (!FindBranch(id)) return false;
  from = m_nFrom;
  to = m_nTo;
  return true;
}

bool CBranchInputDataSet::GetArea(std::int32_t id, double& value) {
  return CopyOut(FindBranch(id), m_dArea, value);
}
bool CBranchInputDataSet::GetResistance(std::int32_t id, double& value) {
  return CopyOut(FindBranch(id), m_dResistance, value);
}
bool CBranchInputDataSet::GetPressureDrop(std::int32_t id, double& value) {
  return CopyOut(FindBranch(id), m_dPressureDrop, value);
}
bool CBranchInputDataSet::GetQuantity(std::int32_t id, double& value) {
  return CopyOut(FindBranch(id), m_dQuantity, value);
}
bool CBranchInputDataSet::GetLength(std::int32_t id, double& value) {
  return CopyOut(FindBranch(id), m_dLength, value);
}
bool CBranchInputDataSet::GetCalculatedResistance(std::int32_t id, double& value) {
  return CopyOut(FindBranch(id), m_dCalculatedResistance, value);
}
bool CBranchInputDataSet::GetShockLossFactor(std::int32_t id, double& value) {
  return CopyOut(FindBranch(id), m_dShockLossFactor, value);
}
bool CBranchInputDataSet::GetRow(std::int32_t id, std::int32_t& row) {
  return CopyOut(FindBranch(id), m_nRow, row);
}
bool CBranchInputDataSet::GetBranchCode(std::int32_t id, std::uint8_t& code) {
  return CopyOut(FindBranch(id), m_byBranchCode, code);
}

// Answers -1 for an unknown id, since 0 is a real type, the first of m_typeChoices.
int CBranchInputDataSet::GetType(std::int32_t id) { return FindBranch(id) ? m_byType : -1; }
int CBranchInputDataSet::GetAirwayProfile(std::int32_t id) {
  return FindBranch(id) ? m_nAirwayProfile : -1;
}
// Here an unknown id cannot be told from a branch without a symbol: both give 0, the first of
// m_symbolChoices.
int CBranchInputDataSet::GetSymbol(std::int32_t id) { return FindBranch(id) ? m_bySymbol : 0; }
int CBranchInputDataSet::IsInAtmosphere(std::int32_t id) {
  return FindBranch(id) ? m_byInAtmosphere : 0;
}
// Answers the masked bits, not 1: flags 6 with mask 12 give 4. Test the result against 0.
int CBranchInputDataSet::TestFlag(std::int32_t id, int mask) {
  return FindBranch(id) ? (m_nFlag & mask) : 0;
}
bool CBranchInputDataSet::IsExcluded(std::int32_t id) {
  return FindBranch(id) && m_byExcluded == 1;
}
bool CBranchInputDataSet::IsAutoArea(std::int32_t id) {
  return FindBranch(id) && m_byAutoArea == 1;
}
bool CBranchInputDataSet::IsAutoLength(std::int32_t id) {
  return FindBranch(id) && m_byAutoLength == 1;
}
// Only ends above 0 count as junctions. The add methods below keep to this by storing an end only
// when it is positive.
bool CBranchInputDataSet::IsConnected(std::int32_t id) {
  return FindBranch(id) && m_nFrom > 0 && m_nTo > 0;
}

// ---- writing ---------------------------------------------------------------------------------

std::int32_t CBranchInputDataSet::SetFrom(std::int32_t id, std::int32_t junction) {
  // The fan and fixed-quantity rows keep copies of this number. They are not passed in here, so
  // whoever changes an end must bring the copies along, for example with SetJunctionCopy.
  return ExchangeMember(id, m_nFrom, junction, std::int32_t{-1});
}

std::int32_t CBranchInputDataSet::SetTo(std::int32_t id, std::int32_t junction) {
  return ExchangeMember(id, m_nTo, junction, std::int32_t{-1});
}

// Answers the previous type, or -1 both for an unknown id and for a type that is already set, so
// -1 alone does not mean a failure. The comparison uses the value cut to a byte, as it is stored.
// No CalcResistance runs here.
int CBranchInputDataSet::SetType(std::int32_t id, int type) {
  const std::uint8_t value = static_cast<std::uint8_t>(type);
  if (!FindBranch(id) || m_byType == value) return -1;
  const int old = m_byType;
  Edit();
  m_byType = value;
  Update();
  return old;
}

double CBranchInputDataSet::SetQuantity(std::int32_t id, double quantity) {
  return ExchangeMember(id, m_dQuantity, quantity, -1.0);
}

// The input and the values derived from it go out in one Update, so CalcResistance has to run
// after the assignment and before the write. Unlike SetLength, this writes even when the value is
// the same. An unknown id gives -1.0.
double CBranchInputDataSet::SetShockResistance(std::int32_t id, double value, int units) {
  if (!FindBranch(id)) return -1.0;
  const double old = m_dShockResistance;
  Edit();
  m_dShockResistance = value;
  CalcResistance(units);
  Update();
  return old;
}

// Answers -1 for an unknown id, 0 for the same length and 1 when stored. Going from 100 to 120
// logs the length first, then whatever derived values moved with it.
int CBranchInputDataSet::SetLength(std::int32_t id, double length, int units,
                                   FieldValueLists* log) {
  if (!FindBranch(id)) return -1;
  if (m_dLength == length) return 0;
  // Must be taken before CalcResistance overwrites the derived members; LogDerivedChanges needs
  // the earlier values.
  const Derived before = CurrentDerived();
  const double old = m_dLength;
  Edit();
  m_dLength = length;
  CalcResistance(units);
  Update();
  // Logged after Update, so an exception from the write leaves the log without this change.
  if (log != nullptr) {
    log->Append("Length", LogText(old), LogText(length));
    LogDerivedChanges(before, *log);
  }
  return 1;
}

// Answers whether the branch was found, not whether the value changed: an equal value is written
// again and still gives 1.
int CBranchInputDataSet::SetInAtmosphere(std::int32_t id, std::uint8_t value) {
  if (!FindBranch(id)) return 0;
  Edit();
  m_byInAtmosphere = value;
  Update();
  return 1;
}

int CBranchInputDataSet::SetSurfaceState(std::int32_t id, std::uint8_t state) {
  return SetMember(id, m_bySurfaceState, state);
}

int CBranchInputDataSet::SetDisplayParameter(std::int32_t id, std::uint8_t value) {
  return SetMember(id, m_byDisplayParameter, value);
}

// With mask 4, flags 2 become 6 on setting and 2 again on clearing; asking for the state already
// there answers 0. Edit is opened before the outcome is known, so both cases must go through
// FinishEdit.
int CBranchInputDataSet::SetFlagBits(std::int32_t id, int mask, bool set) {
  if (!FindBranch(id)) return 0;
  Edit();
  bool changed = false;
  if (set && (m_nFlag & mask) == 0) {
    m_nFlag |= mask;
    changed = true;
  } else if (!set && (m_nFlag & mask) != 0) {
    m_nFlag &= ~mask;
    changed = true;
  }
  return FinishEdit(changed) ? 1 : 0;
}

// ---- adding and deleting ---------------------------------------------------------------------

std::int32_t CBranchInputDataSet::AddBranch(std::uint8_t autoLength, std::int32_t from,
                                            std::int32_t to, std::int32_t row,
                                            std::int32_t groupId) {
  // The lambda fills in the new record, and AddRecord answers its key. An end, row or group of 0
  // or below means not given and leaves the member as AddRecord prepared it.
  return AddRecord([&] {
    m_byBranchCode = codes_.DefaultCode();
    m_byAutoLength = autoLength;
    if (from > 0) m_nFrom = from;
    if (to > 0) m_nTo = to;
    if (row > 0) m_nRow = row;
    if (groupId > 0) m_nGroupID = groupId;
  });
}

std::int32_t CBranchInputDataSet::AddBranchWithAreaEntry(std::uint8_t autoLength,
                                                         std::uint8_t areaEntry, std::int32_t from,
                                                         std::int32_t to, std::int32_t row) {
  return AddRecord([&] {
    m_byBranchCode = codes_.DefaultCode();
    m_byAutoLength = autoLength;
    m_byAreaEntry = areaEntry;
    if (from > 0) m_nFrom = from;
    if (to > 0) m_nTo = to;
    if (row > 0) m_nRow = row;
  });
}

void CBranchInputDataSet::AddBranchesWithAreaEntry(std::uint8_t autoLength, std::uint8_t areaEntry,
                                                   int type, int units,
                                                   const std::vector<BranchToAdd>& branches) {
  // Each row as the steps leave it, in their order: the new row, its type, its length with
  // the resistance that follows, its group. A step that changes nothing writes nothing, and
  // neither does it here.
  const bool assignGroups = groups_.HasGroups() && CanRestart();
  AddRecords(branches.size(), [&](std::size_t i) {
    const BranchToAdd& branch = branches[i];
    m_byBranchCode = codes_.DefaultCode();
    m_byAutoLength = autoLength;
    m_byAreaEntry = areaEntry;
    if (branch.from > 0) m_nFrom = branch.from;
    if (branch.to > 0) m_nTo = branch.to;
    if (branch.row > 0) m_nRow = branch.row;
    // Set ahead of the length, because the type is one of the inputs of the resistance.
    m_byType = static_cast<std::uint8_t>(type);
    if (branch.length && m_dLength != *branch.length) {
      m_dLength = *branch.length;
      CalcResistance(units);
    }
    // Same rule as AssignMissingGroups, and it needs m_nFrom to be filled in already: the group of
    // that junction, else the first group. If the junction's group comes back as 0 and the first
    // group is 3, the branch gets 3.
    if (assignGroups && m_nGroupID < 0) {
      std::int32_t group = groups_.JunctionGroupID(m_nFrom);
      if (group < 1) group = groups_.FirstGroupID();
      m_nGroupID = group;
    }
  });
}

std::int32_t CBranchInputDataSet::AddBranchWithGroup(std::int32_t from, std::int32_t to,
                                                     std::int32_t groupId,
                                                     std::uint8_t autoLength) {
  return AddRecord([&] {
    m_byBranchCode = codes_.DefaultCode();
    m_byAutoLength = autoLength;
    // Set explicitly here; the other add methods leave this option as AddRecord prepared it.
    m_byShockResistanceEntry = 1;
    if (from > 0) m_nFrom = from;
    if (to > 0) m_nTo = to;
    if (groupId > 0) m_nGroupID = groupId;
  });
}

int CBranchInputDataSet::DeleteBranch(std::int32_t id, std::int32_t* from, std::int32_t* to) {
  if (!FindBranch(id)) return 0;
  // The ends are read while the record is still current; after Delete its fields can no longer be
  // relied on.
  if (from != nullptr) *from = m_nFrom;
  if (to != nullptr) *to = m_nTo;
  Delete();
  return 1;
}

// ---- lists pushed in by the document ---------------------------------------------------------

int CBranchInputDataSet::SetBranchCodeLists(BranchCodeListsData lists) {
  // Needed before AddBranch and its variants, which take DefaultCode from these lists, and before
  // UpdateFromDialog, which looks up the chosen code in them. Stored rows are not touched, and the
  // answer is a constant 0.
  codes_.Assign(std::move(lists));
  return 0;
}

int CBranchInputDataSet::SetChoiceLists(GroupJunctionLists lists) {
  // The lists are stored first because the pass that follows reads them. The answer is the number
  // of branches that were given a group.
  groups_.Assign(std::move(lists));
  return AssignMissingGroups();
}

int CBranchInputDataSet::AssignMissingGroups() {
  if (!groups_.HasGroups() || IsEmptySet() || !Rescan()) return 0;
  int assigned = 0;
  ForEachRecordReading({column::kGroupID, column::kFrom}, [&] {
    // Only negative ids count as missing, so a group set earlier, 0 included, is kept.
    if (m_nGroupID >= 0) return;
    Edit();
    std::int32_t group = groups_.JunctionGroupID(m_nFrom);
    if (group < 1) group = groups_.FirstGroupID();
    m_nGroupID = group;
    Update();
    ++assigned;
  });
  return assigned;
}

// ---- upgrade and unit conversion -------------------------------------------------------------

void CBranchInputDataSet::ApplyNewFieldDefaults(unsigned bits) {
  // The auto area column has no Upgrade value, so it is decided per row below. An area of 12.5
  // gives 0; area and perimeter both exactly 0 give 1.
  CModelRecordset::ApplyNewFieldDefaults(bits);
  // A branch that already has an entered area keeps it; one without gets it from its profile.
  if (bits & NEWFIELDS_PROFILE) m_byAutoArea = (m_dArea == 0.0 && m_dPerimeter == 0.0) ? 1 : 0;
}

void CBranchInputDataSet::ConvertRecord(bool toMetric, int* clampCounter) {
  // The order matters: the base converts the record, the dimension limit then works on the
  // converted numbers, and the resistance is computed last from the limited ones. Calculating any
  // earlier would leave a result that does not match the stored inputs. Both limiting steps share
  // the same clampCounter.
  CModelRecordset::ConvertRecord(toMetric, clampCounter);
  LimitFirstDimension([this](std::string_view name) { return MutableColumn(name); }, toMetric,
                      clampCounter);
  // The resistance follows from the converted inputs in the new unit system.
  CalcResistance(toMetric ? 1 : 0);
}

}  // namespace galv
