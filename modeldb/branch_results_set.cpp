/*
 * Writes solved branches into the result table and carries stored results back into branch
 * records. Writing goes through NumbersOf, which both AssignResult and AppendWrittenValues use, so
 * a row added whole and a row compared column by column hold the same values. Reading goes through
 * the bound members: a look-up or a walk loads a row into them, and the accessors or MergeInto
 * then copy from there. Those members are shared state, so a look-up by branch id can change which
 * row GetFlagText and FillCell describe.
 */
#include "modeldb/branch_results_set.h"

#include <array>
#include <unordered_set>

#include "modeldb/fan_result_strings.h"
#include "modeldb/branch_strings.h"
#include "modeldb/column_names.h"
#include "modeldb/modeldb_strings.h"
#include "modeldb/table_rows.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// Bits of [Flag] that the result-flag text shows besides the fan and result bits.
constexpr std::int32_t kFlagW = 0x20;
constexpr std::int32_t kFlagWN = 0x40;

}  // namespace

CBranchResultsSet::CBranchResultsSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "BranchResults", "[BranchID]") {
  Column(column::kFrom, m_nFrom);
  Column(column::kTo, m_nTo);
  Column(column::kFlag, m_nFlag);
  Column(column::kTotalResistance, m_dTotalResistance);
  Column(column::kQuantity, m_dQuantity);
  Column(column::kVelocity, m_dVelocity).Upgrade(kUpgradeVelocity, 0.0);
  Column(column::kPressureDrop, m_dPressureDrop);
  Column(column::kAirPowerLoss, m_dAirPowerLoss);
  Column(column::kOperatingCost, m_dOperatingCost);
  Column(column::kDescription, m_strDescription);
  Column(column::kBranchID, m_nBranchID).Flags(kColumnKey).Grid("Branch ID");
  Column(column::kRow, m_nRow).Flags(kColumnRow);
  // Results are shown, never edited.
  for (const ModelColumn& column : Columns()) MutableColumn(column.Name())->Flags(kColumnReadOnly);
}

// On false, `row` keeps the value the caller gave it; the other look-ups with an output parameter
// do the same.
bool CBranchResultsSet::GetRow(std::int32_t branchId, std::int32_t& row) {
  if (!FindBranch(branchId)) return false;
  row = m_nRow;
  return true;
}

bool CBranchResultsSet::GetQuantity(std::int32_t branchId, double& quantity) {
  if (!FindBranch(branchId)) return false;
  quantity = m_dQuantity;
  return true;
}

bool CBranchResultsSet::GetValueByName(std::int32_t branchId, std::string_view name,
                                       double& value) {
  // Only the address of the member is taken here; its value is read after FindBranch has loaded
  // the row. An unknown name returns before the look-up, so it leaves the current record alone.
  const double* member = name == "Quantity"         ? &m_dQuantity
                         : name == "Pressure Drop"  ? &m_dPressureDrop
                         : name == "Air Power Loss" ? &m_dAirPowerLoss
                         : name == "Operating Cost" ? &m_dOperatingCost
                                                    : nullptr;
  if (member == nullptr || !FindBranch(branchId)) return false;
  value = *member;
  return true;
}

// A result of 0 means either that the branch has no row or that no bit of the mask is set; the
// caller can't tell these apart.
std::int32_t CBranchResultsSet::TestFlag(std::int32_t branchId, std::int32_t mask) {
  return FindBranch(branchId) ? (m_nFlag & mask) : 0;
}

// Each bit is tested on its own and the pieces are joined without a separator, so a flag of 0x60
// gives "WWN".
std::string CBranchResultsSet::GetFlagText() const {
  std::string text;
  if (m_nFlag & kFlagW) text += "W";
  if (m_nFlag & BRANCH_FLAG_FAN) text += LoadResString(IDS_FLAG_FAN);
  if (m_nFlag & BRANCH_FLAG_BOOSTER_RESULT) text += LoadResString(IDS_RESULT_FLAG_BOOSTER);
  if (m_nFlag & BRANCH_FLAG_REGULATOR_RESULT) text += LoadResString(IDS_RESULT_FLAG_REGULATOR);
  if (m_nFlag & kFlagWN) text += "WN";
  return text;
}

bool CBranchResultsSet::FillCell(std::string_view column, CellValue& cell) {
  // "FBR" has no bound member of its own: its text is built from m_nFlag, so it is answered here
  // before the base handles the bound columns.
  if (column == "FBR") {
    cell.text = GetFlagText();
    cell.kind = CellKind::kStatic;
    return true;
  }
  return CModelRecordset::FillCell(column, cell);
}

bool CBranchResultsSet::DeleteAll() { return DeleteAllRecords(*this); }

std::int32_t CBranchResultsSet::AddResult(const CBranch* branch) {
  return AddRecord([&] { AssignResult(branch); });
}

void CBranchResultsSet::AddResults(std::span<const CBranch* const> branches) {
  AddRecords(branches.size(), [&](std::size_t i) { AssignResult(branches[i]); });
}

std::span<const ResultColumn> CBranchResultsSet::WrittenColumns() {
  using C = ResultColumn;
  // The ten numeric columns must stay in the order of the array from NumbersOf, with the one text
  // column apart from them. A new numeric column also needs a larger array there and an index in
  // AssignResult. The array is static, so the returned span stays valid after the call.
  static constexpr ResultColumn kColumns[] = {{column::kFrom, C::kWhole},
                                              {column::kTo, C::kWhole},
                                              {column::kFlag, C::kWhole},
                                              {column::kTotalResistance},
                                              {column::kQuantity},
                                              {column::kVelocity},
                                              {column::kPressureDrop},
                                              {column::kAirPowerLoss},
                                              {column::kOperatingCost},
                                              {column::kRow, C::kWhole},
                                              {column::kDescription, C::kText}};
  return kColumns;
}

namespace {

// The numbers of a solved branch's row, in the order of WrittenColumns: its ends, flag and
// row as they are at the run; a fixed-quantity branch gets the booster (8) or regulator (16)
// result bit, and a regulated one's total resistance includes the regulator's.
std::array<double, 10> NumbersOf(const CBranch& branch) {
  // Works on copies, so the branch's own flag and calculated resistance stay as they were.
  std::int32_t flag = branch.m_nFlag;
  double totalResistance = branch.m_dCalculatedResistance;
  // With flag 1, calculated resistance 2.0 and a regulator of 0.5, the row gets flag 17 and total
  // 2.5; with a booster it gets flag 9 and the total stays 2.0.
  if (branch.m_nType == BRANCH_TYPE_FIXED_QUANTITY) {
    if (branch.m_nBooster != 0) {
      flag |= BRANCH_FLAG_BOOSTER_RESULT;
    } else {
      flag |= BRANCH_FLAG_REGULATOR_RESULT;
      totalResistance += branch.m_dRegulatorOrBooster;
    }
  }
  // A double holds every 32-bit integer exactly, so the casts back in AssignResult lose nothing.
  return {static_cast<double>(branch.m_nFrom),
          static_cast<double>(branch.m_nTo),
          static_cast<double>(flag),
          totalResistance,
          branch.m_dQuantity,
          branch.m_dVelocity,
          branch.m_dPressureDrop,
          branch.m_dAirPowerLoss,
          branch.m_dOperatingCost,
          static_cast<double>(branch.m_nRow)};
}

}  // namespace

// Each call adds ten numbers and one text, so in values that began empty, the numbers of branch i
// start at 10 * i. The key is not among them, so the caller has to keep track of which branch each
// block belongs to.
void CBranchResultsSet::AppendWrittenValues(const CBranch& branch, ResultValues& values) {
  const std::array<double, 10> numbers = NumbersOf(branch);
  values.numbers.insert(values.numbers.end(), numbers.begin(), numbers.end());
  values.texts.push_back(branch.m_strDescription);
}

void CBranchResultsSet::AssignResult(const CBranch* branch) {
  // For null no member is assigned, so the new record keeps whatever values it started with.
  if (branch == nullptr) return;
  m_nBranchID = branch->m_nBranchID;
  const std::array<double, 10> numbers = NumbersOf(*branch);
  m_nFrom = static_cast<std::int32_t>(numbers[0]);
  m_nTo = static_cast<std::int32_t>(numbers[1]);
  m_nFlag = static_cast<std::int32_t>(numbers[2]);
  m_dTotalResistance = numbers[3];
  m_dQuantity = numbers[4];
  m_dVelocity = numbers[5];
  m_dPressureDrop = numbers[6];
  m_dAirPowerLoss = numbers[7];
  m_dOperatingCost = numbers[8];
  m_nRow = static_cast<std::int32_t>(numbers[9]);
  m_strDescription = branch->m_strDescription;
}

void CBranchResultsSet::MergeInto(CBranch& branch) const {
  branch.m_dQuantity = m_dQuantity;
  branch.m_dPressureDrop = m_dPressureDrop;
  branch.m_dAirPowerLoss = m_dAirPowerLoss;
  branch.m_dOperatingCost = m_dOperatingCost;
  branch.m_dVelocity = m_dVelocity;
  // OR-ing only adds bits: a result bit already set in the branch stays set even when the row
  // lacks it.
  branch.m_nFlag |= m_nFlag;
}

bool CBranchResultsSet::LoadResults(const std::unordered_map<std::int32_t, CBranch*>& branches) {
  // One walk over the rows, each looked up in the map.
  ForEachRecord([&] {
    auto it = branches.find(m_nBranchID);
    // Rows of branches that are not in the map are passed over, and a branch without a row keeps
    // its earlier values.
    if (it == branches.end() || it->second == nullptr) return;
    MergeInto(*it->second);
  });
  return true;
}

bool CBranchResultsSet::LoadResultsOf(const std::unordered_map<std::int32_t, CBranch*>& branches) {
  if (!IsOpen()) return false;
  std::vector<std::int64_t> ids;
  ids.reserve(branches.size());
  for (const auto& [id, branch] : branches) ids.push_back(id);
  std::unordered_set<std::int32_t> read;
  bool twice = false;
  ReadSetRowsIn(column::kBranchID, ids, [&] {
    // insert reports false in `second` for an id already read, and `twice` then stays true for the
    // rest of the read. For rows 4, 7, 4 the first two are merged, the third is not, and the
    // result is false; the merges already made are not undone.
    twice = twice || !read.insert(m_nBranchID).second;
    auto it = branches.find(m_nBranchID);
    if (twice || it == branches.end() || it->second == nullptr) return;
    MergeInto(*it->second);
  });
  return !twice;
}

bool CBranchResultsSet::LoadQuantities(std::unordered_map<std::int32_t, double>& quantities) {
  // emplace leaves an existing entry alone, which keeps the first row of a repeated id but also
  // anything the caller had in the map; it is not cleared here.
  ForEachRecordReading({column::kBranchID, column::kQuantity},
                       [&] { quantities.emplace(m_nBranchID, m_dQuantity); });
  return true;
}

}  // namespace galv
