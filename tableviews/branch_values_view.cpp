// The tables of branch values: the column styles, the cells and the commands both share.
#include "tableviews/branch_values_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "document/change_records.h"
#include "document/model_document.h"
#include "modeldb/column_names.h"
#include "network/branch_record.h"
#include "platform/resources/command_ids.h"
#include "gridkit/grid_command_ids.h"

namespace galv {

namespace {

// Drop-down lists, left-aligned and centred; plain texts.
constexpr std::array<std::string_view, 9> kLeftLists = {
    "Group Number",        "Group Name",        column::kType,
    column::kSurfaceState, column::kAutoLength, column::kShockResistanceEntry,
    column::kAreaEntry,    column::kBranchCode, column::kSymbol};
// Both list tables give a column the same drop-down control and differ only in alignment. A name
// entered in both would come out left-aligned, because GetColumnStyle asks kLeftLists first.
constexpr std::array<std::string_view, 6> kCentredLists = {
    column::kDisplayParameter, column::kAirwayProfile, column::kAutoArea,
    column::kAutoRibHeight,    column::kExcluded,      column::kInAtmosphere};
constexpr std::array<std::string_view, 6> kTexts = {column::kNote1,       column::kNote2,
                                                    column::kNote3,       column::kNote4,
                                                    column::kDescription, "Template Name"};
// Computed columns, shown grey and never edited.
constexpr std::array<std::string_view, 2> kBranchValuesComputed = {column::kCalculatedResistance,
                                                                   "FQi"};
// The columns at which the Enter key stops.
constexpr std::array<std::string_view, 13> kEntryColumns = {
    column::kFrom,          column::kTo,
    column::kType,          column::kResistance,
    column::kPressureDrop,  column::kQuantity,
    column::kKFactor,       column::kRPerL,
    column::kLength,        column::kEquivalentLength,
    column::kArea,          column::kPerimeter,
    column::kParallelFactor};

}  // namespace

// entryColumns_ is empty until this has run, so a table that overrides it must still call it, as
// the template table does.
void CBranchValuesView::OnInitialUpdate() {
  CEditTableView::OnInitialUpdate();
  entryColumns_.assign(kEntryColumns.begin(), kEntryColumns.end());
}

// Grid rows count from 1 and m_rowRecordIDs from 0: with three records, row 3 reads element 2,
// while rows 0 and 4 give -1. Callers test for a negative id before they store or delete.
std::int32_t CBranchValuesView::RecordOfRow(int row) const {
  return row >= 1 && row <= static_cast<int>(m_rowRecordIDs.size()) ? m_rowRecordIDs[row - 1] : -1;
}

// The list is not searched for the id first, so the caller makes sure it is not there yet; a
// second call would list the record twice.
void CBranchValuesView::PlaceAddedRecord(std::int32_t id) {
  std::int32_t row = -1;
  // A record that is not found is treated like one without a row number: it goes last.
  if (!RecordRow(id, row) || row < 1) {
    m_rowRecordIDs.push_back(id);
    ReloadRecordIDs();
    return;
  }
  // The numbers rise along the rows (with gaps where records were deleted), so the place is
  // found by halving.
  const auto place =
      std::partition_point(m_rowRecordIDs.begin(), m_rowRecordIDs.end(), [&](std::int32_t listed) {
        // A listed record whose row cannot be read counts as not lower, so the new one goes before
        // it. With rows 1, 2, 5, 7 and a record of row 4, the test holds for 1 and 2 and the place
        // is before 5. An equal number also ends up after the new record.
        std::int32_t listedRow = 0;
        return RecordRow(listed, listedRow) && listedRow < row;
      });
  // Only the list changes here; the stored row numbers keep their gaps until the caller renumbers,
  // as the template table does with ReloadRecordIDs.
  m_rowRecordIDs.insert(place, id);
}

bool CBranchValuesView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_UNITS: RelayoutColumns(); return true;
    case CHANGE_BRANCH_CODES:
    case CHANGE_AUTO_LENGTHS:
    case CHANGE_JUNCTION_RENUMBERED:
    case CHANGE_FAN_DELETED:
    case CHANGE_FAN_ADDED:
    case CHANGE_FIXEDQ_DATA:
    case CHANGE_FIXEDQ_DELETED:
    case CHANGE_FIXEDQ_ADDED:
    case CHANGE_TT_ENTRY_MODE: return true;
    default: return false;
  }
}

// ---- columns and cells ---------------------------------------------------------------------------

bool CBranchValuesView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  // List columns and plain texts are settled before the base class is asked, so its style for them
  // never applies.
  if (IsOneOf(name, kLeftLists) || IsOneOf(name, kCentredLists)) {
    style.control = GridControl::kChoiceList;
    style.alignment = IsOneOf(name, kLeftLists) ? GridAlignment::kLeft : GridAlignment::kCentre;
    return true;
  }
  if (IsOneOf(name, kTexts)) {
    style.alignment = GridAlignment::kLeft;
    return true;
  }
  // The base's style comes first, so that the computed columns can override its control and
  // colour. They report a style even when the base has none.
  bool set = CEditTableView::GetColumnStyle(name, style);
  if (IsOneOf(name, kBranchValuesComputed)) {
    style.control = GridControl::kStatic;
    style.textColour = kGreyText;
    set = true;
  }
  return set;
}

bool CBranchValuesView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  if (!GetRecordsetCell(ValuesSet(), row, name, style)) return false;
  // A value that does not apply to the record's type or airway profile, or that a template
  // does not apply, is a cell the cursor passes over.
  if (style.IsReadOnly() && !style.IsStatic()) style.control = GridControl::kStatic;
  return true;
}

// ---- commands ------------------------------------------------------------------------------------

bool CBranchValuesView::OnCommand(unsigned id) {
  switch (id) {
    case ID_FAN_OR_FIXEDQ: OnFanOrFixedQ(); return true;
    case ID_SELECT_KFACTOR:
    case ID_SELECT_RPERL: {
      int row = 0;
      std::string name;
      // Without a current cell the command still counts as handled and does not go on to the base
      // class.
      if (!CurrentCell(row, name)) return true;
      SelectFactorForCell(row, FindColumnByName(name), id == ID_SELECT_KFACTOR);
      return true;
    }
    default: return CEditTableView::OnCommand(id);
  }
}

bool CBranchValuesView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_FAN_OR_FIXEDQ: state.enabled = HasOneSelectedRow(); return true;
    // The selections for the current cell of their column, on a record of their type.
    case ID_SELECT_KFACTOR:
    case ID_SELECT_RPERL:
      state.enabled = CurrentCellTakesFactor(id == ID_SELECT_KFACTOR);
      return true;
    // The grid's copy and paste do not serve these tables.
    case grid_commands::kEditCopy:
    case grid_commands::kEditPaste: state.enabled = false; return true;
    default: return CEditTableView::OnUpdateCommand(id, state);
  }
}

bool CBranchValuesView::CurrentCellTakesFactor(bool kFactor) {
  int row = 0;
  std::string name;
  // CurrentCell comes first because row and name mean something only when it succeeds. The column
  // and type tests match those of SelectFactorForCell, so a K factor cell on an R per L record
  // leaves the command disabled.
  return CurrentCell(row, name) && name == (kFactor ? column::kKFactor : column::kRPerL) &&
         RecordType(RecordOfRow(row)) == (kFactor ? BRANCH_TYPE_KFACTOR : BRANCH_TYPE_R_PER_L);
}

int CBranchValuesView::SelectKFactorForCell(int row, int col) {
  return SelectFactorForCell(row, col, true);
}

int CBranchValuesView::SelectRPerLForCell(int row, int col) {
  return SelectFactorForCell(row, col, false);
}

int CBranchValuesView::SelectFactorForCell(int row, int col, bool kFactor) {
  // One zero is enough to switch to the current cell: (5, 0) takes the current cell's row, not row
  // 5.
  if (row == 0 || col == 0) {
    std::string name;
    if (!CurrentCell(row, name)) return 0;
    col = FindColumnByName(name);
  }
  // The range test must precede the name lookup, since col indexes m_columnNames directly.
  if (col < 1 || col > GetColCount() ||
      m_columnNames[col] != (kFactor ? column::kKFactor : column::kRPerL))
    return 0;
  // The column was right but the record's type does not take the value: 1 tells the caller so,
  // though no selection ran. A row outside the table ends here too, as its record is -1.
  if (RecordType(RecordOfRow(row)) != (kFactor ? BRANCH_TYPE_KFACTOR : BRANCH_TYPE_R_PER_L))
    return 1;
  RunFactorSelection(row, kFactor);
  // RunFactorSelection reports no result, so the row is redrawn even when nothing was chosen.
  Kit().RedrawRow(row);
  return 1;
}

}  // namespace galv
