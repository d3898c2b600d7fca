/*
 * Keeps the branch codes as rows, one current at a time, whose fields are the bound members. The
 * loaders walk the rows and place each one by its [Order] rather than by the sequence in which it
 * is read. Edits go the other way: FindCode must first make the row current, then Edit opens it
 * and the new values are stored. The dialog pair relies on the CodeID written into the grid to
 * find each row again.
 */
#include "modeldb/branch_code_set.h"

#include "modeldb/assign_changed.h"
#include "modeldb/group_code_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The name of each default code, by code number.
constexpr unsigned kDefaultCodeNames[kBranchCodeCount] = {
    IDS_DEFAULT_NAME, IDS_CODE_NAME_1, IDS_CODE_NAME_2, IDS_CODE_NAME_3,
    IDS_CODE_NAME_4,  IDS_CODE_NAME_5, IDS_CODE_NAME_6, IDS_CODE_NAME_6};

}  // namespace

CBranchCodeSet::CBranchCodeSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "BranchCodes") {
  Column("CodeID", m_byCodeID);
  Column("Order", m_byOrder);
  Column("Code Name", m_strCodeName);
  Column("Color", m_byColor);
  Column("IsDefault", m_bIsDefault);
}

int CBranchCodeSet::CreateDefaultCodes() {
  for (size_t i = 0; i < kBranchCodeCount; ++i) {
    AddRecord([&] {
      m_byCodeID = static_cast<std::uint8_t>(i);
      m_byOrder = static_cast<std::uint8_t>(i);
      m_strCodeName = LoadResString(kDefaultCodeNames[i]);
      m_bIsDefault = i == 0;
    });
  }
  return 1;
}

bool CBranchCodeSet::FindCode(std::uint8_t code) {
  // The number alone is not enough: m_byCodeID starts at 0, so code 0 would seem found before any
  // row was read.
  if (m_byCodeID == code && IsOnLiveRecord()) return true;
  if (!IsOpen()) return false;
  return FindFirstEqual("CodeID", std::int64_t{code});
}

std::string CBranchCodeSet::GetCodeName(std::uint8_t code) {
  return FindCode(code) ? m_strCodeName : std::string();
}

int CBranchCodeSet::SetCodeColor(std::uint8_t code, std::uint8_t color) {
  if (FindCode(code)) {
    Edit();
    m_byColor = color;
    Update();
  }
  return 1;
}

std::optional<size_t> CBranchCodeSet::ListPosition() const {
  // A damaged row whose position is outside the lists is left out of them.
  if (m_byOrder >= kBranchCodeCount) return std::nullopt;
  return m_byOrder;
}

int CBranchCodeSet::LoadColors(std::array<std::uint8_t, kBranchCodeCount>& codes,
                               std::array<std::uint8_t, kBranchCodeCount>& colors) {
  codes.fill(0);
  colors.fill(0);
  ForEachRecord([&] {
    const std::optional<size_t> position = ListPosition();
    if (!position) return;
    codes[*position] = m_byCodeID;
    colors[*position] = m_byColor;
  });
  return 1;
}

int CBranchCodeSet::LoadNamesAndCodes(BranchCodeListsData& lists) {
  lists.names.assign(kBranchCodeCount, std::string());
  lists.codeIDs.assign(kBranchCodeCount, 0);
  lists.defaultCode = 0;
  ForEachRecord([&] {
    const std::optional<size_t> position = ListPosition();
    if (position) {
      lists.names[*position] = m_strCodeName;
      lists.codeIDs[*position] = m_byCodeID;
    }
    // Read outside the position test, so a row left out of the lists can still supply the default
    // code.
    if (m_bIsDefault) lists.defaultCode = m_byCodeID;
  });
  return 1;
}

int CBranchCodeSet::FillDialog(TextGrid& grid, const std::function<std::string(int)>& colorName,
                               std::uint8_t& defaultCode) {
  const std::string choice = LoadResString(IDS_CODE_COLOR_CHOICE);
  ForEachRecord([&] {
    const std::optional<size_t> position = ListPosition();
    if (position) {
      // Grid rows count from 1: [Order] 3 fills row 4, and UpdateFromDialog turns row 4 back into
      // 3.
      const int row = static_cast<int>(*position) + 1;
      grid.SetValue(row, CODE_GRID_NAME, m_strCodeName);
      grid.SetValue(row, CODE_GRID_COLOR, colorName(m_byColor));
      grid.SetValue(row, CODE_GRID_COLOR_CHOICE, choice);
      grid.SetValue(row, CODE_GRID_CODE, FormatInt(m_byCodeID));
    }
    // With no marked row, defaultCode keeps the caller's value, unlike in LoadNamesAndCodes, which
    // resets it to 0 first.
    if (m_bIsDefault) defaultCode = m_byCodeID;
  });
  return 1;
}

bool CBranchCodeSet::UpdateFromDialog(const TextGrid& grid, std::uint8_t defaultCode,
                                      const std::function<int(const std::string&)>& colorIndex) {
  bool stored = false;
  for (int row = 1; row <= grid.GetRowCount(); ++row) {
    const std::uint8_t code = static_cast<std::uint8_t>(Atoi(grid.GetValue(row, CODE_GRID_CODE)));
    // The row is found by CodeID because its [Order] may be about to change.
    if (!FindCode(code)) continue;
    Edit();
    bool changed = AssignChanged(m_byOrder, row - 1);
    // The |= runs every assignment; a short-circuiting || would skip the remaining fields once one
    // had changed.
    changed |= AssignChanged(m_strCodeName, grid.GetValue(row, CODE_GRID_NAME));
    changed |= AssignChanged(m_byColor, colorIndex(grid.GetValue(row, CODE_GRID_COLOR)));
    changed |= AssignChanged(m_bIsDefault, code == defaultCode);
    // Called for unchanged rows too, since Edit has already opened the record.
    if (FinishEdit(changed)) stored = true;
  }
  return stored;
}

}  // namespace galv
