/*
 * Stores which columns a table view shows, in what order and how wide, and merges that layout with
 * the columns the view offers now. Each public load, save, read or replace first selects the
 * view's rows in order, and the walks and edits that follow rely on that selection. Loading may
 * also write, because it renumbers positions that have gaps. Saving reuses existing rows through
 * bookmarks, while replacing deletes them and starts afresh.
 */
#include "modeldb/column_data_set.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/dao/sql_names.h"

namespace galv {

namespace {

// The name under which older files stored the branch views' row column.
bool IsOldRowColumn(std::string_view view, std::string_view column) {
  return column == "Branch Number" && (view == "BranchInputView" || view == "BranchResultsView");
}

// A list shorter than the names yields 0 for the missing entries. It serves for orders as well as
// widths.
int WidthAt(const std::vector<int>& widths, size_t i) { return i < widths.size() ? widths[i] : 0; }

}  // namespace

CColumnDataSet::CColumnDataSet(CDaoDatabase* pDatabase) : CModelRecordset(pDatabase, "ColumnData") {
  Column("ColumnID", m_nColumnID).Flags(kColumnKey);
  Column("View Name", m_strViewName);
  Column("Column Name", m_strColumnName);
  Column("Column Width", m_nColumnWidth);
  Column("Order", m_byOrder);
}

bool CColumnDataSet::SelectView(std::string_view view) {
  m_strFilter = "[View Name] = " + QuoteTextLiteral(view);
  m_strSort = "[Order]";
  return Rescan();
}

// The shortcut avoids a search when the wanted row is already current. The name alone is not
// enough, as the member can still hold the text of a record that is no longer current, hence the
// live-record test.
bool CColumnDataSet::FindColumn(std::string_view name) {
  if (m_strColumnName == name && IsOnLiveRecord()) return true;
  if (!IsOpen()) return false;
  return FindFirstEqual("Column Name", name);
}

// Width and order are narrowed to the short and the byte of their columns, so callers must keep
// within those ranges.
void CColumnDataSet::AddColumnRow(std::string_view view, std::string_view name, int width,
                                  int order) {
  AddRecord([&] {
    m_strViewName = std::string(view);
    m_strColumnName = std::string(name);
    m_nColumnWidth = static_cast<short>(width);
    m_byOrder = static_cast<std::uint8_t>(order);
  });
}

// Example: with B and A stored and A, B, C offered, the result is B, A, C, where C has its default
// width. A stored column that is no longer offered is left out of the result, but its row stays in
// the table.
int CColumnDataSet::LoadViewColumns(std::string_view view, std::vector<std::string>& names,
                                    std::vector<int>& widths) {
  // 1. The view's rows.
  if (!SelectView(view) || IsEmptySet()) return 0;
  // 2. The stored layout in order, positions written back where they drifted.
  std::vector<std::string> storedNames;
  std::vector<int> storedWidths;
  ForEachRecord([&] {
    // The number of rows read so far is the position this row should have: stored orders 0, 2, 5
    // become 0, 1, 2.
    const std::uint8_t position = static_cast<std::uint8_t>(storedNames.size());
    // Only the loaded name changes; the row itself keeps the old one. A later save that gives
    // "Row" therefore deletes the old row and adds a new one.
    storedNames.push_back(IsOldRowColumn(view, m_strColumnName) ? "Row" : m_strColumnName);
    storedWidths.push_back(m_nColumnWidth);
    if (m_byOrder != position) {
      Edit();
      m_byOrder = position;
      Update();
    }
  });
  // 3. Only the columns the view still offers.
  const std::unordered_set<std::string> offered(names.begin(), names.end());
  std::vector<std::string> layoutNames;
  std::vector<int> layoutWidths;
  std::unordered_set<std::string> shown;
  for (size_t i = 0; i < storedNames.size(); ++i) {
    if (!offered.contains(storedNames[i])) continue;
    // The name must be noted before the next line moves it out of storedNames.
    shown.insert(storedNames[i]);
    layoutNames.push_back(std::move(storedNames[i]));
    layoutWidths.push_back(storedWidths[i]);
  }
  // 4. Then the offered columns the layout does not know, with their default widths.
  for (size_t i = 0; i < names.size(); ++i) {
    if (shown.contains(names[i])) continue;
    layoutNames.push_back(names[i]);
    // The index i belongs to the caller's lists, so those may be overwritten only after this loop.
    layoutWidths.push_back(WidthAt(widths, i));
  }
  // 5.
  names = std::move(layoutNames);
  widths = std::move(layoutWidths);
  return 1;
}

// Example: with A, B, C stored and C, A given, B's row is deleted, C moves from position 2 to 0
// and A from 0 to 1.
int CColumnDataSet::SaveViewColumns(std::string_view view, const std::vector<std::string>& names,
                                    const std::vector<int>& widths) {
  // 1. The view's rows; those of columns no longer given go.
  if (!SelectView(view)) return 0;
  const std::unordered_set<std::string_view> given(names.begin(), names.end());
  // Bookmarks let the second step return to a row in the order of the names given, without a
  // search for each.
  std::unordered_map<std::string, DaoBookmark> stored;
  ForEachRecord([&] {
    if (!given.contains(m_strColumnName))
      Delete();
    else
      stored.emplace(m_strColumnName, GetBookmark());  // the first row of a name
  });
  // 2. Each column at its position: its row rewritten where it differs, else a new row.
  for (size_t i = 0; i < names.size(); ++i) {
    const int width = WidthAt(widths, i);
    auto it = stored.find(names[i]);
    if (it == stored.end()) {
      AddColumnRow(view, names[i], width, static_cast<int>(i));
      continue;
    }
    // The walk and any row added before have moved the current record, so the row must be made
    // current again before Edit.
    SetBookmark(it->second);
    Edit();
    // The comparisons have to precede the assignments, and they use the same casts, so that a
    // narrowed value equals its stored form and causes no needless rewrite.
    bool changed = m_byOrder != static_cast<std::uint8_t>(i);
    changed = changed || m_nColumnWidth != static_cast<short>(width);
    m_byOrder = static_cast<std::uint8_t>(i);
    m_nColumnWidth = static_cast<short>(width);
    FinishEdit(changed);
  }
  return 1;
}

// Gives the rows as stored: old names are not translated and gaps in the order remain. The lists
// are cleared only after the selection succeeds, so a failure leaves them as they were.
int CColumnDataSet::GetViewColumns(std::string_view view, std::vector<std::string>& names,
                                   std::vector<int>& orders, std::vector<int>& widths) {
  if (!SelectView(view)) return 0;
  names.clear();
  orders.clear();
  widths.clear();
  ForEachRecord([&] {
    names.push_back(m_strColumnName);
    orders.push_back(m_byOrder);
    widths.push_back(m_nColumnWidth);
  });
  return 1;
}

// Unlike SaveViewColumns, this takes the order numbers from the caller, so they need not match the
// index. For names X, Y with orders 1, 0, a later read gives Y, X.
int CColumnDataSet::ReplaceViewColumns(std::string_view view, const std::vector<std::string>& names,
                                       const std::vector<int>& orders,
                                       const std::vector<int>& widths) {
  if (!SelectView(view)) return 0;
  ForEachRecord([&] { Delete(); });
  for (size_t i = 0; i < names.size(); ++i)
    AddColumnRow(view, names[i], WidthAt(widths, i), WidthAt(orders, i));
  return 1;
}

}  // namespace galv
